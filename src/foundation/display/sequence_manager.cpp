/*
 * Keeps the running item at index 0 and moves on when that item reports its end.
 */
#include "foundation/display/sequence_manager.h"

namespace Ostrello {

void SequenceManager::Describe(Engine::TypeBuilder<SequenceManager>&) {}

void SequenceManager::Queue(ISequenced& data) {
    if (!queue.empty() && queue.front().Get() == &data) return;
    if (queue.empty()) {
        queue.emplace_back(&data);
        StartHead();
        return;
    }
    const int priority = data.Priority();
    // The search begins behind the running head and passes equal priorities: with 5, 3 and 1
    // waiting, a new 3 lands between the old 3 and the 1.
    auto place = queue.begin() + 1;
    while (place != queue.end() && (!*place || (*place)->Priority() >= priority)) ++place;
    queue.insert(place, Engine::Ref<ISequenced>(&data));
}

void SequenceManager::StartNext(ISequenced& previous) {
    if (queue.empty() || queue.front().Get() != &previous) return;
    queue.erase(queue.begin());
    StartHead();
}

void SequenceManager::StartHead() {
    while (!queue.empty() && !queue.front()) queue.erase(queue.begin());
    if (queue.empty()) return;
    ISequenced& head = *queue.front();
    head.BeforeTask();
    StartRoutine(head.StartTask());
}

}  // namespace Ostrello

/*
 * Keeps references to tasks grouped by key; progress is not stored but read from the live tasks at
 * each query. All the state belongs to the current world, so one must exist before any call.
 */
#include "foundation/application/task_observer.h"

#include <map>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/world.h"

namespace Ostrello {
namespace {

struct Groups {
    // Groups, once made, stay; a destroyed task reads as empty and counts for nothing.
    std::map<std::string, std::vector<Engine::Ref<ITask>>, std::less<>> tasks;
    CallbackList onTasksUpdated;
};

Groups& State() { return Engine::World::Current().RunStatic<Groups>(); }

// Makes an empty group for an unknown key, even for a plain query. Inserting into a std::map moves
// no other group, so a returned reference stays valid.
std::vector<Engine::Ref<ITask>>& Group(std::string_view taskKey) {
    auto& tasks = State().tasks;
    auto found = tasks.find(taskKey);
    if (found == tasks.end())
        found = tasks.emplace(std::string(taskKey), std::vector<Engine::Ref<ITask>>{}).first;
    return found->second;
}

}  // namespace

void TaskObserver::RegisterTask(ITask& task) {
    Group(task.TaskKey()).emplace_back(&task);
    State().onTasksUpdated.Raise();
}

void TaskObserver::DeregisterTask(ITask& task) {
    // The key is asked for again, so a task must still report the key it was registered under to
    // be found.
    auto& group = Group(task.TaskKey());
    for (auto it = group.begin(); it != group.end(); ++it) {
        if (it->Get() == &task) {
            group.erase(it);
            State().onTasksUpdated.Raise();
            return;
        }
    }
}

std::string TaskObserver::GetTaskMessage(std::string_view taskKey) {
    // A task with 0 of 0 steps counts as finished here and gives no message.
    for (const auto& task : Group(taskKey))
        if (task && task->CompletedTasks() != task->TotalTasks()) return task->TaskMessage();
    return {};
}

float TaskObserver::GetLoadedPercent(std::string_view taskKey) {
    long long completed = 0;
    long long total = 0;
    bool any = false;
    for (const auto& task : Group(taskKey)) {
        if (!task) continue;
        any = true;
        completed += task->CompletedTasks();
        total += task->TotalTasks();
    }
    if (!any) return 1;
    // Tasks with no steps at all (a loading screen held up by hand) have loaded nothing yet.
    if (total == 0) return 0;
    // Weighted by steps, not by task: 1 of 2 and 2 of 6 give 3 / 8 = 0.375.
    return static_cast<float>(completed) / static_cast<float>(total);
}

int TaskObserver::GetTaskCount(std::string_view taskKey) { return static_cast<int>(Group(taskKey).size()); }

CallbackList& TaskObserver::OnTasksUpdated() { return State().onTasksUpdated; }

}  // namespace Ostrello

#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "foundation/application/singleton.h"
#include "foundation/display/sequenced.h"

namespace Ostrello {

/// The display queue: runs its head and keeps the waiting items in order of descending priority,
/// arrival order among equals. It never watches an item's routine: the head runs until it reports
/// its end through `StartNext`.
class SequenceManager : public Singleton<SequenceManager> {
public:
    static void Describe(Engine::TypeBuilder<SequenceManager>& type);

    /// Starts the item when the queue is idle; else places it among the waiting items (the head
    /// is never displaced). Queuing the running head again is ignored; a waiting item queued again
    /// runs once more.
    void Queue(ISequenced& data);
    /// The head reports that it is done, and the next item starts. A report from any other item
    /// is ignored, so that the running head is never started twice.
    void StartNext(ISequenced& previous);

    /// The head (index 0, running) and then the waiting items.
    const std::vector<Engine::Ref<ISequenced>>& Items() const { return queue; }

private:
    /// Starts the head; items destroyed while they waited are dropped first.
    void StartHead();

    std::vector<Engine::Ref<ISequenced>> queue;
};

}  // namespace Ostrello

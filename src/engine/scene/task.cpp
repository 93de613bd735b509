/*
 * Logs what escapes a task, which then ends, and hands task waits to the current world's queue.
 */
#include "engine/scene/task.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace Engine {

void Task::promise_type::unhandled_exception() {
    try {
        // Rethrown so the handlers can tell a std::exception, which has a message, from anything
        // else.
        throw;
    } catch (const std::exception& error) {
        Log::Error("A task failed: {}", error.what());
    } catch (...) {
        Log::Error("A task failed");
    }
}

namespace Detail {
void QueueTaskWait(std::coroutine_handle<> handle, double realSeconds, bool nextFrame,
                   CancellationToken token, bool* elapsed) {
    World::Current().QueueTaskWait(handle, realSeconds, nextFrame, std::move(token), elapsed);
}
}  // namespace Detail

}  // namespace Engine

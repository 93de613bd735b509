#include "interaction/input/block_timer.h"

namespace Ostrello {

BlockTimer::BlockTimer(std::chrono::milliseconds due, std::function<void()> onDue)
    : onDue_(std::move(onDue)), thread_([this, due] { Run(due); }) {}

BlockTimer::~BlockTimer() {
    {
        std::lock_guard hold(lock_);
        cancelled_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool BlockTimer::Finished() const {
    std::lock_guard hold(lock_);
    return finished_;
}

void BlockTimer::Run(std::chrono::milliseconds due) {
    std::unique_lock hold(lock_);
    // The hand-off runs under the lock, so that cancelling waits for it to finish.
    if (!wake_.wait_for(hold, due, [this] { return cancelled_; })) onDue_();
    finished_ = true;
}

}  // namespace Ostrello

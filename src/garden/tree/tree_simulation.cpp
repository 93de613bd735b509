/*
 * Repeats the pass on one thread, which lets go of `wakeLock_` before it takes the tree and so
 * never holds both locks.
 */
#include "garden/tree/tree_simulation.h"

#include <utility>

void TreeSimulation::Start(std::function<void()> pass) {
    if (Running()) return;
    pass_ = std::move(pass);
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
}

void TreeSimulation::Stop() {
    if (!Running()) return;
    {
        // Set under the lock, so the thread cannot miss the wake between testing the flag and
        // falling asleep.
        std::lock_guard hold(wakeLock_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    pass_ = nullptr;
}

void TreeSimulation::CatchUp() {
    if (!Running()) return;
    std::unique_lock wait(wakeLock_);
    // With pass 7 under way this waits for pass 8, as 7 may already have read older values.
    const std::uint64_t wanted = started_ + 1;
    nudged_ = true;
    wake_.notify_all();
    passed_.wait(wait, [&] { return ended_ >= wanted; });
}

void TreeSimulation::Run() {
    std::unique_lock wait(wakeLock_);
    while (!stopping_) {
        const std::uint64_t pass = ++started_;
        nudged_ = false;
        wait.unlock();
        {
            auto hold = Hold();
            pass_();
        }
        wait.lock();
        ended_ = pass;
        passed_.notify_all();
        wake_.wait_for(wait, interval_, [this] { return stopping_ || nudged_; });
    }
}

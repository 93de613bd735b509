#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Ostrello {

/// A one-shot timer on a thread of its own: after `due` of real time it runs `onDue` on that
/// thread, unless it has been cancelled first. Destroying it cancels and joins; once that returns,
/// `onDue` has either finished or never begins, so it may hand work to objects that die after the
/// timer does.
class BlockTimer {
public:
    BlockTimer(std::chrono::milliseconds due, std::function<void()> onDue);
    ~BlockTimer();
    BlockTimer(const BlockTimer&) = delete;
    BlockTimer& operator=(const BlockTimer&) = delete;

    /// Whether it has fired or been cancelled, so that joining it will not wait.
    bool Finished() const;

private:
    void Run(std::chrono::milliseconds due);

    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::function<void()> onDue_;
    bool cancelled_ = false;  // guarded by lock_
    bool finished_ = false;   // guarded by lock_
    std::thread thread_;
};

}  // namespace Ostrello

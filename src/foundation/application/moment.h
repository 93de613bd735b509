#pragma once

#include <functional>
#include <vector>

namespace Ostrello {

/// A moment of start-up that others wait for (the resources loaded, the assets loaded, the keys
/// ready): a callback given before it is queued, one given after runs at once. When the moment
/// comes the flag is set first and the queue runs once in subscription order, so a callback that
/// waits for the moment while the queue runs is run at once.
class Moment {
public:
    bool Reached() const { return reached_; }
    /// Runs `callback` now when the moment has passed, else queues it. An empty callback is refused.
    void InvokeOn(std::function<void()> callback);
    /// A callback that fails ends the run of the queue: those after it are not called.
    void Reach();

private:
    bool reached_ = false;
    std::vector<std::function<void()>> queued_;
};

}  // namespace Ostrello

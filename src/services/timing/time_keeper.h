#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Ostrello {

/// Something that owns a clock: it tells the time, has a scale that can be set, and runs delayed
/// actions that an id can cancel.
class ITimeKeeper {
public:
    virtual ~ITimeKeeper() = default;
    virtual float Time() const = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    /// Runs `action` after `delay` seconds of the keeper's time; an id that is still pending is
    /// refused (`std::invalid_argument`) and nothing is scheduled.
    virtual void InvokeAction(std::function<void()> action, float delay,
                              std::optional<std::string> id = {}) = 0;
    /// Nothing for an id that is not pending.
    virtual void CancelAction(const std::string& id) = 0;
};

}  // namespace Ostrello

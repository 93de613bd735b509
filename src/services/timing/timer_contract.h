#pragma once

namespace Ostrello {

/// Something that counts time, as timer displays and bound buttons use it.
class ITimer {
public:
    virtual ~ITimer() = default;
    /// Seconds: the remaining time of a countdown, the elapsed time of a stopwatch. Not const: a
    /// wall-clock timer stores its start time when first read.
    virtual float TimeValue() = 0;
    virtual void StartTimer() = 0;
    virtual void PauseTimer() = 0;
    virtual void StopTimer() = 0;
};

}  // namespace Ostrello

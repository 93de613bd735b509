#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace Engine {

/// The run's one source of real time: the calendar and a monotonic counter. Tests and the playtest
/// runner install a `ManualClock` so that no test waits for time to pass.
class Clock {
public:
    virtual ~Clock() = default;
    /// The calendar in universal time.
    virtual DateTime UtcNow() const = 0;
    /// Minutes that local time is ahead of universal time at `utc`.
    virtual int LocalOffsetMinutes(DateTime utc) const = 0;
    /// Seconds on a counter that never goes back, from an arbitrary start.
    virtual double RealSeconds() const = 0;

    DateTime LocalNow() const;
};

/// The machine's clocks.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    int LocalOffsetMinutes(DateTime utc) const override;
    double RealSeconds() const override;
};

/// A clock that moves only when told to; the calendar and the counter move together.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcStart, int localOffsetMinutes = 0)
        : utc_(utcStart), offsetMinutes_(localOffsetMinutes) {}

    DateTime UtcNow() const override { return utc_; }
    int LocalOffsetMinutes(DateTime) const override { return offsetMinutes_; }
    double RealSeconds() const override { return realSeconds_; }

    void Advance(double seconds);
    /// Moves the calendar alone, as a user changing the device's date does.
    void SetCalendar(DateTime utc) { utc_ = utc; }
    void SetLocalOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }

private:
    DateTime utc_;
    int offsetMinutes_;
    double realSeconds_ = 0;
};

}  // namespace Engine

#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

/// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMillisecond = 10'000;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond))};
    }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

/// A moment on the proleptic Gregorian calendar: ticks of 100 nanoseconds since 0001-01-01 00:00:00.
struct DateTime {
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

}  // namespace Engine

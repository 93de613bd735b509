/*
 * Reads the calendar and a monotonic counter from the system, or moves both by hand in the manual
 * clock. Calendar times are ticks of 100 nanoseconds counted from the year 1.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace Engine {
namespace {

// Ticks between 0001-01-01 and 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

// An offset of 120 minutes adds 7200 seconds' worth of ticks. The offset is widened to 64 bits
// before it is multiplied, as the product can exceed 32 bits.
DateTime Clock::LocalNow() const {
    DateTime utc = UtcNow();
    std::int64_t offset = std::int64_t{LocalOffsetMinutes(utc)} * 60 * TimeSpan::TicksPerSecond;
    return {utc.ticks + offset, DateTimeKind::Local};
}

DateTime SystemClock::UtcNow() const {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(now);
    return {UnixEpochTicks + ticks.count(), DateTimeKind::Utc};
}

int SystemClock::LocalOffsetMinutes(DateTime utc) const {
    // localtime_r takes whole seconds since 1970, and tm_gmtoff includes daylight saving time at
    // that moment.
    std::time_t seconds = static_cast<std::time_t>((utc.ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ManualClock::Advance(double seconds) {
    realSeconds_ += seconds;
    utc_.ticks += TimeSpan::FromSeconds(seconds).ticks;
}

}  // namespace Engine

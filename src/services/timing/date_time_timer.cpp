/*
 * Works a countdown out from one stored start time: reading the value subtracts that start from
 * the UTC clock, and nothing ticks in between. Starting and punching both go through
 * `SetStoredTime`, which keeps the cached start and the preference store equal. `StoredTime` fills
 * the cache on first use, so even a read of the remaining time can write to the store.
 */
#include "services/timing/date_time_timer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/log.h"
#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"
#include "foundation/values/value_errors.h"
#include "platform/clock.h"

namespace Ostrello {
namespace {

Engine::DateTime Now() { return Engine::World::Current().GetClock().UtcNow(); }

}  // namespace

void DateTimeTimer::Describe(Engine::TypeBuilder<DateTimeTimer>& type) {
    type.Field("defaultTimeIsNow", &DateTimeTimer::defaultTimeIsNow)
        .Field("preferenceKey", &DateTimeTimer::preferenceKey)
        .Field("timeInSeconds", &DateTimeTimer::timeInSeconds)
        .Method("StartTimer", &DateTimeTimer::StartTimer)
        .Method("PunchTimer", &DateTimeTimer::PunchTimer);
}

Engine::DateTime DateTimeTimer::StoredTime() {
    if (storedTime) return *storedTime;
    if (PersistentData::HasKey(preferenceKey)) {
        const std::string text = PersistentData::GetString(preferenceKey);
        storedTime = Engine::ParseGeneral(text, Engine::DateTimeKind::Utc);
        if (storedTime) return *storedTime;
        Engine::Log::Error("{}: the start time \"{}\" under {} cannot be read; it starts anew", name, text,
                           preferenceKey);
    }
    // Storing the fallback fixes the start, so later reads measure from the same moment instead of
    // from a new "now".
    SetStoredTime(defaultTimeIsNow ? Now() : Engine::DateTime{0, Engine::DateTimeKind::Utc});
    return *storedTime;
}

void DateTimeTimer::SetStoredTime(Engine::DateTime start) {
    storedTime = start;
    PersistentData::SetString(preferenceKey, Engine::FormatGeneral(start));
}

float DateTimeTimer::TimeValue() {
    // The span is worked out in double and narrowed last, to keep precision over long spans. With
    // `timeInSeconds` 60, 45 seconds passed give 15, and 70 passed give -10, which becomes 0.
    const double passed = (Now() - StoredTime()).TotalSeconds();
    return std::max(0.0f, static_cast<float>(static_cast<double>(timeInSeconds) - passed));
}

void DateTimeTimer::StartTimer() { SetStoredTime(Now()); }

void DateTimeTimer::PauseTimer() { throw NotImplementedError("A date-time timer cannot be paused"); }

void DateTimeTimer::StopTimer() { throw NotImplementedError("A date-time timer cannot be stopped"); }

void DateTimeTimer::PunchTimer(float value) {
    // From the earliest date-time a positive punch would leave the calendar: it stops at its ends.
    const std::int64_t start = StoredTime().ticks;
    const double shift = static_cast<double>(value) * Engine::TimeSpan::TicksPerSecond;
    std::int64_t ticks = start;
    // The limits are compared as doubles before the cast, since converting a double outside the
    // range of the integer type is undefined. A shift of at least `start` ends at tick 0, and a
    // large negative one at `MaxTicks`. NaN fails each test and leaves the start as it was.
    if (shift >= static_cast<double>(start))
        ticks = 0;
    else if (shift <= static_cast<double>(start - Engine::DateTime::MaxTicks))
        ticks = Engine::DateTime::MaxTicks;
    else if (!std::isnan(shift))
        ticks =
            std::clamp<std::int64_t>(start - static_cast<std::int64_t>(shift), 0, Engine::DateTime::MaxTicks);
    SetStoredTime({ticks, Engine::DateTimeKind::Utc});
}

}  // namespace Ostrello

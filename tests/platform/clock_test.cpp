/*
 * Checks the calendar time and the running seconds of a hand-driven clock and of the system clock.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

TEST(Clock, ManualClockMovesCalendarAndCounterTogether) {
    Engine::ManualClock clock({Engine::TimeSpan::TicksPerSecond * 1000, Engine::DateTimeKind::Utc}, 120);
    clock.Advance(2.5);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 2.5);
    // A tick is 100 nanoseconds, so 2.5 s are 25,000,000 ticks.
    EXPECT_EQ(clock.UtcNow().ticks, Engine::TimeSpan::TicksPerSecond * 1000 + 25'000'000);
    // The clock's second argument is the local offset in minutes: 120 puts local time two hours
    // ahead.
    EXPECT_EQ(clock.LocalNow().ticks - clock.UtcNow().ticks, 120 * 60 * Engine::TimeSpan::TicksPerSecond);
    clock.SetCalendar({0, Engine::DateTimeKind::Utc});
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 2.5);  // the counter never goes back
}

TEST(Clock, SystemClockIsAfterTheYear2020) {
    Engine::SystemClock clock;
    // 2020-01-01 in ticks since year 1.
    EXPECT_GT(clock.UtcNow().ticks, 637'134'336'000'000'000);
    double a = clock.RealSeconds();
    EXPECT_GE(clock.RealSeconds(), a);
}

}  // namespace

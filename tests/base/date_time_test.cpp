/*
 * Checks calendar moments and time spans counted in ticks, together with their ISO 8601 and
 * general text forms. Moments are built from calendar parts, read back, shifted by spans and
 * written as text that is parsed again. Ticks and kind are often compared separately, so that a
 * wrong kind is reported by itself. Parts or results outside years 1 to 9999 throw from Create and
 * the arithmetic, while the parsers report bad text through an empty result.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "base/date_time.h"
#include "base/random.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DayOfWeek;
using Engine::TimeSpan;

TEST(DateTime, PartsRoundTripThroughTicks) {
    // The dates sit at the ends of the calendar and around leap days. 1 March 1900 and 29 February
    // 2000 are both day 60: 31 + 28 + 1 and 31 + 29.
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek weekday;
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1900, 3, 1, 6, 0, 0, 0, DayOfWeek::Thursday, 60},  // 1900 is not a leap year
        {2000, 2, 29, 23, 59, 59, 999, DayOfWeek::Tuesday, 60},
        {2024, 12, 31, 12, 0, 0, 0, DayOfWeek::Tuesday, 366},
        {2026, 6, 1, 14, 5, 9, 42, DayOfWeek::Monday, 152},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        // Adds the year to any failure message, since the expectations below do not name their
        // case.
        SCOPED_TRACE(c.year);
        DateTime moment = DateTime::Create(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(moment.Year(), c.year);
        EXPECT_EQ(moment.Month(), c.month);
        EXPECT_EQ(moment.Day(), c.day);
        EXPECT_EQ(moment.Hour(), c.hour);
        EXPECT_EQ(moment.Minute(), c.minute);
        EXPECT_EQ(moment.Second(), c.second);
        EXPECT_EQ(moment.Millisecond(), c.millisecond);
        EXPECT_EQ(moment.GetDayOfWeek(), c.weekday);
        EXPECT_EQ(moment.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(moment.Date(), DateTime::Create(c.year, c.month, c.day));
        EXPECT_EQ(moment.TimeOfDay().Hours(), c.hour);
    }
    // Fixed points of the calendar: the Unix epoch and the end of 9999.
    EXPECT_EQ(DateTime::Create(1970, 1, 1).ticks, 621'355'968'000'000'000);
    // A millisecond is 10,000 ticks, so the last one of 9999 has 9,999 more ticks before the
    // maximum.
    EXPECT_EQ(DateTime::Create(9999, 12, 31, 23, 59, 59, 999).ticks + 9'999, DateTime::MaxTicks);
    EXPECT_EQ(DateTime::Create(2026, 6, 1, 0, 0, 0, 0, DateTimeKind::Utc).kind, DateTimeKind::Utc);
}

TEST(DateTime, CreateRejectsPartsOutsideTheCalendar) {
    // The defaults let each line below spoil a single part while the others stay valid.
    auto create = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        return DateTime::Create(y, mo, d, h, mi, s, ms);
    };
    EXPECT_THROW(create(0, 1, 1), std::out_of_range);
    EXPECT_THROW(create(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(create(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(create(2026, 0, 1), std::out_of_range);
    EXPECT_THROW(create(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(create(2026, 4, 31), std::out_of_range);
    EXPECT_THROW(create(2026, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(create(2026, 1, 1, 0, 60), std::out_of_range);
    EXPECT_THROW(create(2026, 1, 1, 0, 0, -1), std::out_of_range);
    EXPECT_THROW(create(2026, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // Century years are leap years only when 400 divides them: 2000 is one, 2100 is not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
}

TEST(DateTime, ArithmeticStaysInTheCalendar) {
    DateTime start = DateTime::Create(2026, 2, 28, 18, 0, 0, 0, DateTimeKind::Utc);
    // 1.25 days are 30 hours: from 18:00 on 28 February, 6 hours reach 1 March and 24 more reach 2
    // March, as 2026 has no leap day.
    DateTime later = start.AddDays(1.25);
    EXPECT_EQ(later, DateTime::Create(2026, 3, 2, 0, 0, 0));
    EXPECT_EQ(later.kind, DateTimeKind::Utc);
    EXPECT_EQ((later - start).TotalHours(), 30.0);
    // Half a second back from 18:00:00 is 17:59:59.500, so the millisecond part is 500 and not
    // negative.
    EXPECT_EQ(start.AddSeconds(-0.5).Millisecond(), 500);
    EXPECT_EQ(start + TimeSpan::FromMinutes(90), DateTime::Create(2026, 2, 28, 19, 30, 0));
    EXPECT_EQ(start - TimeSpan::FromHours(18), DateTime::Create(2026, 2, 28));
    // A default DateTime is the first moment of the calendar, so any step back leaves it.
    EXPECT_THROW(DateTime{}.AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime{DateTime::MaxTicks}.Add({1}), std::out_of_range);
    // This sum does not fit in 64 bits either, so the exception cannot depend on looking at a
    // wrapped result.
    EXPECT_THROW(DateTime{DateTime::MaxTicks}.Add({INT64_MAX}), std::out_of_range);

    // Calendar days count midnights, whatever the hour.
    DateTime lateEvening = DateTime::Create(2026, 5, 31, 23, 59, 0);
    DateTime earlyMorning = DateTime::Create(2026, 6, 1, 0, 1, 0);
    EXPECT_EQ(DateTime::DaysBetween(lateEvening, earlyMorning), 1);
    EXPECT_EQ(DateTime::DaysBetween(earlyMorning, lateEvening), -1);
    // 00:01 plus 21.6 hours is 21:37 on the same day, so no midnight is crossed.
    EXPECT_EQ(DateTime::DaysBetween(earlyMorning, earlyMorning.AddDays(0.9)), 0);
    EXPECT_EQ((earlyMorning - lateEvening).Days(), 0);  // the elapsed time is two minutes
}

TEST(TimeSpan, UnitsAndParts) {
    // Parts are cut towards zero and share the sign of the span: -1.5 hours is -1 hour and -30
    // minutes.
    TimeSpan span = TimeSpan::FromHours(-1.5);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_EQ(span.TotalMinutes(), -90.0);
    EXPECT_EQ(TimeSpan::FromDays(2.5).Hours(), 12);
    EXPECT_EQ(TimeSpan::FromDays(2.5).Days(), 2);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).Seconds(), 1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).Milliseconds(), 500);
    // The product is rounded to the nearest tick; cutting it would lose one.
    EXPECT_EQ(TimeSpan::FromSeconds(1.15).ticks, 11'500'000);  // 1.15 * 1e7 is 11499999.99... in doubles
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalDays(), 90.0 / 86400);
    // Neither NaN nor 1e20 days has a tick count in 64 bits, and converting such a double to an
    // integer is undefined, so both must throw.
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_EQ(-TimeSpan{5} + TimeSpan{7}, TimeSpan{2});
}

TEST(DateTimeText, Iso8601) {
    DateTime noon = DateTime::Create(2026, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Engine::FormatIso8601(noon), "2026-06-01T12:00:00Z");
    // The offset is in minutes and moves the clock that is written, not the moment: 12:00 UTC
    // reads 14:00 at +120.
    EXPECT_EQ(Engine::FormatIso8601(noon, 120), "2026-06-01T14:00:00+02:00");
    EXPECT_EQ(Engine::FormatIso8601(noon, -330), "2026-06-01T06:30:00-05:30");
    // 1,250,000 ticks are 0.125 seconds. Trailing zeros are dropped, and whole seconds have no
    // fraction at all.
    EXPECT_EQ(Engine::FormatIso8601(noon + TimeSpan{1'250'000}), "2026-06-01T12:00:00.125Z");
    EXPECT_THROW(Engine::FormatIso8601(noon, 15 * 60), std::out_of_range);
    // An hour before the first moment there is no date to write.
    EXPECT_THROW(Engine::FormatIso8601(DateTime{}, -60), std::out_of_range);

    // An offset is subtracted to reach UTC, so 14:00+02:00 and 09:00-03 are both noon. It may have
    // a colon, no colon or hours only.
    struct Case {
        const char* text;
        DateTime expected;
    } good[] = {
        {"2026-06-01T12:00:00Z", noon},
        {"2026-06-01T14:00:00+02:00", noon},
        {"2026-06-01T14:00:00+0200", noon},
        {"2026-06-01T09:00-03", noon},
        {"2026-06-01T12:00:00.125Z", noon + TimeSpan{1'250'000}},
        {"2026-06-01T12:00:00.123456789Z", noon + TimeSpan{1'234'567}},  // digits past ticks are cut
        {"2026-06-01T12:00:00", DateTime::Create(2026, 6, 1, 12, 0, 0)},
        {"2026-06-01", DateTime::Create(2026, 6, 1)},
    };
    for (const auto& c : good) {
        auto parsed = Engine::ParseIso8601(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->ticks, c.expected.ticks) << c.text;
        EXPECT_EQ(parsed->kind, c.expected.kind) << c.text;
    }
    // Most of these break the form or the range of a part. "0001-01-01T00:00:00+01:00" has valid
    // parts, but its UTC moment falls before year 1.
    for (const char* bad :
         {"", "2026-6-01", "2026-06-01T", "2026-06-01T12", "2026-06-01T12:00:00.Z", "2026-02-30",
          "2026-06-01T24:00:00Z", "2026-06-01T12:60Z", "2026-06-01T12:00:00+15:00",
          "2026-06-01T12:00:00Zjunk", "2026-06-01 12:00:00", "0001-01-01T00:00:00+01:00", "0000-01-01"})
        EXPECT_FALSE(Engine::ParseIso8601(bad)) << bad;
}

TEST(DateTimeText, Iso8601KeepsTheOffsetItWasWrittenAt) {
    DateTime noon = DateTime::Create(2026, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    // Three spellings of the same moment at different offsets, and one without a zone, which
    // hasZone tells apart from a written Z although both have offset 0.
    struct Case {
        const char* text;
        int offsetMinutes;
        bool hasZone;
        int writtenHour;
    } cases[] = {
        {"2026-06-01T14:00:00+02:00", 120, true, 14},
        {"2026-06-01T06:30:00-05:30", -330, true, 6},
        {"2026-06-01T12:00:00Z", 0, true, 12},
        {"2026-06-01T12:00:00", 0, false, 12},  // no offset: universal time
    };
    for (const auto& c : cases) {
        auto parsed = Engine::ParseIso8601Offset(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->utc, noon) << c.text;
        EXPECT_EQ(parsed->utc.kind, DateTimeKind::Utc) << c.text;
        EXPECT_EQ(parsed->offsetMinutes, c.offsetMinutes) << c.text;
        EXPECT_EQ(parsed->hasZone, c.hasZone) << c.text;
        // AsWritten puts the offset back on: noon UTC at -330 minutes is 06:30, so the hour is 6.
        EXPECT_EQ(parsed->AsWritten().Hour(), c.writtenHour) << c.text;
    }
    EXPECT_FALSE(Engine::ParseIso8601Offset("2026-06-01T12:00:00+15:00"));
}

TEST(DateTimeText, GeneralTextOfTheCulture) {
    // On the 12-hour clock, midnight and noon are both written as 12, with AM and PM. Only the
    // year, minutes and seconds are padded with zeros.
    struct Case {
        DateTime moment;
        const char* text;
    } cases[] = {
        {DateTime::Create(2026, 6, 1, 14, 5, 9, 750), "6/1/2026 2:05:09 PM"},
        {DateTime::Create(2026, 12, 25, 0, 0, 0), "12/25/2026 12:00:00 AM"},
        {DateTime::Create(2026, 12, 25, 12, 30, 0), "12/25/2026 12:30:00 PM"},
        {DateTime::Create(1, 1, 1, 9, 0, 0), "1/1/0001 9:00:00 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::FormatGeneral(c.moment), c.text);
        auto parsed = Engine::ParseGeneral(c.text, DateTimeKind::Utc);
        ASSERT_TRUE(parsed) << c.text;
        // The text has no fraction of a second, so the 750 milliseconds of the first case are lost
        // and the expected ticks are cut to whole seconds.
        EXPECT_EQ(parsed->ticks, c.moment.ticks - c.moment.ticks % TimeSpan::TicksPerSecond);
        EXPECT_EQ(parsed->kind, DateTimeKind::Utc);
    }
    // The fixed seed repeats the same 200 moments on each run, so a failure can be reproduced.
    Engine::Random random(5);
    for (int i = 0; i < 200; ++i) {
        // Whole seconds anywhere in the calendar.
        DateTime moment{std::int64_t{random.NextUInt() % 3'155'378'975u} * TimeSpan::TicksPerSecond};
        ASSERT_EQ(Engine::ParseGeneral(Engine::FormatGeneral(moment)), moment)
            << Engine::FormatGeneral(moment);
    }
    // The parser accepts just what the formatter writes: padded months, days or hours, a
    // lower-case "pm", a trailing blank, a two-digit year and an hour of 0 are all refused, as is
    // 31 June.
    for (const char* bad :
         {"", "06/01/2026 2:05:09 PM", "6/01/2026 2:05:09 PM", "6/1/2026 02:05:09 PM", "6/1/2026 14:05:09",
          "6/1/2026 2:05:09 pm", "6/1/2026 2:05:09 PM ", "6/1/26 2:05:09 PM", "6/31/2026 2:05:09 PM",
          "6/1/2026 0:05:09 AM", "6/1/2026 2:05 PM", "2026-06-01T14:05:09"})
        EXPECT_FALSE(Engine::ParseGeneral(bad)) << bad;
}

}  // namespace

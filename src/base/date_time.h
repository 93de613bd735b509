#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 nanoseconds; negative spans run backwards.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    // Rounded to the nearest tick; throw std::overflow_error for NaN or a span beyond 64-bit ticks.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // The parts of the span, each with the span's sign: -1.5 hours has Hours() -1 and Minutes() -30.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

enum class DayOfWeek : std::uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment on the proleptic Gregorian calendar: ticks of 100 nanoseconds since 0001-01-01 00:00:00,
/// up to the end of 9999-12-31. The kind says which clock it was read from; comparisons ignore it.
struct DateTime {
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    /// Throws std::out_of_range for a part outside the calendar (year 1 to 9999, a day the month has).
    static DateTime Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static bool IsLeapYear(int year);
    /// Throws std::out_of_range for a month outside 1..12.
    static int DaysInMonth(int year, int month);
    /// Calendar days from the date of `from` to the date of `to`: midnights crossed, negative when
    /// `to` is earlier. The times of day do not count.
    static int DaysBetween(DateTime from, DateTime to);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek GetDayOfWeek() const;
    /// 1 for the first of January.
    int DayOfYear() const;
    TimeSpan TimeOfDay() const;
    /// The same day at midnight.
    DateTime Date() const;

    // These throw std::out_of_range when the result leaves the calendar; the kind is kept.
    DateTime Add(TimeSpan span) const;
    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;

    friend DateTime operator+(DateTime moment, TimeSpan span) { return moment.Add(span); }
    friend DateTime operator-(DateTime moment, TimeSpan span) { return moment.Add(-span); }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

/// "2026-06-01T12:00:00Z": `utc` (taken as universal time whatever its kind) shown at a local offset
/// given in minutes, written as "Z" for 0 and "+02:00" otherwise. Fractions of a second appear only
/// when present, with trailing zeros dropped. Throws std::out_of_range for an offset beyond 14 hours or
/// when the local time leaves the calendar.
std::string FormatIso8601(DateTime utc, int offsetMinutes = 0);
/// Reads "YYYY-MM-DD", optionally followed by "Thh:mm", ":ss", a fraction of up to seven digits (more
/// are cut) and "Z" or an offset ("+02:00", "+0200", "+02"). With "Z" or an offset the result is in
/// universal time and of kind Utc; without, it is the time as written, of kind Unspecified. Any other
/// text gives nothing.
std::optional<DateTime> ParseIso8601(std::string_view text);

/// A moment together with the offset from universal time it was written at.
struct DateTimeOffset {
    DateTime utc;  // of kind Utc
    int offsetMinutes = 0;
    bool hasZone = false;  // whether the text named "Z" or an offset

    /// The clock time as written at the offset, of kind Unspecified.
    DateTime AsWritten() const {
        return {utc.ticks + offsetMinutes * TimeSpan::TicksPerMinute, DateTimeKind::Unspecified};
    }
};
/// Reads what ParseIso8601 reads and keeps the offset; a text without one counts as universal time.
std::optional<DateTimeOffset> ParseIso8601Offset(std::string_view text);

// The game speaks one culture, English (United States), whatever the device's settings: its general
// date and time text is the short date, a blank and the long time, "6/1/2026 2:05:09 PM". The text is
// stored on the device and read back there only, so it must stay this form.

/// The general text; fractions of a second are dropped.
std::string FormatGeneral(DateTime moment);
/// Reads exactly what FormatGeneral writes and nothing else, giving a moment of the given kind.
std::optional<DateTime> ParseGeneral(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

}  // namespace Engine

/*
 * Does calendar arithmetic on a count of ticks since midnight of 0001-01-01, and reads and writes
 * two text forms of a moment. `Create` turns a date into ticks and `ToCivil` turns ticks back into
 * a date; the date accessors and both formatters build on the latter. The parsers gather digits
 * with small cursor helpers and pass them to `TryCreate`, so bad text gives nothing, whereas bad
 * arguments to `Create` or the formatters throw. Leap rules are applied to the whole range from
 * year 1 to 9999.
 */
#include "base/date_time.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

// Days of the year before each month, at index month - 1. The thirteenth entry is the length of
// the year, so index `month` is valid for December too.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// A 400-year cycle has 97 leap days, a century within it is counted with 24, and four years with
// 1. The cycle is thus one day longer than four centuries, which `ToCivil` has to allow for.
constexpr int DaysPer400Years = 146'097;
constexpr int DaysPer100Years = 36'524;
constexpr int DaysPer4Years = 1'461;

const std::array<int, 13>& DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

// Rounds to the nearest tick before the range test, which is written as a negation so that NaN
// throws as well. The lowest 64-bit value is refused too, so spans made here can be negated
// without overflow.
TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    double ticks = std::round(count * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(ticks > -9.2233720368547758e18 && ticks < 9.2233720368547758e18))
        throw std::overflow_error("time span out of range");
    return {static_cast<std::int64_t>(ticks)};
}

DateTime Checked(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("date and time out of range");
    return {ticks, kind};
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;  // 0-based
};

// Peels off whole 400-year, 100-year, 4-year and single-year blocks, leaving `n` as the 0-based
// day of the year. It expects ticks that are not negative. For 2000-12-31 the day number is
// 730484: `y400` is 4, `y100` comes out as 4 and is cut to 3, `y4` is 24, `y1` is again cut from 4
// to 3, and `n` ends as 365, the last day of a leap year.
CivilDate ToCivil(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& days = DaysToMonth(year);
    // The search ends by month 12 at the latest, since `n` is below the year's length in the last
    // table entry.
    int month = 1;
    while (n >= days[static_cast<std::size_t>(month)]) ++month;
    return {year, month, n - days[static_cast<std::size_t>(month - 1)] + 1, n};
}

// Reads exactly `count` decimal digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Moved only after all the digits were read, so a failed read leaves the position unchanged.
    at += count;
    return value;
}

// Leaves `at` alone when the character does not match, so it serves for optional separators as
// well as required ones.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// Reads one to `maxCount` decimal digits.
std::optional<int> SomeDigits(std::string_view text, std::size_t& at, std::size_t maxCount) {
    std::size_t start = at;
    int value = 0;
    while (at < text.size() && at - start < maxCount && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    if (at == start) return std::nullopt;
    return value;
}

// The counterpart of `Create` for parsed text: it returns nothing where `Create` would throw. The
// month is tested before `DaysInMonth` is called, because that throws on a bad month. Negative
// times of day are not tested, as the digit readers cannot produce them. A leap second, written as
// 60, is refused.
std::optional<DateTime> TryCreate(int year, int month, int day, int hour, int minute, int second,
                                  std::int64_t fractionTicks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    DateTime date = DateTime::Create(year, month, day);
    return DateTime{date.ticks + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * TimeSpan::TicksPerSecond + fractionTicks,
                    DateTimeKind::Unspecified};
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month out of range");
    const auto& days = DaysToMonth(year);
    // The difference of two running totals: February 2024 is 60 - 31 = 29.
    return days[static_cast<std::size_t>(month)] - days[static_cast<std::size_t>(month - 1)];
}

DateTime DateTime::Create(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind) {
    if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
    // `DaysInMonth` also rejects a bad month here, before the month is used as a table index
    // below.
    if (day < 1 || day > DaysInMonth(year, month)) throw std::out_of_range("day out of range");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("time of day out of range");
    // Counts the full years before this one, with a leap day for each fourth year except centuries
    // not divisible by 400. For 2001-01-01, `y` is 2000 and the days are 730000 + 500 - 20 + 5 =
    // 730485.
    std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 +
                        DaysToMonth(year)[static_cast<std::size_t>(month - 1)] + day - 1;
    return {days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond,
            kind};
}

// Counts the midnights between the two, not spans of 24 hours: 23:59 to 00:01 the next day is 1.
// The result is negative when `to` is on an earlier day, and `kind` plays no part.
int DateTime::DaysBetween(DateTime from, DateTime to) {
    return static_cast<int>(to.ticks / TimeSpan::TicksPerDay - from.ticks / TimeSpan::TicksPerDay);
}

// Year, month and day each repeat the whole conversion, which is why the formatters call `ToCivil`
// once and use its parts.
int DateTime::Year() const { return ToCivil(ticks).year; }
int DateTime::Month() const { return ToCivil(ticks).month; }
int DateTime::Day() const { return ToCivil(ticks).day; }
// Tick 0 is a midnight, so the remainder of the total hours is the hour of the day; the smaller
// units work the same way.
int DateTime::Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }

// Day 0 yields 1 for Monday, so the enum has to number the days from Sunday as 0.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const { return ToCivil(ticks).dayOfYear + 1; }

TimeSpan DateTime::TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }

DateTime DateTime::Date() const { return {ticks - ticks % TimeSpan::TicksPerDay, kind}; }

DateTime DateTime::Add(TimeSpan span) const {
    // Both lie within the calendar or a day's worth of it, so a sum that overflows must be out of range.
    if ((span.ticks > 0 && ticks > MaxTicks - span.ticks) || (span.ticks < 0 && ticks < -span.ticks))
        throw std::out_of_range("date and time out of range");
    // The check is still needed: with a zero span neither test above has looked at `ticks`.
    return Checked(ticks + span.ticks, kind);
}

DateTime DateTime::AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

DateTime DateTime::AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

// Shifts the UTC moment by the offset so that the text shows local time: 23:30 with an offset of
// 60 is written as 00:30 of the next day with "+01:00". It throws when the shift leaves the
// calendar.
std::string FormatIso8601(DateTime utc, int offsetMinutes) {
    // The same limit of 14 hours that `ParseIso8601Offset` accepts, so written offsets can be read
    // back.
    if (offsetMinutes < -14 * 60 || offsetMinutes > 14 * 60) throw std::out_of_range("offset out of range");
    DateTime local = Checked(utc.ticks, utc.kind).Add({offsetMinutes * TimeSpan::TicksPerMinute});
    CivilDate date = ToCivil(local.ticks);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day,
                                   local.Hour(), local.Minute(), local.Second());
    if (std::int64_t fraction = local.ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        // Padding keeps the leading zeros that give the digits their place, and the trailing ones
        // are then cut: 500000 becomes "0500000" and then "05".
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.';
        text += digits;
    }
    if (offsetMinutes == 0) {
        text += 'Z';
    } else {
        // The sign is written separately because dividing a negative number would put a minus into
        // both parts; -90 becomes "-01:30".
        int magnitude = std::abs(offsetMinutes);
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return text;
}

// Accepts a date alone or followed by "T", hours and minutes, with optional seconds, fraction and
// zone. Without a zone the time is taken as if it were UTC, and `hasZone` stays false so that
// callers can tell.
std::optional<DateTimeOffset> ParseIso8601Offset(std::string_view text) {
    std::size_t at = 0;
    auto year = Digits(text, at, 4);
    if (!year || !Expect(text, at, '-')) return std::nullopt;
    auto month = Digits(text, at, 2);
    if (!month || !Expect(text, at, '-')) return std::nullopt;
    auto day = Digits(text, at, 2);
    if (!day) return std::nullopt;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    bool hasZone = false;
    int offset = 0;
    if (at < text.size()) {
        if (!Expect(text, at, 'T')) return std::nullopt;
        auto h = Digits(text, at, 2);
        if (!h || !Expect(text, at, ':')) return std::nullopt;
        auto m = Digits(text, at, 2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (Expect(text, at, ':')) {
            auto s = Digits(text, at, 2);
            if (!s) return std::nullopt;
            second = *s;
            if (Expect(text, at, '.')) {
                std::size_t start = at;
                std::int64_t scale = TimeSpan::TicksPerSecond;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                    // Digits finer than one tick are still consumed but dropped, so the fraction
                    // is cut and not rounded. With ten million ticks per second, ".25" adds
                    // 2000000 and then 500000.
                    if (scale > 1) {
                        scale /= 10;
                        fraction += (text[at] - '0') * scale;
                    }
                    ++at;
                }
                if (at == start) return std::nullopt;
            }
        }
        if (Expect(text, at, 'Z')) {
            hasZone = true;
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            int sign = text[at++] == '-' ? -1 : 1;
            auto offsetHours = Digits(text, at, 2);
            if (!offsetHours) return std::nullopt;
            int offsetMinutes = 0;
            if (at < text.size()) {
                // The result is ignored because the colon is optional: "+02", "+0230" and "+02:30"
                // are all accepted, but "+02:" fails for want of minutes.
                Expect(text, at, ':');
                auto mm = Digits(text, at, 2);
                if (!mm || *mm > 59) return std::nullopt;
                offsetMinutes = *mm;
            }
            offset = sign * (*offsetHours * 60 + offsetMinutes);
            if (std::abs(offset) > 14 * 60) return std::nullopt;
            hasZone = true;
        }
        // Anything left over makes the whole text invalid.
        if (at != text.size()) return std::nullopt;
    }
    auto local = TryCreate(*year, *month, *day, hour, minute, second, fraction);
    if (!local) return std::nullopt;
    // Local time is ahead of UTC by the offset, so it is subtracted: 10:00 at +02:00 is 08:00 UTC.
    std::int64_t utc = local->ticks - offset * TimeSpan::TicksPerMinute;
    // A valid local date can still fall outside the calendar in UTC, as midnight of 0001-01-01 at
    // +01:00 does.
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTimeOffset{{utc, DateTimeKind::Utc}, offset, hasZone};
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    std::optional<DateTimeOffset> parsed = ParseIso8601Offset(text);
    if (!parsed) return std::nullopt;
    // With no zone the offset is 0, so these ticks are the time as written; just the kind changes,
    // to avoid claiming UTC.
    if (!parsed->hasZone) return DateTime{parsed->utc.ticks, DateTimeKind::Unspecified};
    return parsed->utc;
}

std::string FormatGeneral(DateTime moment) {
    CivilDate date = ToCivil(Checked(moment.ticks, moment.kind).ticks);
    int hour = moment.Hour();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", date.month, date.day, date.year, hour12,
                       moment.Minute(), moment.Second(), hour < 12 ? "AM" : "PM");
}

// Reads what `FormatGeneral` writes. The text carries neither a zone nor a fraction, so the caller
// supplies the kind and the moment falls on a whole second.
std::optional<DateTime> ParseGeneral(std::string_view text, DateTimeKind kind) {
    std::size_t at = 0;
    auto month = SomeDigits(text, at, 2);
    if (!month || !Expect(text, at, '/')) return std::nullopt;
    auto day = SomeDigits(text, at, 2);
    if (!day || !Expect(text, at, '/')) return std::nullopt;
    auto year = Digits(text, at, 4);
    if (!year || !Expect(text, at, ' ')) return std::nullopt;
    auto hour12 = SomeDigits(text, at, 2);
    if (!hour12 || *hour12 < 1 || *hour12 > 12 || !Expect(text, at, ':')) return std::nullopt;
    auto minute = Digits(text, at, 2);
    if (!minute || !Expect(text, at, ':')) return std::nullopt;
    auto second = Digits(text, at, 2);
    if (!second || !Expect(text, at, ' ')) return std::nullopt;
    std::string_view meridiem = text.substr(at);
    if (meridiem != "AM" && meridiem != "PM") return std::nullopt;
    // The remainder turns 12 into 0 before the afternoon's 12 hours are added: 12 AM is 0, 12 PM
    // is 12 and 1 PM is 13.
    int hour = *hour12 % 12 + (meridiem == "PM" ? 12 : 0);
    auto moment = TryCreate(*year, *month, *day, hour, *minute, *second, 0);
    // Only the writer's own form: no leading zeros on the month, day or hour.
    if (!moment || FormatGeneral(*moment) != text) return std::nullopt;
    moment->kind = kind;
    return moment;
}

}  // namespace Engine

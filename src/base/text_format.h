#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace Engine {

/// One argument of a composite format, held without copying: it must outlive the call.
struct FormatArg {
    enum class Kind : std::uint8_t { Int, UInt, Float, Double, Bool, Text, Span, Moment };

    FormatArg(int value) : kind(Kind::Int), integer(value) {}
    FormatArg(long value) : kind(Kind::Int), integer(value) {}
    FormatArg(long long value) : kind(Kind::Int), integer(value) {}
    FormatArg(unsigned value) : kind(Kind::UInt), unsignedInteger(value) {}
    FormatArg(unsigned long value) : kind(Kind::UInt), unsignedInteger(value) {}
    FormatArg(unsigned long long value) : kind(Kind::UInt), unsignedInteger(value) {}
    FormatArg(float value) : kind(Kind::Float), real(static_cast<double>(value)) {}
    FormatArg(double value) : kind(Kind::Double), real(value) {}
    FormatArg(bool value) : kind(Kind::Bool), truth(value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArg(TimeSpan value) : kind(Kind::Span), span(value) {}
    FormatArg(DateTime value) : kind(Kind::Moment), moment(value) {}
    // A character would otherwise print as its code.
    FormatArg(char) = delete;

    Kind kind;
    union {
        std::int64_t integer;
        std::uint64_t unsignedInteger;
        double real;
        bool truth;
        std::string_view text;
        TimeSpan span;
        DateTime moment;
    };
};

/// How formatting went: `error` is empty when the text was written; otherwise it names the fault and
/// `position` is its offset in the format string.
struct FormatStatus {
    std::string_view error;
    std::size_t position = 0;

    bool Ok() const { return error.empty(); }
};

struct FormattedText {
    std::string text;
    FormatStatus status;

    bool Ok() const { return status.Ok(); }
};

// Composite formatting in the widely known style "{index[,alignment][:format]}", with "{{" and "}}"
// for braces, in the game's one culture, English (United States). Numbers take the
// standard formats C, D, F, G, N and P with a precision up to 99, or custom patterns of 0, #, the point,
// grouping commas, % and quoted literals, in up to three sections (positive;negative;zero). Spans take
// "c", "g", "G" or custom patterns ("hh\:mm\:ss"), moments the standard letters d D f F g G m s t T u y
// or custom patterns ("yyyy-MM-dd HH:mm"). Truth values read "True" and "False", and text is copied;
// both ignore any format. A number's default text is the shortest that reads back as the same value.
// Decimal midpoints round away from zero (0.125 with "F2" gives "0.13"), and a value that rounds to
// zero is written without a minus sign.

/// Replaces `out` with the formatted text, reusing its capacity: once `out` is large enough, formatting
/// allocates nothing. On a bad format string `out` is left empty.
FormatStatus FormatArgsTo(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
FormatStatus FormatTo(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgsTo(out, format, list);
}

template <class... Args>
FormattedText Format(std::string_view format, const Args&... args) {
    FormattedText result;
    result.status = FormatTo(result.text, format, args...);
    return result;
}

}  // namespace Engine

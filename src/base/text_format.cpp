/*
 * Fills a string from a format such as "{0,8:N2}" and a list of arguments. FormatArgsTo copies
 * plain text, reads each item in braces, hands its argument to AppendArg, which picks a writer by
 * kind, and then pads the result to the item's width. Finite numbers first become a Decimal, so
 * rounding and layout work on decimal digits and not on binary floating point. The writers append
 * to the shared output and return an Error; an empty one means success, and any other makes
 * FormatArgsTo clear the output and report a position in the format.
 */
#include "base/text_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

// The culture's symbols (English, United States).
constexpr char DecimalPoint = '.';
constexpr char GroupSeparator = ',';
constexpr char CurrencySymbol = '$';
constexpr std::string_view NaNText = "NaN";
constexpr std::string_view InfinityText = "Infinity";
// Indexed by month - 1. The short forms are cut as the first three bytes, so the names have to
// stay plain ASCII.
constexpr std::string_view MonthNames[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
// Indexed by the number behind GetDayOfWeek, so the order must match that enumeration.
constexpr std::string_view DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

// Significant digits that custom patterns see: a float is first rounded to 7 and a double to 15, so
// 2.675 reads as the 2.675 that was typed and not as the 2.67499999... it is stored as.
constexpr int FloatPatternDigits = 7;
constexpr int DoublePatternDigits = 15;
// Where the default text of a float or double turns to exponent notation.
constexpr int FloatGeneralDigits = 7;
constexpr int DoubleGeneralDigits = 15;
constexpr int MaxWidth = 999'999;
constexpr int MaxArgIndex = 999'999;

using Error = std::string_view;

// A finite decimal number: 0.d1 d2 d3 ... times 10^scale, with no leading or trailing zero digits.
// Zero has no digits. A double's exact expansion has at most 767 significant digits.
struct Decimal {
    // Characters '0' to '9' without a terminator; those from `count` on are unset. 123.45 is held
    // as 12345 with scale 3, and 0.05 as 5 with scale -1.
    char digits[800];
    int count = 0;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    // An index outside the stored digits reads as '0'. This supplies the zero after the point in
    // 0.05 (index -1) and the last two zeros of 1200, which is held as 12 with scale 4.
    char At(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

    void Trim() {
        while (count > 0 && digits[count - 1] == '0') --count;
        // Gives zero a single form, so code that sizes its output from `scale` meets no leftover
        // exponent.
        if (count == 0) scale = 0;
    }

    // Keeps `keep` significant digits, rounding the midpoint away from zero.
    void Round(int keep) {
        if (keep >= count) return;
        // A negative count means that the whole number is under a tenth of the last kept place:
        // 0.05 to no decimals asks for -1 digits and gives zero.
        if (keep < 0) {
            count = 0;
            Trim();
            return;
        }
        // With `keep` 0 the first digit alone decides: 0.6 to no decimals keeps no digits, and the
        // carry below turns it into 1 with scale 1.
        bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            // Nines drop out as the carry passes them: 1.996 to three digits becomes a single 2
            // with scale 1. If all the kept digits are nines, as in 9.99 to two digits, a single 1
            // remains and the scale grows, giving 10.
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') --i;
            if (i < 0) {
                digits[0] = '1';
                count = 1;
                ++scale;
            } else {
                ++digits[i];
                count = i + 1;
            }
        }
        Trim();
    }
};

// Reads digits as written by to_chars, "123.456" or "1.2345e-07", into `number`.
void ReadDigits(std::string_view text, Decimal& number) {
    number.count = 0;
    int pointAt = -1;
    int seen = 0;
    int leadingZeros = 0;
    int exponent = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            pointAt = seen;
        } else if (c == 'e') {
            // from_chars does not accept a leading plus sign, so it is stepped over; a minus is
            // read as part of the exponent.
            std::size_t from = i + 1 + (text[i + 1] == '+' ? 1 : 0);
            std::from_chars(text.data() + from, text.data() + text.size(), exponent);
            break;
        } else {
            if (number.count == 0 && c == '0') {
                ++leadingZeros;
            } else if (number.count < static_cast<int>(sizeof number.digits)) {
                number.digits[number.count++] = c;  // only trailing zeros can be cut here
            }
            ++seen;
        }
    }
    if (pointAt < 0) pointAt = seen;
    // Leading zeros are not stored but still move the scale: 0.00123 has its point after 1 digit
    // and 3 leading zeros, so the scale is 1 - 3 = -2.
    number.scale = pointAt - leadingZeros + exponent;
    number.Trim();
}

void FromInteger(bool negative, std::uint64_t magnitude, Decimal& number) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    ReadDigits({buffer, static_cast<std::size_t>(end - buffer)}, number);
    number.negative = negative;
}

// The exact value of `value`, which must be finite: a double with k binary fraction digits has
// exactly k decimal ones.
void FromExact(double value, Decimal& number) {
    int fractionDigits = 0;
    if (value != 0.0) {
        int exponent = 0;
        // For 0.375 frexp gives 0.75 and exponent -1, the 53-bit integer has 51 trailing zero
        // bits, and -1 - 53 + 51 = -3, so three decimals print the value exactly. Whole numbers
        // come out at zero or above and need no decimals.
        double mantissa = std::frexp(std::fabs(value), &exponent);
        auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
        int binaryExponent = exponent - 53 + std::countr_zero(bits);
        fractionDigits = binaryExponent < 0 ? -binaryExponent : 0;
    }
    // The longest text comes from the smallest doubles: "0." and 1074 decimals, 1076 characters in
    // all.
    char buffer[1400];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed,
                             fractionDigits)
                   .ptr;
    ReadDigits({buffer, static_cast<std::size_t>(end - buffer)}, number);
    number.negative = std::signbit(value);
}

// Takes the fewest digits that read back as the same value. `Real` has to be the argument's own
// type: 0.1f widened to a double would give 0.10000000149011612.
template <class Real>
void FromShortest(Real value, Decimal& number) {
    char buffer[64];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific).ptr;
    ReadDigits({buffer, static_cast<std::size_t>(end - buffer)}, number);
    number.negative = std::signbit(value);
}

bool IsIntegral(const FormatArg& arg) {
    return arg.kind == FormatArg::Kind::Int || arg.kind == FormatArg::Kind::UInt;
}

void FromIntegral(const FormatArg& arg, Decimal& number) {
    if (arg.kind == FormatArg::Kind::UInt) {
        FromInteger(false, arg.unsignedInteger, number);
    } else {
        // Negating in unsigned arithmetic also works for the smallest 64-bit integer, whose
        // magnitude 2^63 does not fit a signed one.
        auto magnitude = arg.integer < 0 ? 0 - static_cast<std::uint64_t>(arg.integer)
                                         : static_cast<std::uint64_t>(arg.integer);
        FromInteger(arg.integer < 0, magnitude, number);
    }
}

// Writing into `out`.

void AppendDigit(std::string& out, const Decimal& number, int index) { out += number.At(index); }

// The integer part with optional grouping, then `decimals` fraction digits.
void AppendFixed(std::string& out, const Decimal& number, int decimals, bool grouped) {
    if (number.scale <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < number.scale; ++i) {
            AppendDigit(out, number, i);
            int remaining = number.scale - 1 - i;
            // For 1234567 the separators follow the digits that have 6 and 3 more to come.
            if (grouped && remaining > 0 && remaining % 3 == 0) out += GroupSeparator;
        }
    }
    if (decimals > 0) {
        out += DecimalPoint;
        // The first decimal sits at index `scale`, which is negative for values under 0.1: 0.05
        // reads indexes -1 and 0, giving 05. Digits beyond `decimals` are dropped here, so callers
        // round first.
        for (int i = 0; i < decimals; ++i) AppendDigit(out, number, number.scale + i);
    }
}

void AppendExponent(std::string& out, int exponent, char letter) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    // The exponent has at least two digits, so 5 is written as +05.
    if (magnitude < 10) out += '0';
    char buffer[8];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    out.append(buffer, end);
}

// The general form: plain digits unless the exponent reaches `maxDigits` or the value is below 1e-4.
void AppendGeneral(std::string& out, const Decimal& number, int maxDigits, char exponentLetter) {
    if (number.IsZero()) {
        out += '0';
        return;
    }
    // The scale is one more than the exponent. 0.0001 has scale -3 and stays plain; 0.00001 has
    // scale -4 and becomes 1E-05.
    if (number.scale > maxDigits || number.scale < -3) {
        out += number.digits[0];
        if (number.count > 1) {
            out += DecimalPoint;
            out.append(number.digits + 1, static_cast<std::size_t>(number.count - 1));
        }
        AppendExponent(out, number.scale - 1, exponentLetter);
        return;
    }
    // The stored digits right of the point are the decimals; 1200, with 2 digits and scale 4,
    // gives -2 and so none.
    AppendFixed(out, number, std::max(0, number.count - number.scale), false);
}

struct Standard {
    // Keeps its case, because G and g differ in the exponent letter they write.
    char letter;
    int precision;  // -1 when none was given
};

// A standard format is one letter and at most two digits of precision; anything else is a pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty()) return Standard{'G', -1};
    char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    std::string_view digits = format.substr(1);
    if (digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int precision = -1;
    if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    return Standard{letter, precision};
}

// Catches a letter followed by three or more digits, such as D1000. Without this test AppendNumber
// would take it for a custom pattern and write the D as text.
bool LooksStandard(std::string_view format) {
    if (format.empty()) return true;
    char c = format[0];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return letter && format.size() > 3 &&
           std::all_of(format.begin() + 1, format.end(), [](char d) { return d >= '0' && d <= '9'; });
}

void AppendSign(std::string& out, const Decimal& number) {
    // Callers that round do so first, so a negative zero, or a small negative that rounds to
    // nothing, is written without a sign.
    if (number.negative && !number.IsZero()) out += '-';
}

// `number` is working storage: each known format fills it from `arg`, may scale or round it, and
// then writes from it.
Error AppendStandardNumber(std::string& out, const FormatArg& arg, Standard standard, Decimal& number) {
    // ParseStandard lets through ASCII letters alone, and clearing this bit turns a lower-case one
    // into upper case.
    char upper = static_cast<char>(standard.letter & ~0x20);
    int precision = standard.precision;
    bool integral = IsIntegral(arg);
    bool isFloat = arg.kind == FormatArg::Kind::Float;
    switch (upper) {
        case 'D': {
            if (!integral) return "format D needs a whole number";
            FromIntegral(arg, number);
            AppendSign(out, number);
            // Zero has scale 0 yet needs one digit. The padding comes after the sign, so -5 with
            // D3 gives -005.
            int digits = std::max(number.scale, 1);
            for (int i = digits; i < precision; ++i) out += '0';
            for (int i = 0; i < digits; ++i) AppendDigit(out, number, i);
            return {};
        }
        case 'G': {
            int maxDigits = precision;
            if (integral) {
                FromIntegral(arg, number);
                // With the limit equal to the number's own length, AppendGeneral cannot choose an
                // exponent, so whole numbers print in full.
                if (precision <= 0) maxDigits = number.scale;
            } else if (precision <= 0) {
                if (isFloat) {
                    FromShortest(static_cast<float>(arg.real), number);
                } else {
                    FromShortest(arg.real, number);
                }
                // A shortest form longer than the usual limit raises it: the double
                // 1234567890123456.0 has 16 digits and stays plain, while 1e20 has one digit and
                // scale 21 and turns into 1E+20.
                maxDigits = std::max(number.count, isFloat ? FloatGeneralDigits : DoubleGeneralDigits);
            } else {
                FromExact(arg.real, number);
            }
            // 1234.5 with G3 becomes 123 with scale 4; the scale exceeds 3, so the text is
            // 1.23E+03.
            if (precision > 0) number.Round(precision);
            AppendSign(out, number);
            AppendGeneral(out, number, maxDigits, standard.letter == 'g' ? 'e' : 'E');
            return {};
        }
        case 'F':
        case 'N':
        case 'C':
        case 'P': {
            if (precision < 0) precision = 2;
            if (integral) {
                FromIntegral(arg, number);
            } else {
                // The exact value decides the rounding, so the double 2.675 with F2 gives 2.67.
                // The pattern 0.00 gives 2.68, because AppendCustomNumber rounds to 15 digits
                // first.
                FromExact(arg.real, number);
            }
            // Moving the scale by two multiplies by 100 with no rounding error; zero is left out
            // so that its scale stays 0.
            if (upper == 'P' && !number.IsZero()) number.scale += 2;
            // `scale` digits stand before the point, so this keeps `precision` decimals.
            number.Round(number.scale + precision);
            AppendSign(out, number);
            if (upper == 'C') out += CurrencySymbol;
            AppendFixed(out, number, precision, upper != 'F');
            if (upper == 'P') out += '%';
            return {};
        }
        default:
            return "unknown number format";
    }
}

// Custom numeric patterns.

struct PatternShape {
    // Positions are counted in placeholders, not characters, so literals between them do not
    // matter. In #,##0.0# there are 6 placeholders, decimalAt is 4, firstZero 3 and lastZero 5.
    int placeholders = 0;       // count of 0 and #
    int decimalAt = -1;         // placeholders before the decimal point
    int firstZero = INT32_MAX;  // index among placeholders of the first 0
    int lastZero = 0;           // one past the index of the last 0
    int scaleAdjust = 0;        // powers of ten: +2 for each %, -3 for each comma before the point
    bool grouped = false;
};

// Steps over a quoted literal or an escaped character at `i`, returning the index after it. The
// pattern has passed CheckLiterals.
std::size_t SkipLiteral(std::string_view pattern, std::size_t i) {
    char c = pattern[i];
    if (c == '\\') return i + 2;
    if (c == '\'' || c == '"') return pattern.find(c, i + 1) + 1;
    return i + 1;
}

Error CheckLiterals(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            // Steps over the escaped character, so an escaped quote does not open a literal.
            if (++i == pattern.size()) return "a backslash at the end of a format";
        } else if (c == '\'' || c == '"') {
            // Jumps to the matching quote; backslashes, semicolons and the other kind of quote are
            // plain text in between.
            i = pattern.find(c, i + 1);
            if (i == std::string_view::npos) return "a quote without its closing quote";
        }
    }
    return {};
}

// Appends a quoted literal, an escaped character or a plain one, and moves past it.
void AppendLiteral(std::string& out, std::string_view pattern, std::size_t& i) {
    std::size_t next = SkipLiteral(pattern, i);
    char c = pattern[i];
    if (c == '\\') {
        out += pattern[i + 1];
    } else if (c == '\'' || c == '"') {
        out.append(pattern.substr(i + 1, next - i - 2));
    } else {
        out += c;
    }
    i = next;
}

PatternShape ShapeOf(std::string_view pattern) {
    PatternShape shape;
    int commaAt = -1;
    int commas = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        switch (c) {
            case '#':
                ++shape.placeholders;
                break;
            case '0':
                if (shape.firstZero == INT32_MAX) shape.firstZero = shape.placeholders;
                ++shape.placeholders;
                shape.lastZero = shape.placeholders;
                break;
            case '.':
                if (shape.decimalAt < 0) shape.decimalAt = shape.placeholders;
                break;
            case ',':
                // Commas ahead of the first placeholder or after the point do not affect the
                // shape.
                if (shape.placeholders > 0 && shape.decimalAt < 0) {
                    if (commaAt >= 0) {
                        // Commas with no placeholder between them add up, so 0,, counts two. Once
                        // a placeholder has come between, the earlier comma must have meant
                        // grouping, and the count starts again.
                        if (commaAt == shape.placeholders) {
                            ++commas;
                            break;
                        }
                        shape.grouped = true;
                    }
                    commaAt = shape.placeholders;
                    commas = 1;
                }
                break;
            case '%':
                shape.scaleAdjust += 2;
                break;
            default:
                break;
        }
        i = SkipLiteral(pattern, i);
    }
    // A pattern without a point has it after its last placeholder; the comma test below relies on
    // this.
    if (shape.decimalAt < 0) shape.decimalAt = shape.placeholders;
    if (commaAt >= 0) {
        // Commas right before the point scale by thousands; elsewhere they ask for grouping.
        if (commaAt == shape.decimalAt) {
            // #,##0, does both: its first comma groups and its last stands at the point, so
            // 1234567 loses three powers of ten and reads 1,235.
            shape.scaleAdjust -= 3 * commas;
        } else {
            shape.grouped = true;
        }
    }
    return shape;
}

// The sections of a pattern: positive;negative;zero.
int SplitSections(std::string_view pattern, std::string_view (&sections)[3]) {
    int count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == ';' && count < 2) {
            sections[count++] = pattern.substr(start, i - start);
            start = ++i;
            continue;
        }
        i = SkipLiteral(pattern, i);
    }
    sections[count++] = pattern.substr(start);
    return count;
}

// Walks the pattern once and matches placeholders to digits. `number` must already be scaled and
// rounded for this `shape`, as digits that find no placeholder after the point are not written.
void AppendPattern(std::string& out, std::string_view pattern, const PatternShape& shape,
                   const Decimal& number, bool minus) {
    if (minus) out += '-';
    // Integer places up to `firstDigit`, and decimals down to `lastDigit`, show a zero where the
    // number has no digit. For 00.0# these are 2 and -1.
    int firstDigit = shape.firstZero < shape.decimalAt ? shape.decimalAt - shape.firstZero : 0;
    int lastDigit = shape.lastZero > shape.decimalAt ? shape.decimalAt - shape.lastZero : 0;
    // Position 1 is the units place, 0 the first decimal and -1 the second.
    int position = std::max(number.scale, shape.decimalAt);  // places left of the point still to write
    // Negative when the pattern has more integer places than the number: 7 in 000 starts at -2, so
    // two places are dealt with before its digit.
    int extra = number.scale - shape.decimalAt;              // > 0: more integer digits than placeholders
    int next = 0;                                            // the next digit of `number` to write
    bool pointWritten = false;
    auto writeGroup = [&] {
        // Runs after a digit is written but before `position` drops: in 1234 the first digit is at
        // position 4, so a separator follows it.
        if (shape.grouped && position > 1 && (position - 1) % 3 == 0) out += GroupSeparator;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // 12345 with 0-00 writes 12 here and then 3-45, giving 123-45. The point triggers this
        // too, so 12.3 with .0 still shows its integer part.
        if (extra > 0 && (c == '#' || c == '0' || c == '.')) {
            // Integer digits beyond the placeholders all go before the first one.
            while (extra > 0) {
                out += number.At(next++);
                writeGroup();
                --position;
                --extra;
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char digit = 0;
                // This place lies above the number's first digit, so it shows a zero or nothing.
                // The first decimal of 0.05 takes this path as well.
                if (extra < 0) {
                    ++extra;
                    if (position <= firstDigit) digit = '0';
                } else if (next < number.count) {
                    digit = number.digits[next++];
                } else if (position > lastDigit) {
                    digit = '0';
                }
                if (digit != 0) {
                    out += digit;
                    writeGroup();
                }
                --position;
                ++i;
                break;
            }
            case '.':
                // Written if a 0 placeholder follows or digits remain for the # places, so 3 with
                // 0.## is a plain 3. A second point in the pattern is ignored.
                if (position == 0 && !pointWritten &&
                    (lastDigit < 0 || (shape.decimalAt < shape.placeholders && next < number.count))) {
                    out += DecimalPoint;
                    pointWritten = true;
                }
                ++i;
                break;
            // The separators come from writeGroup, so the comma itself leaves no text.
            case ',':
                ++i;
                break;
            default:
                AppendLiteral(out, pattern, i);
                break;
        }
    }
}

Error AppendCustomNumber(std::string& out, const FormatArg& arg, std::string_view pattern, Decimal& number) {
    if (IsIntegral(arg)) {
        FromIntegral(arg, number);
    } else {
        FromExact(arg.real, number);
        number.Round(arg.kind == FormatArg::Kind::Float ? FloatPatternDigits : DoublePatternDigits);
    }
    // Must come before the pattern is walked: an unclosed quote would send SkipLiteral back to
    // index 0, and a final backslash would send it past the end.
    if (Error error = CheckLiterals(pattern); !error.empty()) return error;
    std::string_view sections[3];
    int count = SplitSections(pattern, sections);
    bool negative = number.negative && !number.IsZero();
    // A missing or empty section falls back to the first one.
    int section = 0;
    if (negative && count >= 2 && !sections[1].empty()) section = 1;
    if (number.IsZero() && count >= 3 && !sections[2].empty()) section = 2;
    PatternShape shape = ShapeOf(sections[section]);
    if (!number.IsZero()) {
        number.scale += shape.scaleAdjust;
        // Keeps as many decimals as there are placeholders after the point: 0.456 with 0.0% has
        // scale 2 after the shift, keeps 2 + 2 - 1 = 3 digits and reads 45.6%.
        number.Round(number.scale + shape.placeholders - shape.decimalAt);
        if (number.IsZero()) {
            // Rounded away: the zero section if there is one, else the first, without a sign.
            section = count >= 3 && !sections[2].empty() ? 2 : 0;
            // The layout has to match the newly chosen section: -0.4 with 0;(0) rounds to zero
            // under the second section and is then written by the first as 0.
            shape = ShapeOf(sections[section]);
        }
    }
    // The negative section brings its own sign or brackets, so a minus is added for the first
    // section alone.
    AppendPattern(out, sections[section], shape, number, section == 0 && negative && !number.IsZero());
    return {};
}

Error AppendNumber(std::string& out, const FormatArg& arg, std::string_view format) {
    // Settled before the format is looked at, so NaN and the infinities ignore it, even one that
    // is an error for other numbers.
    if (!IsIntegral(arg) && !std::isfinite(arg.real)) {
        if (std::isnan(arg.real)) {
            out += NaNText;
        } else {
            if (arg.real < 0) out += '-';
            out += InfinityText;
        }
        return {};
    }
    Decimal number;
    if (auto standard = ParseStandard(format)) return AppendStandardNumber(out, arg, *standard, number);
    if (LooksStandard(format)) return "precision above 99";
    return AppendCustomNumber(out, arg, format, number);
}

// Spans and moments.

void AppendPadded(std::string& out, std::int64_t value, int minDigits) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // The zeros go ahead of the whole text, so `value` must not be negative. A value longer than
    // `minDigits` is written in full.
    for (auto length = end - buffer; length < minDigits; ++length) out += '0';
    out.append(buffer, end);
}

// The first `digits` of the seven fraction digits of a second; trimmed of trailing zeros when `trim`.
void AppendFraction(std::string& out, std::int64_t fractionTicks, int digits, bool trim) {
    char buffer[8];
    std::int64_t value = fractionTicks;
    for (int i = 6; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    // Digits are cut, not rounded: 1239000 ticks to 3 digits give 123. `digits` may be at most 7,
    // the number filled in above; the pattern writers check this before they call.
    int length = digits;
    if (trim)
        while (length > 0 && buffer[length - 1] == '0') --length;
    out.append(buffer, static_cast<std::size_t>(length));
}

// Counts how often the character at `i` repeats.
int RunLength(std::string_view pattern, std::size_t i) {
    std::size_t end = i;
    while (end < pattern.size() && pattern[end] == pattern[i]) ++end;
    return static_cast<int>(end - i);
}

// A span split into parts, each positive; the smallest span has no positive counterpart in ticks.
struct SpanParts {
    bool negative;
    std::int64_t days;
    int hours;
    int minutes;
    int seconds;
    std::int64_t fraction;  // ticks

    explicit SpanParts(TimeSpan span) {
        negative = span.ticks < 0;
        std::uint64_t ticks = negative ? 0 - static_cast<std::uint64_t>(span.ticks) : span.ticks;
        days = static_cast<std::int64_t>(ticks / TimeSpan::TicksPerDay);
        // What remains is under one day and not negative, so it fits a TimeSpan even when the span
        // was the smallest one.
        TimeSpan time{static_cast<std::int64_t>(ticks % TimeSpan::TicksPerDay)};
        hours = time.Hours();
        minutes = time.Minutes();
        seconds = time.Seconds();
        fraction = time.ticks % TimeSpan::TicksPerSecond;
    }
};

// Checks the quotes of a span or moment pattern and drops the "%" that marks a one-letter pattern
// ("%d") as custom rather than standard.
Error StartPattern(std::string_view& pattern) {
    // A lone letter is taken for a standard format before this is reached, so the hours alone have
    // to be asked for as %h.
    if (pattern.size() == 2 && pattern[0] == '%') pattern.remove_prefix(1);
    return CheckLiterals(pattern);
}

// The sign has no place in these patterns: minus 90 minutes with hh\:mm gives 01:30.
Error AppendSpanPattern(std::string& out, const SpanParts& parts, std::string_view pattern) {
    if (Error error = StartPattern(pattern); !error.empty()) return error;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        int run = RunLength(pattern, i);
        switch (c) {
            case 'd':
                if (run > 8) return "too many d in a span format";
                AppendPadded(out, parts.days, run);
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) return "too many h, m or s in a span format";
                AppendPadded(out, c == 'h' ? parts.hours : c == 'm' ? parts.minutes : parts.seconds, run);
                break;
            case 'f':
            case 'F':
                if (run > 7) return "too many f in a span format";
                AppendFraction(out, parts.fraction, run, c == 'F');
                break;
            case '\\':
            case '\'':
            case '"':
                AppendLiteral(out, pattern, i);
                // AppendLiteral has already moved `i`, so the step by `run` below must be skipped.
                continue;
            default:
                return "span formats need literal characters quoted or escaped";
        }
        i += static_cast<std::size_t>(run);
    }
    return {};
}

Error AppendSpan(std::string& out, TimeSpan span, std::string_view format) {
    SpanParts parts(span);
    auto appendTime = [&](int hourDigits) {
        AppendPadded(out, parts.hours, hourDigits);
        out += ':';
        AppendPadded(out, parts.minutes, 2);
        out += ':';
        AppendPadded(out, parts.seconds, 2);
    };
    // One day, 2 hours, 3 minutes and 4.5 seconds gives 1.02:03:04.5000000.
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        // The constant form, the same in every culture: [-][d.]hh:mm:ss[.fffffff].
        if (parts.negative) out += '-';
        if (parts.days > 0) {
            AppendPadded(out, parts.days, 1);
            out += '.';
        }
        appendTime(2);
        if (parts.fraction != 0) {
            out += '.';
            AppendFraction(out, parts.fraction, 7, false);
        }
        return {};
    }
    // The same span gives 1:2:03:04.5 with g and 1:02:03:04.5000000 with G.
    if (format == "g" || format == "G") {
        // Short [-][d:]h:mm:ss[.FFFFFFF] and long [-]d:hh:mm:ss.fffffff.
        bool full = format == "G";
        if (parts.negative) out += '-';
        if (parts.days > 0 || full) {
            AppendPadded(out, parts.days, 1);
            out += ':';
        }
        appendTime(full ? 2 : 1);
        if (parts.fraction != 0 || full) {
            out += DecimalPoint;
            AppendFraction(out, parts.fraction, 7, !full);
        }
        return {};
    }
    if (format.size() == 1) return "unknown span format";
    return AppendSpanPattern(out, parts, format);
}

Error AppendMomentPattern(std::string& out, DateTime moment, std::string_view pattern) {
    if (Error error = StartPattern(pattern); !error.empty()) return error;
    int year = moment.Year();
    int month = moment.Month();
    int day = moment.Day();
    int hour = moment.Hour();
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        int run = RunLength(pattern, i);
        switch (c) {
            case 'd':
                if (run <= 2) {
                    AppendPadded(out, day, run);
                } else {
                    std::string_view name = DayNames[static_cast<int>(moment.GetDayOfWeek())];
                    out += run == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'M':
                if (run <= 2) {
                    AppendPadded(out, month, run);
                } else {
                    std::string_view name = MonthNames[month - 1];
                    out += run == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'y':
                // One or two letters give the year within its century, 2005 as 5 or 05; longer
                // runs give the full year, so year 45 with yyyy is 0045.
                AppendPadded(out, run <= 2 ? year % 100 : year, run);
                break;
            case 'h':
                // Hours 0 and 12 both read 12, and 13 reads 1. Runs longer than two count as two.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, std::min(run, 2));
                break;
            case 'H':
                AppendPadded(out, hour, std::min(run, 2));
                break;
            case 'm':
                AppendPadded(out, moment.Minute(), std::min(run, 2));
                break;
            case 's':
                AppendPadded(out, moment.Second(), std::min(run, 2));
                break;
            case 'f':
            case 'F':
                if (run > 7) return "too many f in a date format";
                // The remainder cannot be negative, because AppendMoment has already refused
                // negative ticks.
                AppendFraction(out, moment.ticks % TimeSpan::TicksPerSecond, run, c == 'F');
                break;
            case 't':
                out += hour < 12 ? (run == 1 ? "A" : "AM") : (run == 1 ? "P" : "PM");
                break;
            case 'g':
            case 'z':
            case 'K':
                return "eras and time zones are not supported in date formats";
            case '\\':
            case '\'':
            case '"':
                AppendLiteral(out, pattern, i);
                continue;
            default:
                // Everything else, ':' and '/' included, is itself in this culture.
                out.append(pattern.substr(i, static_cast<std::size_t>(run)));
                break;
        }
        i += static_cast<std::size_t>(run);
    }
    return {};
}

Error AppendMoment(std::string& out, DateTime moment, std::string_view format) {
    // Checked before the date is split up, since the month and weekday found later index the name
    // tables.
    if (moment.ticks < 0 || moment.ticks > DateTime::MaxTicks) return "date and time out of range";
    // One character or none picks a ready-made pattern, which then goes through the same writer as
    // a custom one.
    if (format.size() <= 1) {
        std::string_view pattern;
        switch (format.empty() ? 'G' : format[0]) {
            case 'd':
                pattern = "M/d/yyyy";
                break;
            case 'D':
                pattern = "dddd, MMMM d, yyyy";
                break;
            case 'f':
                pattern = "dddd, MMMM d, yyyy h:mm tt";
                break;
            case 'F':
                pattern = "dddd, MMMM d, yyyy h:mm:ss tt";
                break;
            case 'g':
                pattern = "M/d/yyyy h:mm tt";
                break;
            case 'G':
                pattern = "M/d/yyyy h:mm:ss tt";
                break;
            case 'm':
            case 'M':
                pattern = "MMMM d";
                break;
            case 's':
                pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
                break;
            case 't':
                pattern = "h:mm tt";
                break;
            case 'T':
                pattern = "h:mm:ss tt";
                break;
            case 'u':
                // The Z is quoted text; the moment is not converted to another time zone.
                pattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
                break;
            case 'y':
            case 'Y':
                pattern = "MMMM yyyy";
                break;
            default:
                return "unknown date format";
        }
        return AppendMomentPattern(out, moment, pattern);
    }
    return AppendMomentPattern(out, moment, format);
}

Error AppendArg(std::string& out, const FormatArg& arg, std::string_view format) {
    switch (arg.kind) {
        // Truth values and text ignore the item's format.
        case FormatArg::Kind::Bool:
            out += arg.truth ? "True" : "False";
            return {};
        case FormatArg::Kind::Text:
            out += arg.text;
            return {};
        case FormatArg::Kind::Span:
            return AppendSpan(out, arg.span, format);
        case FormatArg::Kind::Moment:
            return AppendMoment(out, arg.moment, format);
        default:
            return AppendNumber(out, arg, format);
    }
}

std::size_t CodePoints(std::string_view text) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so counting the others counts
    // code points: é takes two bytes but counts once. Padding by bytes would leave such text short
    // of its width.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool ReadNumber(std::string_view format, std::size_t& at, int limit, int& value) {
    std::size_t start = at;
    value = 0;
    while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
        value = value * 10 + (format[at++] - '0');
        // Tested after each digit, so with the limits used here `value` stays below 10,000,000 and
        // cannot overflow, however many digits follow.
        if (value > limit) return false;
    }
    return at > start;
}

void SkipSpaces(std::string_view format, std::size_t& at) {
    while (at < format.size() && format[at] == ' ') ++at;
}

FormatStatus Fail(std::string& out, std::string_view error, std::size_t position) {
    // No half-written text is left for the caller. `error` views a string literal, so it stays
    // valid after the return.
    out.clear();
    return {error, position};
}

}  // namespace

FormatStatus FormatArgsTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    // `format` must not be a view of `out` itself, because this clears the text before it is read.
    out.clear();
    std::size_t at = 0;
    while (at < format.size()) {
        std::size_t brace = format.find_first_of("{}", at);
        if (brace == std::string_view::npos) {
            out.append(format.substr(at));
            break;
        }
        out.append(format.substr(at, brace - at));
        at = brace;
        // A brace written twice stands for itself, so {{0}} gives the text {0}.
        bool doubled = at + 1 < format.size() && format[at + 1] == format[at];
        if (format[at] == '}') {
            if (!doubled) return Fail(out, "a closing brace without an opening one", at);
            out += '}';
            at += 2;
            continue;
        }
        if (doubled) {
            out += '{';
            at += 2;
            continue;
        }
        // Kept so that errors can point at the item's opening brace after `at` has moved on.
        std::size_t item = at++;
        int index = 0;
        if (!ReadNumber(format, at, MaxArgIndex, index))
            return Fail(out, "expected an argument number", item);
        SkipSpaces(format, at);
        int width = 0;
        bool left = false;
        if (at < format.size() && format[at] == ',') {
            ++at;
            SkipSpaces(format, at);
            if (at < format.size() && format[at] == '-') {
                left = true;
                ++at;
            }
            if (!ReadNumber(format, at, MaxWidth, width)) return Fail(out, "expected a width", item);
            SkipSpaces(format, at);
        }
        std::string_view itemFormat;
        if (at < format.size() && format[at] == ':') {
            std::size_t start = ++at;
            // The format runs to the first closing brace, even a quoted one, so neither kind of
            // brace can appear inside it.
            while (at < format.size() && format[at] != '}') {
                if (format[at] == '{') return Fail(out, "an opening brace inside an item's format", at);
                ++at;
            }
            itemFormat = format.substr(start, at - start);
        }
        if (at >= format.size() || format[at] != '}')
            return Fail(out, "an item without its closing brace", item);
        ++at;
        if (static_cast<std::size_t>(index) >= args.size())
            return Fail(out, "no argument of that number", item);
        // Marks where this item's text begins, so that the width counts that text alone.
        std::size_t start = out.size();
        if (Error error = AppendArg(out, args[static_cast<std::size_t>(index)], itemFormat); !error.empty())
            return Fail(out, error, item);
        std::size_t length = CodePoints(std::string_view(out).substr(start));
        // The width is a minimum, and longer text is not cut. 2.25 with {0,6:F1} is 2.3 and gets
        // three spaces in front; with -6 they come after it.
        if (length < static_cast<std::size_t>(width)) {
            std::size_t padding = static_cast<std::size_t>(width) - length;
            if (left) {
                out.append(padding, ' ');
            } else {
                out.insert(start, padding, ' ');
            }
        }
    }
    return {};
}

}  // namespace Engine

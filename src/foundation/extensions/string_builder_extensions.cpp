/*
 * Formats numbers digit by digit directly onto the end of the caller's string, whose existing
 * content stays. The integer and float overloads deal with sign, range and rounding, then pass
 * non-negative whole numbers to `AppendUnsigned`, which does the padding and base conversion. Very
 * large floats go through fmt instead.
 */
#include "foundation/extensions/string_builder_extensions.h"

#include <cmath>

#include <fmt/format.h>

namespace Ostrello::Utility::StringBuilderExtensions {
namespace {

constexpr char Digits[16] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

void AppendUnsigned(std::string& builder, std::uint64_t value, int padAmount, char padChar, unsigned base) {
    // An unsupported base falls back to 10, which also rules out a division by zero and an index
    // past `Digits`.
    if (base < 2 || base > 16) base = 10;
    // Sixty-four characters hold the longest case, a full 64-bit value in base 2.
    char reversed[64];
    int length = 0;
    // The body runs once even for zero, which therefore gives "0" rather than nothing.
    do {
        reversed[length++] = Digits[value % base];
        value /= base;
    } while (value != 0);
    for (int pad = length; pad < padAmount; ++pad) builder += padChar;
    while (length > 0) builder += reversed[--length];
}

}  // namespace

std::string& Concat(std::string& builder, std::uint32_t value, int padAmount, char padChar, unsigned base) {
    AppendUnsigned(builder, value, padAmount, padChar, base);
    return builder;
}

std::string& Concat(std::string& builder, std::int32_t value, int padAmount, char padChar, unsigned base) {
    // Widened first, because negating -2147483648 would overflow 32 bits.
    std::int64_t wide = value;
    if (wide < 0) {
        builder += '-';
        wide = -wide;
        // The sign uses up one padded place: -42 padded to 5 gives "-0042".
        --padAmount;
    }
    AppendUnsigned(builder, static_cast<std::uint64_t>(wide), padAmount, padChar, base);
    return builder;
}

std::string& Concat(std::string& builder, float value, int decimalPlaces, int padAmount, char padChar) {
    if (!std::isfinite(value)) {
        // Written without padding, as are the very large values below.
        builder += std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
        return builder;
    }
    if (decimalPlaces < 0) decimalPlaces = 0;
    if (decimalPlaces > 9) decimalPlaces = 9;
    // Past this the digits no longer fit the whole-number path; such values are rare enough to
    // afford a formatted text.
    if (std::fabs(value) >= 1e15f) {
        builder += fmt::format("{:.{}f}", value, decimalPlaces);
        return builder;
    }
    const double scale = std::pow(10.0, decimalPlaces);
    // Rounding before the split lets a carry reach the whole part: 1.999 to two places becomes
    // 200, then 2 and 0, giving "2.00".
    const double rounded = std::nearbyint(std::fabs(static_cast<double>(value)) * scale);
    // A negative value that rounds to zero gets no sign: -0.001 to two places is "0.00".
    if (value < 0 && rounded != 0) {
        builder += '-';
        --padAmount;
    }
    const auto whole = static_cast<std::uint64_t>(rounded / scale);
    AppendUnsigned(builder, whole, padAmount, padChar, 10);
    if (decimalPlaces == 0) return builder;
    builder += '.';
    const auto fraction = static_cast<std::uint64_t>(rounded - static_cast<double>(whole) * scale);
    // Padding restores the fraction's leading zeros: 2.05 to two places is 205, which splits into
    // 2 and 5 and is written "2.05".
    AppendUnsigned(builder, fraction, decimalPlaces, '0', 10);
    return builder;
}

}  // namespace Ostrello::Utility::StringBuilderExtensions

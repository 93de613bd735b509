/*
 * Turns untyped and saved values into an int or a float. A save value is first unwrapped to a
 * `std::any`, so both kinds of caller share one path. There, none gives 0 and text is trimmed and
 * parsed, while other values go through `VisitNumber`, which hands the callback an int64 or a
 * double. For an int the matching `Narrow` overload then checks the range, and what no branch
 * takes ends in `NotConvertible`.
 */
#include "foundation/values/value_conversion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "foundation/values/boxed.h"
#include "foundation/values/runtime_type.h"
#include "foundation/values/value_errors.h"

namespace Ostrello::Convert {
namespace {

// Every number kind, read as the widest of its sign, or as a double for floating point.
template <class Visit>
bool VisitNumber(const std::any& value, Visit&& visit) {
    // `any_cast` matches the exact type and never converts, so each width needs its own test. A
    // type not listed, such as plain `char`, makes the function return false without calling
    // `visit`.
    if (const auto* v = std::any_cast<std::int32_t>(&value))
        return visit(static_cast<std::int64_t>(*v)), true;
    if (const auto* v = std::any_cast<std::int64_t>(&value)) return visit(*v), true;
    if (const auto* v = std::any_cast<std::int16_t>(&value))
        return visit(static_cast<std::int64_t>(*v)), true;
    if (const auto* v = std::any_cast<std::int8_t>(&value)) return visit(static_cast<std::int64_t>(*v)), true;
    if (const auto* v = std::any_cast<std::uint8_t>(&value))
        return visit(static_cast<std::int64_t>(*v)), true;
    if (const auto* v = std::any_cast<std::uint16_t>(&value))
        return visit(static_cast<std::int64_t>(*v)), true;
    if (const auto* v = std::any_cast<std::uint32_t>(&value))
        return visit(static_cast<std::int64_t>(*v)), true;
    if (const auto* v = std::any_cast<std::uint64_t>(&value)) {
        // A larger value would turn negative in the cast to int64 and could then pass a later
        // range check as a wrong number.
        if (*v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw std::out_of_range("Value was either too large or too small for the target type");
        return visit(static_cast<std::int64_t>(*v)), true;
    }
    if (const auto* v = std::any_cast<float>(&value)) return visit(static_cast<double>(*v)), true;
    if (const auto* v = std::any_cast<double>(&value)) return visit(*v), true;
    if (const auto* v = std::any_cast<long double>(&value)) return visit(static_cast<double>(*v)), true;
    if (const auto* v = std::any_cast<bool>(&value))
        return visit(static_cast<std::int64_t>(*v ? 1 : 0)), true;
    return false;
}

[[noreturn]] void OutOfRange() {
    throw std::out_of_range("Value was either too large or too small for an Int32");
}

std::int32_t Narrow(std::int64_t number) {
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        OutOfRange();
    return static_cast<std::int32_t>(number);
}

std::int32_t Narrow(double number) {
    // Rounding comes before the range check, so 2.5 gives 2, 3.5 gives 4, and 2147483647.4 still
    // fits.
    const double rounded = std::nearbyint(number);  // the default rounding: halves to even
    // Written as a negated "inside the range" so that NaN, for which both comparisons are false,
    // is refused too; casting it to an int would be undefined.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        OutOfRange();
    return static_cast<std::int32_t>(rounded);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text that is empty or all blanks ends here; otherwise the second search always finds a
    // character, so the length is valid.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

[[noreturn]] void NotConvertible(const std::any& value, const char* target) {
    throw InvalidConversionError("Unable to cast object of type " + RuntimeType::OfValue(value).Name() +
                                 " to " + target);
}

// A save value as the untyped value it stands for.
std::any Untyped(const SaveDataValue& value) {
    return std::visit(
        [](const auto& held) -> std::any {
            // An empty save value becomes an empty `std::any`, which the conversions then read as
            // none; any other alternative is copied in under its own type.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return {};
            else
                return held;
        },
        value);
}

}  // namespace

std::int32_t ToInt32(const SaveDataValue& value) { return ToInt32(Untyped(value)); }

float ToSingle(const SaveDataValue& value) { return ToSingle(Untyped(value)); }

std::int32_t ToInt32(const std::any& value) {
    if (Boxed::IsNone(value)) return 0;
    if (const auto* text = std::any_cast<std::string>(&value)) {
        const std::string trimmed = Trimmed(*text);
        std::int64_t number = 0;
        // `from_chars` accepts neither a leading plus nor leading blanks, so both are removed
        // first: " +42 " is parsed as "42".
        const char* begin = trimmed.data() + (trimmed.starts_with('+') ? 1 : 0);
        const char* end = trimmed.data() + trimmed.size();
        auto [stop, error] = std::from_chars(begin, end, number);
        // Tested before the general failure so that digits too long for an int64 count as out of
        // range and not as malformed text.
        if (error == std::errc::result_out_of_range) OutOfRange();
        // `stop != end` refuses trailing characters: "2.5" stops at the point and throws, although
        // the number 2.5 would round to 2.
        if (trimmed.empty() || error != std::errc() || stop != end)
            throw FormatError("Input string was not in a correct format");
        // Parsing into 64 bits lets a text such as "3000000000" be read whole and then refused by
        // the range check.
        return Narrow(number);
    }
    std::int32_t result = 0;
    if (VisitNumber(value, [&](auto number) { result = Narrow(number); })) return result;
    NotConvertible(value, "int");
}

float ToSingle(const std::any& value) {
    if (Boxed::IsNone(value)) return 0;
    if (const auto* text = std::any_cast<std::string>(&value)) {
        const std::string trimmed = Trimmed(*text);
        const char* begin = trimmed.data() + (trimmed.starts_with('+') ? 1 : 0);
        const char* end = trimmed.data() + trimmed.size();
        float number = 0;
        auto [stop, error] = std::from_chars(begin, end, number);
        if (trimmed.empty() || error != std::errc() || stop != end)
            throw FormatError("Input string was not in a correct format");
        return number;
    }
    float result = 0;
    // No range check is needed here, but large integers lose precision: 16777217 becomes 16777216.
    if (VisitNumber(value, [&](auto number) { result = static_cast<float>(number); })) return result;
    NotConvertible(value, "float");
}

}  // namespace Ostrello::Convert

/*
 * Compares untyped values and answers questions about their types. Compare sends numbers to
 * CompareNumber, which insists on one exact type and hands the unpacked pair to CompareAs; other
 * values go to ValueEquals. Nothing here keeps state between calls.
 */
#include "foundation/extensions/value_extensions.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeindex>

#include "foundation/values/boxed.h"
#include "foundation/values/value_errors.h"

namespace Ostrello::ExtensionMethods {
namespace {

// The match is by exact type, so bool and plain char, which are types of their own, do not count
// as numbers.
bool IsNumeric(std::type_index type) {
    static const std::type_index numbers[] = {
        typeid(std::int8_t),  typeid(std::uint8_t),  typeid(std::int16_t), typeid(std::uint16_t),
        typeid(std::int32_t), typeid(std::uint32_t), typeid(std::int64_t), typeid(std::uint64_t),
        typeid(float),        typeid(double),        typeid(long double)};
    return std::find(std::begin(numbers), std::end(numbers), type) != std::end(numbers);
}

std::string TypeName(const std::any& value) { return RuntimeType::OfValue(value).Name(); }

// The check stands on the left: value 3 with check 5 is true for GreaterThan. A mode outside the
// listed ones is treated as Equal.
template <class N>
bool CompareAs(N value, N check, ComparisonMode mode) {
    switch (mode) {
        case ComparisonMode::GreaterThan:
            return check > value;
        case ComparisonMode::LessThan:
            return check < value;
        case ComparisonMode::NotEqual:
            return check != value;
        case ComparisonMode::Equal:
            break;
    }
    return check == value;
}

}  // namespace

bool IsNumericType(const std::any& value) { return value.has_value() && IsNumeric(value.type()); }

bool CompareNumber(const std::any& value, const std::any& checkAgainst, ComparisonMode compareMode) {
    // No widening takes place: an int 5 against a float 5 throws here instead of comparing equal.
    if (!IsNumericType(checkAgainst) || !value.has_value() || checkAgainst.type() != value.type())
        throw UnsupportedTypeError("Object of type " + TypeName(checkAgainst) +
                                   " is not a number type or is not supported with " + TypeName(value));
    // The pointer form of any_cast yields null on another type, which lets the tests run in turn.
    // The cast of the check cannot throw, since both types are already known to be the same.
    if (const auto* number = std::any_cast<std::int32_t>(&value))
        return CompareAs(*number, std::any_cast<std::int32_t>(checkAgainst), compareMode);
    if (const auto* real = std::any_cast<float>(&value))
        return CompareAs(*real, std::any_cast<float>(checkAgainst), compareMode);
    throw InvalidConversionError("Numbers of type " + TypeName(value) +
                                 " are not compared; only int and float are");
}

bool Compare(const std::any& value, const std::any& checkAgainst, ComparisonMode mode) {
    // Only the first value picks the path: a number against text throws, while text against a
    // number is a plain equality test.
    if (IsNumericType(value)) return CompareNumber(value, checkAgainst, mode);
    const bool equal = ValueEquals(value, checkAgainst);
    if (mode == ComparisonMode::Equal) return equal;
    if (mode == ComparisonMode::NotEqual) return !equal;
    // Values without an order answer false to GreaterThan and LessThan; they do not throw.
    return false;
}

std::any GetDefault(const RuntimeType& type) {
    if (type.IsObject() || type == RuntimeType::Of<std::string>()) return {};
    return type.MakeDefault();
}

RuntimeType ToType(VariableType type) {
    // The enumerator's number is the index, so the enumeration and the type list must keep the
    // same order.
    return Types::VariableTypes().at(static_cast<std::size_t>(static_cast<int>(type)));
}

bool CheckTypeFilter(const std::vector<RuntimeType>& filter, const RuntimeType& type) {
    if (filter.empty()) return true;
    return std::any_of(filter.begin(), filter.end(),
                       [&](const RuntimeType& entry) { return type.IsA(entry); });
}

}  // namespace Ostrello::ExtensionMethods

/*
 * Converts between JSON tokens and the wire types `DevicePlatform`, `Rule` and `Value`. The two
 * enums go through shared text tables, with JSON null standing for no value; `Value` is either a
 * whole number or an array of them. A token or value that does not fit throws a `WireError` naming
 * the type.
 */
#include "backend/wire_converters.h"

#include <array>
#include <limits>
#include <string_view>
#include <utility>

namespace Ostrello {
namespace {

// Reading and writing use the same table, so a text that can be read is also the one written back.
constexpr std::array<std::pair<std::string_view, DevicePlatform>, 2> PlatformTexts{
    {{"APPLE", DevicePlatform::Apple}, {"GOOGLE", DevicePlatform::Google}}};

constexpr std::array<std::pair<std::string_view, Rule>, 4> RuleTexts{
    {{"RANK", Rule::Rank},
     {"RANK_BETWEEN_INCLUSIVE", Rule::RankBetweenInclusive},
     {"RANK_LESS_EQUAL", Rule::RankLessEqual},
     {"SCORE_BETTER_EQUAL", Rule::ScoreBetterEqual}}};

template <class E, std::size_t N>
std::optional<E> ReadText(const Json& token, const std::array<std::pair<std::string_view, E>, N>& texts,
                          const char* failure) {
    if (token.is_null()) return std::nullopt;
    // Texts must match exactly: "RANK" gives `Rule::Rank`, while "rank" or a number ends in the
    // throw below.
    if (token.is_string()) {
        const auto& text = token.get_ref<const std::string&>();
        for (const auto& [name, value] : texts)
            if (name == text) return value;
    }
    throw WireError(failure);
}

template <class E, std::size_t N>
Json WriteText(std::optional<E> value, const std::array<std::pair<std::string_view, E>, N>& texts,
               const char* failure) {
    if (!value) return nullptr;
    for (const auto& [name, each] : texts)
        if (each == *value) return std::string(name);
    // Reached when an enum value has no row in the table, so a new enumerator needs one before it
    // can be written.
    throw WireError(failure);
}

std::optional<std::int64_t> WholeNumber(const Json& token) {
    // Must come before the integer test, which also holds for unsigned numbers. Anything above
    // 9223372036854775807, the largest `std::int64_t`, is refused here instead of wrapping to a
    // negative.
    if (token.is_number_unsigned()) {
        if (token.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(token.get<std::uint64_t>());
    }
    if (token.is_number_integer()) return token.get<std::int64_t>();
    // Fractional number tokens end here, even 3.0, as do texts, booleans and null.
    return std::nullopt;
}

}  // namespace

const DevicePlatformConverter DevicePlatformConverter::Instance;
const RuleConverter RuleConverter::Instance;
const ValueConverter ValueConverter::Instance;

std::optional<DevicePlatform> DevicePlatformConverter::Read(const Json& token) const {
    return ReadText(token, PlatformTexts, "Cannot unmarshal type DevicePlatform");
}

Json DevicePlatformConverter::Write(std::optional<DevicePlatform> value) const {
    return WriteText(value, PlatformTexts, "Cannot marshal type DevicePlatform");
}

std::optional<Rule> RuleConverter::Read(const Json& token) const {
    return ReadText(token, RuleTexts, "Cannot unmarshal type Rule");
}

Json RuleConverter::Write(std::optional<Rule> value) const {
    return WriteText(value, RuleTexts, "Cannot marshal type Rule");
}

Value ValueConverter::Read(const Json& token) const {
    if (std::optional<std::int64_t> whole = WholeNumber(token)) return Value(*whole);
    if (token.is_array()) {
        std::vector<std::int64_t> numbers;
        // One bad item rejects the whole array: [1, 2] is read, [1, 2.5] throws. An empty array
        // gives an empty list.
        for (const Json& item : token) {
            std::optional<std::int64_t> each = WholeNumber(item);
            if (!each) throw WireError("Cannot unmarshal type Value");
            numbers.push_back(*each);
        }
        return Value(std::move(numbers));
    }
    // Null ends here too; unlike the enums, a `Value` has no absent form.
    throw WireError("Cannot unmarshal type Value");
}

Json ValueConverter::Write(const Value& value) const {
    // The single number wins if both members are set; with neither set there is nothing to write
    // and it throws.
    if (value.Integer) return *value.Integer;
    if (value.IntegerArray) return *value.IntegerArray;
    throw WireError("Cannot marshal type Value");
}

}  // namespace Ostrello

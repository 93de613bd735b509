#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/wire_json.h"

namespace Ostrello {

/// The kind of device that a client description names.
enum class DevicePlatform : std::int32_t { Apple = 0, Google = 1 };

/// How a leaderboard prize is won.
enum class Rule : std::int32_t {
    Rank = 0,
    RankBetweenInclusive = 1,
    RankLessEqual = 2,
    ScoreBetterEqual = 3
};

/// A prize criterion's number: one whole number, or a list of them (a range of ranks).
struct Value {
    std::optional<std::int64_t> Integer;
    std::optional<std::vector<std::int64_t>> IntegerArray;

    Value() = default;
    Value(std::int64_t integer) : Integer(integer) {}  // NOLINT: converts as the wire does
    Value(std::vector<std::int64_t> integers) : IntegerArray(std::move(integers)) {}  // NOLINT: as above
};

/// "APPLE" and "GOOGLE" on the wire.
class DevicePlatformConverter {
public:
    static const DevicePlatformConverter Instance;
    /// A null gives no value; any other text than the two fails with "Cannot unmarshal type DevicePlatform".
    std::optional<DevicePlatform> Read(const Json& token) const;
    /// No value is null; a value outside the two fails with "Cannot marshal type DevicePlatform".
    Json Write(std::optional<DevicePlatform> value) const;
};

/// "RANK", "RANK_BETWEEN_INCLUSIVE", "RANK_LESS_EQUAL" and "SCORE_BETTER_EQUAL" on the wire.
class RuleConverter {
public:
    static const RuleConverter Instance;
    /// A null gives no value; an unknown text fails with "Cannot unmarshal type Rule".
    std::optional<Rule> Read(const Json& token) const;
    /// No value is null; a value outside the four fails with "Cannot marshal type Rule".
    Json Write(std::optional<Rule> value) const;
};

/// A whole number or a list of whole numbers on the wire.
class ValueConverter {
public:
    static const ValueConverter Instance;
    /// Anything else than an integer or a list of integers, null included, fails with "Cannot unmarshal
    /// type Value".
    Value Read(const Json& token) const;
    /// A value with neither member fails with "Cannot marshal type Value".
    Json Write(const Value& value) const;
};

}  // namespace Ostrello

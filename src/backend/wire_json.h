#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/date_time.h"

namespace Engine {
class TypeInfo;
}

namespace Ostrello {

/// JSON as the backend speaks it: objects keep their member order, and whole numbers stay apart from
/// fractional ones. A JSON object held as a "map" is one of these; null stands for no map.
using Json = nlohmann::ordered_json;

/// A wire record that does not read or write: the whole answer fails with this message.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses JSON text, refusing text nested deeper than the backend client accepts; throws `WireError`.
Json ParseWireJson(std::string_view text);

/// Reads the members of one JSON object into a record. Members are matched by name, exactly first and
/// then without regard to letter case; an absent member keeps the record's default. A JSON null leaves
/// an optional member without a value and empties a text, list, map or record; for a plain number, truth
/// value or date-time it is an error unless `nullKeepsDefault` says that member is left out when empty.
class WireReader {
public:
    /// Throws `WireError` unless `value` is an object; `record` names it in messages.
    WireReader(const Json& value, std::string_view record);

    /// The member's value, or null when it is absent.
    const Json* Find(std::string_view name) const;

    void Text(std::string_view name, std::string& out) const;
    void Int32(std::string_view name, std::int32_t& out, bool nullKeepsDefault) const;
    void Bool(std::string_view name, bool& out) const;
    void Double(std::string_view name, double& out) const;
    void DateTime(std::string_view name, Engine::DateTimeOffset& out) const;
    void OptionalBool(std::string_view name, std::optional<bool>& out) const;
    void OptionalInt64(std::string_view name, std::optional<std::int64_t>& out) const;
    void OptionalDouble(std::string_view name, std::optional<double>& out) const;
    void OptionalDateTime(std::string_view name, std::optional<Engine::DateTimeOffset>& out) const;
    /// A JSON object kept as it is; null for none.
    void Map(std::string_view name, Json& out) const;

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

private:
    const Json& object_;
    std::string record_;
};

/// How a member of a wire record departs from the plain rules of its kind: a note given to the
/// member's description (`TypeBuilder::Annotate`).
enum class WireRule : std::uint8_t {
    /// Writing: an empty text, an optional without a value or a null map is left out.
    OmitWhenEmpty,
    /// Reading: a null leaves a whole number at its default instead of failing the record.
    NullKeepsDefault,
};

/// A member that travels in a form of its own, given to its description as a note (a pointer to a
/// conversion that lives as long as the program): read from its JSON token, null included, and
/// written as one.
struct WireConversion {
    void (*read)(const Json& token, void* member);
    Json (*write)(const void* member);
};

/// Reads a described wire record from a JSON object. Each described field is the member of the
/// field's name, read by its kind under `WireReader`'s rules: a text, a whole number, a truth value,
/// a fraction, a date-time, optionals of those, nested records and optional lists and maps of
/// records, and a JSON object kept as it is. Throws `WireError`.
void ReadWireRecord(const Engine::TypeInfo& type, void* record, const Json& value);
/// The JSON object of a described wire record, its members in the order of the description.
Json WriteWireRecord(const Engine::TypeInfo& type, const void* record);

/// Compact JSON text; bytes that are not UTF-8 in texts from a server become U+FFFD, never a failure.
std::string DumpWireJson(const Json& value);

/// ISO 8601 text of a date-time at its own offset.
std::string FormatWireDateTime(const Engine::DateTimeOffset& value);

}  // namespace Ostrello

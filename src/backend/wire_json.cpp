/*
 * Turns JSON text into described records and back, with each record's field description deciding
 * what is read or written. ReadWireRecord wraps one JSON object in a WireReader and walks the
 * description, passing each field to ReadMember, which picks a reader method by the field's kind
 * or note. Nested records, lists and maps lead through ReadOptional and ReadComposite back into
 * ReadWireRecord. WriteWireRecord mirrors this through WritePlain and WriteComposite. Bad input
 * throws WireError, while a description the wire cannot carry throws std::logic_error, so a caller
 * can tell the two apart.
 */
#include "backend/wire_json.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <limits>

#include <fmt/format.h>

#include "engine/object/type_info.h"
#include "platform/cloud/json_depth.h"

namespace Ostrello {
namespace {

// The sizes are compared first because std::equal is given no end for b and would read past a
// shorter one. Only letter case is ignored: "Rank" matches "rank", but "appVersion" does not match
// "app_version".
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char can hold for
               // bytes above 127, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Takes the reader only to report failures under the record's name. Fail does not return, so
// parsed holds a value by the time it is dereferenced.
Engine::DateTimeOffset ParseDateTime(const WireReader& reader, std::string_view name, const Json& value) {
    if (!value.is_string()) reader.Fail(name, "is not a date-time text");
    std::optional<Engine::DateTimeOffset> parsed = Engine::ParseIso8601Offset(value.get<std::string>());
    if (!parsed) reader.Fail(name, "is not an ISO 8601 date-time");
    return *parsed;
}

}  // namespace

Json ParseWireJson(std::string_view text) {
    // The depth is measured on the raw text, before parsing, so a text that nests too deeply is
    // refused without a tree being built for it.
    if (Engine::JsonNestingDepth(text) > Engine::MaxCloudJsonDepth)
        throw WireError("The JSON text nests too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The library's own exceptions, for bad syntax as well as for numbers it cannot hold, are
        // turned into WireError, so callers have one type to catch for bad input.
        throw WireError(fmt::format("The text is not JSON: {}", error.what()));
    }
}

// Keeps a reference to the JSON value and not a copy, so the value must outlive the reader. The
// record name is copied.
WireReader::WireReader(const Json& value, std::string_view record) : object_(value), record_(record) {
    if (!value.is_object()) throw WireError(fmt::format("A {} must be a JSON object", record_));
}

const Json* WireReader::Find(std::string_view name) const {
    // The exact match goes first so that member order cannot matter when two names differ only in
    // case: with {"ID":1,"id":2}, a search for "id" finds 2. Without an exact match, the first
    // member that fits wins.
    if (auto exact = object_.find(name); exact != object_.end()) return &*exact;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (SameIgnoringCase(it.key(), name)) return &*it;
    }
    return nullptr;
}

// The problem is worded as the end of a sentence, giving for example: The member "rank" of a
// LeaderboardEntry is not a whole number.
void WireReader::Fail(std::string_view name, std::string_view problem) const {
    throw WireError(fmt::format("The member \"{}\" of a {} {}", name, record_, problem));
}

void WireReader::Text(std::string_view name, std::string& out) const {
    const Json* value = Find(name);
    if (!value) return;
    // A null and an empty text end up the same here; only an absent member leaves the earlier
    // content of out in place.
    if (value->is_null()) {
        out.clear();
    } else if (value->is_string()) {
        out = value->get<std::string>();
    } else {
        Fail(name, "is not a text");
    }
}

void WireReader::Int32(std::string_view name, std::int32_t& out, bool nullKeepsDefault) const {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_null()) {
        // The caller's flag decides whether a null is an error or counts as absent. Either way
        // control leaves here, so the code below sees no null.
        if (!nullKeepsDefault) Fail(name, "may not be null");
        return;
    }
    // Read as 64 bits first so that the range can be tested before narrowing: 2147483648 fails
    // below instead of wrapping to a negative number. Dereferencing whole needs no test, since
    // absent and null were handled above and any other mismatch throws.
    std::optional<std::int64_t> whole;
    OptionalInt64(name, whole);
    if (*whole < std::numeric_limits<std::int32_t>::min() ||
        *whole > std::numeric_limits<std::int32_t>::max())
        Fail(name, "is beyond a 32-bit whole number");
    out = static_cast<std::int32_t>(*whole);
}

void WireReader::Bool(std::string_view name, bool& out) const {
    std::optional<bool> value;
    // Null has to be caught before OptionalBool, which would turn it into no value, and then it
    // could not be told from an absent member.
    if (const Json* found = Find(name); found && found->is_null()) Fail(name, "may not be null");
    OptionalBool(name, value);
    if (value) out = *value;
}

void WireReader::Double(std::string_view name, double& out) const {
    std::optional<double> value;
    if (const Json* found = Find(name); found && found->is_null()) Fail(name, "may not be null");
    OptionalDouble(name, value);
    // No value can only mean an absent member at this point, so out keeps its default.
    if (value) out = *value;
}

void WireReader::DateTime(std::string_view name, Engine::DateTimeOffset& out) const {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_null()) Fail(name, "may not be null");
    out = ParseDateTime(*this, name, *value);
}

void WireReader::OptionalBool(std::string_view name, std::optional<bool>& out) const {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_null()) {
        out.reset();
    } else if (value->is_boolean()) {
        out = value->get<bool>();
    } else {
        Fail(name, "is not true or false");
    }
}

void WireReader::OptionalInt64(std::string_view name, std::optional<std::int64_t>& out) const {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_null()) {
        // The unsigned test must come before is_number_integer, which is true for unsigned numbers
        // too. The parser stores whole numbers without a minus sign as unsigned, so
        // 9223372036854775808 arrives here and is refused, where a direct read as signed would
        // wrap.
        out.reset();
    } else if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Fail(name, "is beyond a 64-bit whole number");
        out = static_cast<std::int64_t>(value->get<std::uint64_t>());
    } else if (value->is_number_integer()) {
        out = value->get<std::int64_t>();
    } else {
        // A number written with a fraction or exponent lands here too, even when its value is
        // whole: 3.0 is refused where 3 is accepted.
        Fail(name, "is not a whole number");
    }
}

void WireReader::OptionalDouble(std::string_view name, std::optional<double>& out) const {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_null()) {
        out.reset();
    } else if (value->is_number()) {
        out = value->get<double>();
    } else {
        Fail(name, "is not a number");
    }
}

void WireReader::OptionalDateTime(std::string_view name, std::optional<Engine::DateTimeOffset>& out) const {
    const Json* value = Find(name);
    if (!value) return;
    out = value->is_null() ? std::nullopt : std::optional(ParseDateTime(*this, name, *value));
}

void WireReader::Map(std::string_view name, Json& out) const {
    const Json* value = Find(name);
    if (!value) return;
    // Null is let through and stored as a null Json, the form IsEmpty later recognises as no map.
    // Lists and single values are refused.
    if (!value->is_null() && !value->is_object()) Fail(name, "is not a map");
    out = *value;
}

std::string DumpWireJson(const Json& value) {
    // An indent of -1 puts everything on one line, and the false leaves non-ASCII characters as
    // UTF-8 instead of escaping them.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FormatWireDateTime(const Engine::DateTimeOffset& value) {
    return Engine::FormatIso8601(value.utc, value.offsetMinutes);
}

namespace {

bool Has(const Engine::FieldInfo& field, WireRule rule) {
    // A field's notes can be of different types. The pointer form of any_cast gives null for a
    // note of another type, so those are passed over without an exception.
    for (const std::any& note : field.annotations)
        if (const auto* held = std::any_cast<WireRule>(&note); held && *held == rule) return true;
    return false;
}

// any_cast matches the exact type, so a conversion is found only if its note was stored as a
// pointer to const. The first one found is used.
const WireConversion* ConversionOf(const Engine::FieldInfo& field) {
    for (const std::any& note : field.annotations)
        if (const auto* held = std::any_cast<const WireConversion*>(&note)) return *held;
    return nullptr;
}

// A Json member has the kind Record as well, so it is told apart by its C++ type before anyone
// asks for its description.
bool IsJson(const Engine::ValueType& type) { return type.cppType == typeid(Json); }

[[noreturn]] void NotOnTheWire(const Engine::TypeInfo& record, const Engine::FieldInfo& field) {
    // The descriptions are the program's own, so this is a mistake in one of them.
    throw std::logic_error(fmt::format("the member \"{}\" of a {} is a {}, which the wire does not carry",
                                       field.name, record.name, field.type->name));
}

// Nested types are looked up when they are used, so they must be registered before a record
// holding them is read or written.
const Engine::TypeInfo& RecordOf(const Engine::ValueType& type) {
    const Engine::TypeInfo* record = type.Record();
    if (!record) throw std::logic_error("the wire record " + type.name + " is not registered");
    return *record;
}

/// A record, or a list or map of records, from a token that is not null.
void ReadComposite(const WireReader& reader, std::string_view name, const Engine::ValueType& type,
                   void* value, const Json& token) {
    switch (type.kind) {
        case Engine::ValueKind::Record:
            ReadWireRecord(RecordOf(type), value, token);
            return;
        case Engine::ValueKind::List:
            if (!token.is_array()) reader.Fail(name, "is not a list");
            // The list gets its full length before any element is read, because listAt needs an
            // existing slot for each index. A null element fails the whole read, since
            // ReadWireRecord accepts only objects.
            type.listResize(value, token.size());
            for (std::size_t i = 0; i < token.size(); ++i)
                ReadWireRecord(RecordOf(*type.element), type.listAt(value, i), token[i]);
            return;
        case Engine::ValueKind::Dictionary:
            if (!token.is_object()) reader.Fail(name, "is not a map");
            for (const auto& [key, item] : token.items())
                ReadWireRecord(RecordOf(*type.element), type.dictionaryInsert(value, key), item);
            return;
        default:
            throw std::logic_error("the wire carries no " + type.name);
    }
}

/// An optional member: null leaves it without a value.
bool ReadOptional(const WireReader& reader, const std::string& name, const Engine::ValueType& type,
                  void* member) {
    // The casts below are unchecked: each kind must stand for exactly the C++ type named beside
    // it. Kinds without a case, such as an optional text or 32-bit number, return false and are
    // reported as a mistake in the description.
    switch (type.element->kind) {
        case Engine::ValueKind::Bool:
            reader.OptionalBool(name, *static_cast<std::optional<bool>*>(member));
            return true;
        case Engine::ValueKind::Int64:
            reader.OptionalInt64(name, *static_cast<std::optional<std::int64_t>*>(member));
            return true;
        case Engine::ValueKind::Double:
            reader.OptionalDouble(name, *static_cast<std::optional<double>*>(member));
            return true;
        case Engine::ValueKind::DateTimeOffset:
            reader.OptionalDateTime(name, *static_cast<std::optional<Engine::DateTimeOffset>*>(member));
            return true;
        case Engine::ValueKind::Record:
        case Engine::ValueKind::List:
        case Engine::ValueKind::Dictionary: {
            const Json* token = reader.Find(name);
            if (!token) return true;
            // Destroying and rebuilding the member leaves an empty optional, which is already the
            // result for null. It also discards an earlier value, so a second read into the same
            // record replaces a list or map instead of merging with it.
            type.destroy(member);
            type.construct(member);
            if (!token->is_null())
                ReadComposite(reader, name, *type.element, type.optionalEmplace(member), *token);
            return true;
        }
        default:
            return false;
    }
}

// Returns false only when the description asks for a form that cannot be read; bad data throws
// instead. A conversion takes precedence over the field's kind and is not called for an absent
// member, which keeps its default.
bool ReadMember(const WireReader& reader, const Engine::FieldInfo& field, void* member) {
    const std::string& name = field.name;
    if (const WireConversion* conversion = ConversionOf(field)) {
        if (const Json* token = reader.Find(name)) conversion->read(*token, member);
        return true;
    }
    const Engine::ValueType& type = *field.type;
    switch (type.kind) {
        case Engine::ValueKind::String:
            reader.Text(name, *static_cast<std::string*>(member));
            return true;
        case Engine::ValueKind::Int:
            reader.Int32(name, *static_cast<std::int32_t*>(member), Has(field, WireRule::NullKeepsDefault));
            return true;
        case Engine::ValueKind::Bool:
            reader.Bool(name, *static_cast<bool*>(member));
            return true;
        case Engine::ValueKind::Double:
            reader.Double(name, *static_cast<double*>(member));
            return true;
        case Engine::ValueKind::DateTimeOffset:
            reader.DateTime(name, *static_cast<Engine::DateTimeOffset*>(member));
            return true;
        case Engine::ValueKind::Optional:
            return ReadOptional(reader, name, type, member);
        case Engine::ValueKind::Record:
            // Json is the only Record kind read directly. A nested record, list or map has to be
            // an optional member to be read.
            if (!IsJson(type)) return false;
            reader.Map(name, *static_cast<Json*>(member));
            return true;
        default:
            return false;
    }
}

Json WriteComposite(const Engine::ValueType& type, const void* value) {
    switch (type.kind) {
        case Engine::ValueKind::Record:
            return WriteWireRecord(RecordOf(type), value);
        case Engine::ValueKind::List: {
            // Starting from an explicit array makes a list without elements come out as [] and not
            // as null.
            Json items = Json::array();
            void* list = const_cast<void*>(value);  // NOLINT: only read through
            for (std::size_t i = 0; i < type.listSize(value); ++i)
                items.push_back(WriteWireRecord(RecordOf(*type.element), type.listAt(list, i)));
            return items;
        }
        case Engine::ValueKind::Dictionary: {
            Json items = Json::object();
            type.dictionaryVisit(value, [&](const std::string& key, const void* item) {
                items[key] = WriteWireRecord(RecordOf(*type.element), item);
            });
            return items;
        }
        default:
            throw std::logic_error("the wire carries no " + type.name);
    }
}

/// A value that is not empty, as JSON.
std::optional<Json> WritePlain(const Engine::ValueType& type, const void* value) {
    // No value means that the kind has no wire form, which differs from a Json holding null: a
    // null map is returned as a value and written as null.
    switch (type.kind) {
        case Engine::ValueKind::String:
            return Json(*static_cast<const std::string*>(value));
        case Engine::ValueKind::Int:
            return Json(*static_cast<const std::int32_t*>(value));
        case Engine::ValueKind::Int64:
            return Json(*static_cast<const std::int64_t*>(value));
        case Engine::ValueKind::Bool:
            return Json(*static_cast<const bool*>(value));
        case Engine::ValueKind::Double:
            return Json(*static_cast<const double*>(value));
        case Engine::ValueKind::DateTimeOffset:
            return Json(FormatWireDateTime(*static_cast<const Engine::DateTimeOffset*>(value)));
        case Engine::ValueKind::Record:
            if (IsJson(type)) return *static_cast<const Json*>(value);
            [[fallthrough]];
        case Engine::ValueKind::List:
        case Engine::ValueKind::Dictionary:
            return WriteComposite(type, value);
        default:
            return std::nullopt;
    }
}

/// Whether a member left out when empty is: an empty text, an optional without a value, a null map.
bool IsEmpty(const Engine::ValueType& type, const void* value) {
    // Numbers and truth values are not empty at 0 or false, so OmitWhenEmpty has no effect on
    // them. An optional holding 0 or a list without elements counts as filled too.
    switch (type.kind) {
        case Engine::ValueKind::String:
            return static_cast<const std::string*>(value)->empty();
        case Engine::ValueKind::Optional:
            return !type.optionalValue(value);
        case Engine::ValueKind::Record:
            return IsJson(type) && static_cast<const Json*>(value)->is_null();
        default:
            return false;
    }
}

}  // namespace

// The record must already be constructed, since absent members keep what it holds. Fields are
// filled one by one, so a throw partway leaves the earlier ones changed. JSON members that no
// field describes are ignored.
void ReadWireRecord(const Engine::TypeInfo& type, void* record, const Json& value) {
    WireReader reader(value, type.name);
    type.ForEachField([&](const Engine::FieldInfo& field) {
        if (!ReadMember(reader, field, field.Address(record))) NotOnTheWire(type, field);
    });
}

Json WriteWireRecord(const Engine::TypeInfo& type, const void* record) {
    Json object = Json::object();
    void* self = const_cast<void*>(record);  // NOLINT: only read through
    type.ForEachField([&](const Engine::FieldInfo& field) {
        const void* member = field.Address(self);
        // Tested before the conversion, so a member that is left out never reaches the
        // conversion's write.
        if (Has(field, WireRule::OmitWhenEmpty) && IsEmpty(*field.type, member)) return;
        if (const WireConversion* conversion = ConversionOf(field)) {
            object[field.name] = conversion->write(member);
            return;
        }
        const Engine::ValueType& valueType = *field.type;
        const bool optional = valueType.kind == Engine::ValueKind::Optional;
        // For an optional this points at the value inside, or is null without one; a plain member
        // is used as it is. An optional whole number holding 7 is thus written by its element type
        // as 7.
        const void* held = optional ? valueType.optionalValue(member) : member;
        if (!held) {
            // An optional without a value that is not marked OmitWhenEmpty still appears, as an
            // explicit null.
            object[field.name] = nullptr;
            return;
        }
        std::optional<Json> written = WritePlain(optional ? *valueType.element : valueType, held);
        if (!written) NotOnTheWire(type, field);
        object[field.name] = std::move(*written);
    });
    return object;
}

}  // namespace Ostrello

#include "backend/wire_json.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/format.h>

#include "platform/cloud/json_depth.h"

namespace Ostrello {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

Engine::DateTimeOffset ParseDateTime(const WireReader& reader, std::string_view name, const Json& value) {
    if (!value.is_string()) reader.Fail(name, "is not a date-time text");
    std::optional<Engine::DateTimeOffset> parsed = Engine::ParseIso8601Offset(value.get<std::string>());
    if (!parsed) reader.Fail(name, "is not an ISO 8601 date-time");
    return *parsed;
}

}  // namespace

Json ParseWireJson(std::string_view text) {
    if (Engine::JsonNestingDepth(text) > Engine::MaxCloudJsonDepth)
        throw WireError("The JSON text nests too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw WireError(fmt::format("The text is not JSON: {}", error.what()));
    }
}

WireReader::WireReader(const Json& value, std::string_view record) : object_(value), record_(record) {
    if (!value.is_object()) throw WireError(fmt::format("A {} must be a JSON object", record_));
}

const Json* WireReader::Find(std::string_view name) const {
    if (auto exact = object_.find(name); exact != object_.end()) return &*exact;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (SameIgnoringCase(it.key(), name)) return &*it;
    }
    return nullptr;
}

void WireReader::Fail(std::string_view name, std::string_view problem) const {
    throw WireError(fmt::format("The member \"{}\" of a {} {}", name, record_, problem));
}

void WireReader::Text(std::string_view name, std::string& out) const {
    const Json* value = Find(name);
    if (!value) return;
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
        if (!nullKeepsDefault) Fail(name, "may not be null");
        return;
    }
    std::optional<std::int64_t> whole;
    OptionalInt64(name, whole);
    if (*whole < std::numeric_limits<std::int32_t>::min() ||
        *whole > std::numeric_limits<std::int32_t>::max())
        Fail(name, "is beyond a 32-bit whole number");
    out = static_cast<std::int32_t>(*whole);
}

void WireReader::Bool(std::string_view name, bool& out) const {
    std::optional<bool> value;
    if (const Json* found = Find(name); found && found->is_null()) Fail(name, "may not be null");
    OptionalBool(name, value);
    if (value) out = *value;
}

void WireReader::Double(std::string_view name, double& out) const {
    std::optional<double> value;
    if (const Json* found = Find(name); found && found->is_null()) Fail(name, "may not be null");
    OptionalDouble(name, value);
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
        out.reset();
    } else if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Fail(name, "is beyond a 64-bit whole number");
        out = static_cast<std::int64_t>(value->get<std::uint64_t>());
    } else if (value->is_number_integer()) {
        out = value->get<std::int64_t>();
    } else {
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
    if (!value->is_null() && !value->is_object()) Fail(name, "is not a map");
    out = *value;
}

std::string DumpWireJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FormatWireDateTime(const Engine::DateTimeOffset& value) {
    return Engine::FormatIso8601(value.utc, value.offsetMinutes);
}

void WireWriter::Text(std::string_view name, const std::string& value, bool omitWhenEmpty) {
    // A text is never "no value" here, only empty; an omitted empty text reads back the same.
    if (value.empty() && omitWhenEmpty) return;
    object_[std::string(name)] = value;
}

void WireWriter::DateTime(std::string_view name, const Engine::DateTimeOffset& value) {
    object_[std::string(name)] = FormatWireDateTime(value);
}

void WireWriter::OptionalDateTime(std::string_view name, const std::optional<Engine::DateTimeOffset>& value,
                                  bool omitWhenEmpty) {
    if (value) {
        DateTime(name, *value);
    } else if (!omitWhenEmpty) {
        object_[std::string(name)] = nullptr;
    }
}

void WireWriter::Map(std::string_view name, const Json& value, bool omitWhenEmpty) {
    if (value.is_null() && omitWhenEmpty) return;
    object_[std::string(name)] = value;
}

}  // namespace Ostrello

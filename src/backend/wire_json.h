#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/date_time.h"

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

    /// A nested record, read by `T::Read`.
    template <class T>
    void Record(std::string_view name, std::optional<T>& out) const {
        if (const Json* value = Find(name))
            out = value->is_null() ? std::nullopt : std::optional<T>(T::Read(*value));
    }
    /// A list of records, each read by `T::Read`.
    template <class T>
    void List(std::string_view name, std::optional<std::vector<T>>& out) const {
        const Json* value = Find(name);
        if (!value) return;
        out.reset();
        if (value->is_null()) return;
        if (!value->is_array()) Fail(name, "is not a list");
        std::vector<T> items;
        for (const Json& item : *value) items.push_back(T::Read(item));
        out = std::move(items);
    }
    /// A map from text to records, each read by `T::Read`.
    template <class T>
    void Dictionary(std::string_view name, std::optional<std::map<std::string, T>>& out) const {
        const Json* value = Find(name);
        if (!value) return;
        out.reset();
        if (value->is_null()) return;
        if (!value->is_object()) Fail(name, "is not a map");
        std::map<std::string, T> items;
        for (const auto& [key, item] : value->items()) items.insert_or_assign(key, T::Read(item));
        out = std::move(items);
    }

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

private:
    const Json& object_;
    std::string record_;
};

/// Builds one JSON object of a record in member order; members left out when empty are skipped then.
class WireWriter {
public:
    WireWriter() : object_(Json::object()) {}

    void Text(std::string_view name, const std::string& value, bool omitWhenEmpty);
    void Value(std::string_view name, Json value) { object_[std::string(name)] = std::move(value); }
    void DateTime(std::string_view name, const Engine::DateTimeOffset& value);
    void OptionalDateTime(std::string_view name, const std::optional<Engine::DateTimeOffset>& value,
                          bool omitWhenEmpty);
    template <class V>
    void Optional(std::string_view name, const std::optional<V>& value, bool omitWhenEmpty) {
        if (value) {
            object_[std::string(name)] = *value;
        } else if (!omitWhenEmpty) {
            object_[std::string(name)] = nullptr;
        }
    }
    void Map(std::string_view name, const Json& value, bool omitWhenEmpty);
    template <class T>
    void Record(std::string_view name, const std::optional<T>& value, bool omitWhenEmpty) {
        if (value) {
            object_[std::string(name)] = value->Write();
        } else if (!omitWhenEmpty) {
            object_[std::string(name)] = nullptr;
        }
    }
    template <class T>
    void List(std::string_view name, const std::optional<std::vector<T>>& value, bool omitWhenEmpty) {
        if (!value) {
            if (!omitWhenEmpty) object_[std::string(name)] = nullptr;
            return;
        }
        Json items = Json::array();
        for (const T& item : *value) items.push_back(item.Write());
        object_[std::string(name)] = std::move(items);
    }
    template <class T>
    void Dictionary(std::string_view name, const std::optional<std::map<std::string, T>>& value) {
        if (!value) {
            object_[std::string(name)] = nullptr;
            return;
        }
        Json items = Json::object();
        for (const auto& [key, item] : *value) items[key] = item.Write();
        object_[std::string(name)] = std::move(items);
    }

    Json Take() { return std::move(object_); }

private:
    Json object_;
};

/// Compact JSON text; bytes that are not UTF-8 in texts from a server become U+FFFD, never a failure.
std::string DumpWireJson(const Json& value);

/// ISO 8601 text of a date-time at its own offset.
std::string FormatWireDateTime(const Engine::DateTimeOffset& value);

}  // namespace Ostrello

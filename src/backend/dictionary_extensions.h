#pragma once

#include "backend/wire_json.h"

namespace Ostrello {

/// Conversions between JSON maps and wire records, through their JSON text.
namespace DictionaryExtensions {

/// The record `T` read from the map; throws `WireError` when it does not fit.
template <class T>
T ToObject(const Json& map) {
    return T::Read(ParseWireJson(DumpWireJson(map)));
}

/// The record as a map of its members.
template <class T>
Json AsDictionary(const T& value) {
    Json map = ParseWireJson(value.ToJson());
    if (!map.is_object()) throw WireError("The value is not a map");
    return map;
}

}  // namespace DictionaryExtensions
}  // namespace Ostrello

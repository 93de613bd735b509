#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "foundation/serialization/storable_type.h"

namespace Engine {
class PreferenceStore;
}

namespace Ostrello::Serialization {

/// Turns storable values into Base64 text of a binary object stream (optionally gzip-compressed)
/// kept in the preference store, and back. Engine value types travel as the plain records of this
/// namespace. Untyped values are `std::any`; an empty one stands for none.
class Serialize {
public:
    /// Writes `obj` without compression under `prefsTag`; the key keeps its old text on failure.
    static std::string Save(Engine::PreferenceStore& store, std::string_view prefsTag, const std::any& obj);
    template <class T>
    static std::string Save(Engine::PreferenceStore& store, std::string_view prefsTag, const T& obj);
    /// None for a missing key (logged as an error) and for empty text.
    static std::any Load(Engine::PreferenceStore& store, std::string_view prefsTag, std::type_index type);
    static void Clear(Engine::PreferenceStore& store, std::string_view prefsTag);

    static std::string SerializeObject(const std::any& obj, bool useCompression = false);
    template <class T>
    static std::string SerializeObject(const T& obj, bool useCompression = false);
    /// The stream decides what is built, among registered types only; a special `type` converts
    /// the record back to the engine value. Text the binary reader rejects is tried as XML.
    static std::any DeserializeObject(std::string_view objValue, std::type_index type,
                                      bool useCompression = false);

    static bool Convertable(std::type_index type);
    static std::any ConvertToSerializable(const std::any& obj) { return SerializeSpecialObject(obj); }
    static std::any UnconvertFromSerializable(const std::any& obj, std::type_index type) {
        return DeserializeSpecialObject(obj, type);
    }
    static std::any SerializeSpecialObject(const std::any& obj);
    static std::any DeserializeSpecialObject(const std::any& obj, std::type_index type);
    static std::type_index ConvertToSpecialType(std::type_index type);

    /// Makes the framework's records known to the reader; harmless to repeat.
    static void RegisterRecords();

private:
    static void RegisterOnce();
    static std::string Encode(const void* value, const StoredType& type, bool useCompression);
    static void Store(Engine::PreferenceStore& store, std::string_view prefsTag, const std::string& text);
};

template <class T>
std::string Serialize::SerializeObject(const T& obj, bool useCompression) {
    if (Convertable(typeid(T))) return SerializeObject(std::any(obj), useCompression);
    return Encode(&obj, StoredTypeOf<T>(), useCompression);
}

template <class T>
std::string Serialize::Save(Engine::PreferenceStore& store, std::string_view prefsTag, const T& obj) {
    std::string text = SerializeObject(obj);
    Store(store, prefsTag, text);
    return text;
}

}  // namespace Ostrello::Serialization

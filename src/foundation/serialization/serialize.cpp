/*
 * Turns a value into Base64 text and back, with the preference store as one place to keep that
 * text. On the way out an engine value is swapped for its plain record, written as a binary
 * stream, optionally gzipped, then encoded. Reading undoes these steps in reverse, with an XML
 * reader as fallback when the binary one fails. Both directions register the framework's records
 * first, since the streams are resolved through the shared registry.
 */
#include "foundation/serialization/serialize.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/animation_curve.h"
#include "base/base64.h"
#include "base/color.h"
#include "base/gzip.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/object/type_builder.h"
#include "foundation/serialization/animation_curve_serializable.h"
#include "foundation/serialization/object_stream_reader.h"
#include "foundation/serialization/object_stream_writer.h"
#include "foundation/serialization/rigidbody_serializer.h"
#include "foundation/serialization/serialization_error.h"
#include "foundation/serialization/transform_serializer.h"
#include "foundation/serialization/value_records.h"
#include "foundation/serialization/xml_object_reader.h"
#include "platform/preference_store.h"

namespace Ostrello::Serialization {

namespace {
// The engine value types that travel as records, in this order.
const std::array<std::type_index, 9>& SpecialTypes() {
    // A type added here also needs a branch in `SerializeSpecialObject`, `ConvertToSpecialType`
    // and `DeserializeSpecialObject`; otherwise `Convertable` accepts it and the conversion then
    // throws `NotSupportedError`.
    static const std::array<std::type_index, 9> types{
        typeid(Engine::Vector2),    typeid(Engine::Vector3),        typeid(Engine::Vector4),
        typeid(Engine::Vector2Int), typeid(Engine::Vector3Int),     typeid(Engine::Quaternion),
        typeid(Engine::Color),      typeid(Engine::AnimationCurve), typeid(Engine::Keyframe)};
    return types;
}

std::string NameOf(std::type_index type) { return Engine::Detail::Demangle(type.name()); }

// A stream's decompressed size is bounded by what the deflate format can expand to.
std::size_t MaxExpansion(std::size_t compressed) {
    // 100 compressed bytes allow 100 * 1032 + 1024 = 104224 bytes. From 65027 compressed bytes
    // upwards the fixed cap of 64 MiB applies instead.
    return std::min<std::size_t>(compressed * 1032 + 1024, 64u << 20);
}

template <class R>
const R& Expect(const std::any& record, std::type_index type) {
    // The pointer form of `any_cast` gives null unless the held type is exactly `R`, so a stored
    // Float3 is never narrowed to a Float2. An empty `record` fails as well. The returned
    // reference points into `record` and must not outlive it.
    const R* value = std::any_cast<R>(&record);
    if (!value)
        throw InvalidCastError("Cannot read a stored " + NameOf(record.type()) + " as " + NameOf(type));
    return *value;
}
}  // namespace

void Serialize::RegisterRecords() {
    // The static's initializer runs once even when several threads arrive together. Should it
    // throw, the next call tries again.
    static const bool registered = [] {
        RegisterOnce();
        return true;
    }();
    (void)registered;
}

void Serialize::RegisterOnce() {
    // These calls may stand in any order, because `StoredType::Record` looks a record up on first
    // use and not while it is being described.
    StorableRegistry::Add<Float2>();
    StorableRegistry::Add<Float3>();
    StorableRegistry::Add<Float4>();
    StorableRegistry::Add<Int2>();
    StorableRegistry::Add<Int3>();
    StorableRegistry::Add<Color4>();
    StorableRegistry::Add<KeyframeSerializable>();
    StorableRegistry::Add<AnimationCurveSerializable>();
    StorableRegistry::Add<TransformSerializer>();
    StorableRegistry::Add<RigidbodySerializer>();
    StorableRegistry::Add<Rigidbody2DSerializer>();
}

void Serialize::Store(Engine::PreferenceStore& store, std::string_view prefsTag, const std::string& text) {
    store.SetString(prefsTag, text);
}

std::string Serialize::Save(Engine::PreferenceStore& store, std::string_view prefsTag, const std::any& obj) {
    // Encoding comes before `Store`, so an exception here leaves the preference store untouched.
    std::string text = SerializeObject(obj);
    Store(store, prefsTag, text);
    return text;
}

std::any Serialize::Load(Engine::PreferenceStore& store, std::string_view prefsTag, std::type_index type) {
    // An empty tag skips the check for a missing key and goes straight to the lookup.
    if (!prefsTag.empty() && !store.HasKey(prefsTag)) {
        Engine::Log::Error(
            "Prefs tag {} does not exist, you must make sure it exists before trying to deserialize an "
            "object",
            prefsTag);
        return {};
    }
    std::string text = store.GetString(prefsTag);
    if (text.empty()) return {};
    // `Save` writes without compression, hence the false; text made with compression needs
    // `DeserializeObject` with its flag set.
    return DeserializeObject(text, type, false);
}

void Serialize::Clear(Engine::PreferenceStore& store, std::string_view prefsTag) {
    store.DeleteKey(prefsTag);
}

std::string Serialize::SerializeObject(const std::any& obj, bool useCompression) {
    // `std::any` without a value has no type to store, so none is refused here instead of being
    // written as a null.
    if (!obj.has_value()) throw std::invalid_argument("There is no object to serialize");
    if (Convertable(obj.type())) {
        std::any record = SerializeSpecialObject(obj);
        // The address passed is that of the `std::any` itself, matching
        // `StoredTypeOf<std::any>()`; passing the address of the value inside would make the
        // writer read the wrong type.
        return Encode(&record, StoredTypeOf<std::any>(), useCompression);
    }
    return Encode(&obj, StoredTypeOf<std::any>(), useCompression);
}

std::string Serialize::Encode(const void* value, const StoredType& type, bool useCompression) {
    // Registration must precede the writer, since `StoredType::Record` throws for a record it
    // cannot find.
    RegisterRecords();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(512);
    ObjectStreamWriter(bytes).Write(value, type);
    if (useCompression) return Engine::Base64::Encode(Engine::Gzip::Compress(bytes));
    return Engine::Base64::Encode(bytes);
}

std::any Serialize::DeserializeObject(std::string_view objValue, std::type_index type, bool useCompression) {
    RegisterRecords();
    const bool special = Convertable(type);
    // The record type matters just to the XML fallback, which must be told what to build. For
    // Vector3 it is Float3; an ordinary type stands for itself.
    std::type_index readType = special ? ConvertToSpecialType(type) : type;
    std::optional<std::vector<std::uint8_t>> bytes = Engine::Base64::Decode(objValue);
    // Thrown outside the try block, so text that is not Base64 never reaches the XML reader.
    if (!bytes) throw FormatError("The stored text is not Base64");
    std::any result;
    try {
        if (useCompression) {
            std::optional<std::vector<std::uint8_t>> stream =
                Engine::Gzip::Decompress(*bytes, MaxExpansion(bytes->size()));
            // Thrown inside the try block, so failed decompression also leads to the XML attempt.
            if (!stream) throw SerializationError("The stored data is not gzip");
            result = ObjectStreamReader(*stream).ReadUntyped();
        } else {
            result = ObjectStreamReader(*bytes).ReadUntyped();
        }
    } catch (const SerializationError& error) {
        Engine::Log::Error("Attempting to fix exception: {}", error.what());
        const StoredType* stored = StorableRegistry::FindType(readType);
        // The XML reader needs a `StoredType`, so a type that is neither registered nor built into
        // the registry ends here with a new error, which leaves the function.
        if (!stored) throw SerializationError("No XML form for type " + NameOf(readType));
        result = XmlObjectReader(*stored).Read(*bytes);
    }
    // Conversion happens after the try block, so an `InvalidCastError` for the wrong record
    // reaches the caller without an XML attempt. For an ordinary type the binary result is
    // returned as the stream built it, without a check against `type`.
    return special ? DeserializeSpecialObject(result, type) : result;
}

bool Serialize::Convertable(std::type_index type) {
    const auto& types = SpecialTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::any Serialize::SerializeSpecialObject(const std::any& obj) {
    // Float2 is built from a Vector3, so the vector is widened with z = 0 first.
    if (const auto* v = std::any_cast<Engine::Vector2>(&obj)) return Float2(Engine::Vector3(*v, 0));
    if (const auto* v = std::any_cast<Engine::Vector3>(&obj)) return Float3(*v);
    if (const auto* v = std::any_cast<Engine::Vector4>(&obj)) return Float4(*v);
    if (const auto* v = std::any_cast<Engine::Vector2Int>(&obj)) return Int2(*v);
    if (const auto* v = std::any_cast<Engine::Vector3Int>(&obj)) return Int3(*v);
    // Quaternion shares Float4 with Vector4, so the record type alone does not tell the two apart
    // when read back.
    if (const auto* v = std::any_cast<Engine::Quaternion>(&obj)) return Float4(*v);
    if (const auto* v = std::any_cast<Engine::Color>(&obj)) return Color4(*v);
    if (const auto* v = std::any_cast<Engine::AnimationCurve>(&obj)) return AnimationCurveSerializable(*v);
    if (const auto* v = std::any_cast<Engine::Keyframe>(&obj)) return KeyframeSerializable(*v);
    throw NotSupportedError("Object of type " + NameOf(obj.type()) +
                            " is not serializable and can't be converted");
}

std::type_index Serialize::ConvertToSpecialType(std::type_index type) {
    if (type == typeid(Engine::Vector2)) return typeid(Float2);
    if (type == typeid(Engine::Vector3)) return typeid(Float3);
    // Must name the same record that `SerializeSpecialObject` produces for the type, or the XML
    // fallback would build one that `Expect` rejects.
    if (type == typeid(Engine::Vector4) || type == typeid(Engine::Quaternion)) return typeid(Float4);
    if (type == typeid(Engine::Vector2Int)) return typeid(Int2);
    if (type == typeid(Engine::Vector3Int)) return typeid(Int3);
    if (type == typeid(Engine::Color)) return typeid(Color4);
    if (type == typeid(Engine::AnimationCurve)) return typeid(AnimationCurveSerializable);
    if (type == typeid(Engine::Keyframe)) return typeid(KeyframeSerializable);
    throw NotSupportedError("Type " + NameOf(type) + " is not convertible as a special type");
}

std::any Serialize::DeserializeSpecialObject(const std::any& obj, std::type_index type) {
    if (type == typeid(Engine::Vector2)) return Expect<Float2>(obj, type).ToVector2();
    if (type == typeid(Engine::Vector3)) return Expect<Float3>(obj, type).ToVector3();
    // `type` serves to choose the branch and to word the error. It is not passed to `ToSavedType`,
    // so whether a Vector4 or a Quaternion comes back rests on the record alone.
    if (type == typeid(Engine::Vector4) || type == typeid(Engine::Quaternion))
        return Expect<Float4>(obj, type).ToSavedType();
    if (type == typeid(Engine::Vector2Int)) return Expect<Int2>(obj, type).ToVector2Int();
    if (type == typeid(Engine::Vector3Int)) return Expect<Int3>(obj, type).ToVector3Int();
    if (type == typeid(Engine::Color)) return Expect<Color4>(obj, type).ToColor();
    if (type == typeid(Engine::AnimationCurve))
        return Expect<AnimationCurveSerializable>(obj, type).ToAnimationCurve();
    if (type == typeid(Engine::Keyframe)) return Expect<KeyframeSerializable>(obj, type).ToKeyframe();
    throw NotSupportedError("Could not deserialize object to type " + NameOf(type));
}

}  // namespace Ostrello::Serialization

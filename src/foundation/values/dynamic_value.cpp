/*
 * Stores a value of a chosen type as a type name plus either serialized text or an object
 * reference, and reads it back. Writes go through Assign, which fills the cache and the stored
 * fields together. Reads go through DecodedValue, which calls Decode when the cache does not match
 * the stored type, and then through Resolve, which turns a KeyField into its key. Compare builds
 * on the same read path.
 */
#include "foundation/values/dynamic_value.h"

#include <algorithm>

#include "base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/extensions/value_extensions.h"
#include "foundation/keys/key.h"
#include "foundation/keys/key_field.h"
#include "foundation/serialization/serialize.h"
#include "foundation/values/value_errors.h"

namespace Ostrello {

using Serialization::Serialize;

void DynamicValue::Describe(Engine::TypeBuilder<DynamicValue>& type) {
    type.Field("storedType", &DynamicValue::storedType)
        .Field("storedValue", &DynamicValue::storedValue)
        .Field("storedObjectValue", &DynamicValue::storedObjectValue)
        .Form("bool", &DynamicValue::SetFromContent<bool>)
        .Form("int", &DynamicValue::SetFromContent<int>)
        .Form("float", &DynamicValue::SetFromContent<float>)
        .Form("string", &DynamicValue::SetFromContent<std::string>)
        .Form("Vector2", &DynamicValue::SetFromContent<Engine::Vector2>)
        .Form("Vector3", &DynamicValue::SetFromContent<Engine::Vector3>)
        .Form("Vector4", &DynamicValue::SetFromContent<Engine::Vector4>)
        .Form("Quaternion", &DynamicValue::SetFromContent<Engine::Quaternion>)
        .Form("Color", &DynamicValue::SetFromContent<Engine::Color>)
        .Form("AnimationCurve", &DynamicValue::SetFromContent<Engine::AnimationCurve>)
        .Form("KeyField", &DynamicValue::SetKeyID)
        .Form("Sprite", &DynamicValue::SetFromContent<Engine::Ref<Engine::Sprite>>)
        .Form("Transform", &DynamicValue::SetFromContent<Engine::Ref<Engine::Transform>>)
        .Form("SceneObject", &DynamicValue::SetFromContent<Engine::Ref<Engine::SceneObject>>)
        .Form("Object", &DynamicValue::SetFromContent<Engine::Ref<Engine::Object>>);
}

void DynamicValueData::Describe(Engine::TypeBuilder<DynamicValueData>& type) {
    type.Field("key", &DynamicValueData::key).Field("dynamicValue", &DynamicValueData::dynamicValue);
}

DynamicValue DynamicValue::Construct(const std::any& value) {
    DynamicValue made;
    if (!Boxed::IsNone(value)) {
        const RuntimeType type = RuntimeType::OfValue(value);
        // Checked here because Assign accepts any type. None skips the check, as it has no type to
        // look up.
        if (!IsTypeSupported(type))
            throw UnsupportedTypeError("Object of type " + type.Name() + " is not supported by DynamicValue");
    }
    made.Assign(value);
    return made;
}

// The field is stored as a plain value, not as the key object, so the key need not exist yet when
// content is loaded.
void DynamicValue::SetKeyID(const int& keyID) { SetValue(KeyField{"", "", keyID}); }

RuntimeType DynamicValue::ValueSetType() const {
    if (storedType.empty()) return RuntimeType::Of<bool>();
    return RuntimeType::Find(storedType).value_or(RuntimeType::Of<bool>());
}

std::any DynamicValue::Decode() const {
    const RuntimeType type = ValueSetType();
    // The type decides which stored field counts. Assign leaves the other one untouched, so after
    // a number is replaced by an object, storedValue still holds the number's text and must not be
    // read.
    if (type.IsObject()) return Boxed::Object(storedObjectValue.Get());
    if (storedValue.empty()) return GetDefault(type);
    return Serialize::DeserializeObject(storedValue, type.CppType());
}

std::any DynamicValue::DecodedValue() const {
    // The cache is refilled when it is none or its type differs from the stored one, as after
    // storedType goes from "int" to "float". New text under the same type is not noticed, so
    // change values through SetValue.
    if (Boxed::IsNone(value_) || !(RuntimeType::OfValue(value_) == ValueSetType())) value_ = Decode();
    // A reference to a destroyed object becomes a truly empty std::any, so callers can also test
    // has_value.
    if (Boxed::IsNone(value_)) return {};
    return value_;
}

std::any DynamicValue::Resolve(const std::any& value) {
    // A field whose key is null comes back as none.
    if (const auto* field = std::any_cast<KeyField>(&value)) return Boxed::Object(field->GetKey());
    return value;
}

void DynamicValue::Assign(const std::any& value) {
    value_ = value;
    if (Boxed::IsNone(value)) {
        storedObjectValue.Reset();
        // None is stored under the object type, because an empty type name would read back as a
        // boolean.
        storedType = RuntimeType::Of<Engine::Object>().Name();
    } else if (Engine::Object* object = Boxed::ObjectOf(value)) {
        storedObjectValue = object;
        // This is the object's actual class, not the Object type of the handle that carries it.
        storedType = RuntimeType::OfValue(value).Name();
    } else {
        storedValue = Serialize::SerializeObject(value);
        storedType = RuntimeType::OfValue(value).Name();
    }
}

std::vector<RuntimeType> DynamicValue::SupportedTypes() {
    return {RuntimeType::Of<bool>(),
            RuntimeType::Of<std::int32_t>(),
            RuntimeType::Of<float>(),
            RuntimeType::Of<std::string>(),
            RuntimeType::Of<Engine::Vector2>(),
            RuntimeType::Of<Engine::Vector3>(),
            RuntimeType::Of<Engine::Vector4>(),
            RuntimeType::Of<Engine::Quaternion>(),
            RuntimeType::Of<Engine::Color>(),
            RuntimeType::Of<Engine::AnimationCurve>(),
            RuntimeType::Of<Engine::Sprite>(),
            RuntimeType::Of<Engine::Transform>(),
            RuntimeType::Of<Engine::SceneObject>(),
            RuntimeType::Of<Engine::Object>(),
            RuntimeType::Of<KeyField>()};
}

bool DynamicValue::IsTypeSupported(const RuntimeType& type) {
    const std::vector<RuntimeType> supported = SupportedTypes();
    // Plain types must match exactly: a double is refused although float is in the list. Object
    // classes pass through the Object entry.
    return std::any_of(supported.begin(), supported.end(),
                       [&](const RuntimeType& each) { return type.IsA(each); });
}

std::any DynamicValue::GetDefault(const RuntimeType& type) {
    if (type == RuntimeType::Of<std::string>()) return std::string();
    try {
        return type.MakeDefault();
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error("{}", error.what());
        return false;
    }
}

bool DynamicValue::Compare(const std::any& check, ComparisonMode mode) const {
    if (!Boxed::IsNone(check)) {
        const RuntimeType type = RuntimeType::OfValue(check);
        // An unsupported check throws in every mode, before the stored value is decoded.
        if (!IsTypeSupported(type))
            throw UnsupportedTypeError("Object of type " + type.Name() +
                                       " is not a number type or is not supported");
    }
    // Value resolves a KeyField, so the check is compared with the key object and not with the
    // field.
    const std::any value = Value();
    // None has no order, so GreaterThan and LessThan answer as Equal does here: true only when the
    // stored value is none too.
    if (Boxed::IsNone(check))
        return mode == ComparisonMode::NotEqual ? !Boxed::IsNone(value) : Boxed::IsNone(value);
    return ExtensionMethods::Compare(value, check, mode);
}

}  // namespace Ostrello

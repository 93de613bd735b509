#pragma once

#include <any>
#include <string>
#include <vector>

#include "base/animation_curve.h"
#include "base/color.h"
#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/object/type_builder.h"
#include "foundation/values/boxed.h"
#include "foundation/values/comparison.h"
#include "foundation/values/runtime_type.h"

namespace Engine {
class SceneObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Ostrello {

/// A field whose type designers choose per instance: one of the supported types, stored as the
/// type's name and either the serializer's text of the value or a reference to an asset or scene
/// object. The value is decoded on first read and kept.
class DynamicValue {
public:
    static void Describe(Engine::TypeBuilder<DynamicValue>& type);

    DynamicValue() = default;
    /// Holds `value`; `UnsupportedTypeError` when its type is not supported. None holds none.
    template <class V>
    explicit DynamicValue(const V& value) : DynamicValue(Construct(Boxed::Box(value))) {}

    /// The decoded value: none, a plain value, an object, or for a `KeyField` the key it names
    /// (looked up again on each read).
    std::any Value() const { return Resolve(DecodedValue()); }
    /// The decoded value as stored, a `KeyField` left as it is: for lookups that resolve it when
    /// they are read, after the key has been registered.
    std::any DecodedValue() const;
    /// `value`, with a `KeyField` replaced by the key it names.
    static std::any Resolve(const std::any& value);
    /// Stores the value at once (its type is not checked): a plain value as text, an object by
    /// reference, none as an empty reference.
    template <class V>
    void SetValue(const V& value) {
        Assign(Boxed::Box(value));
    }
    /// Boolean when `storedType` is empty or names no known type.
    RuntimeType ValueSetType() const;

    /// The supported types, in their order, as a new list.
    static std::vector<RuntimeType> SupportedTypes();
    /// Equal to a supported type or derived from one: every object class is.
    static bool IsTypeSupported(const RuntimeType& type);
    /// What an empty stored text decodes to: the empty text for text, else the type's parameterless
    /// default; false (with the error logged) for a type that has none.
    static std::any GetDefault(const RuntimeType& type);

    /// The stored value compared with `check` (the stored value first): a missing check is `Equal`
    /// to none only, and `NotEqual` to everything else.
    bool Compare(const std::any& check, ComparisonMode mode) const;

    std::string storedType;
    std::string storedValue;
    Engine::Ref<Engine::Object> storedObjectValue;

private:
    static DynamicValue Construct(const std::any& value);
    void Assign(const std::any& value);
    std::any Decode() const;
    // Content writes a value as `{int: 3}`, `{Color: "#FF8000"}`, `{Object: assets/...}`...
    template <class V>
    void SetFromContent(const V& value) {
        SetValue(value);
    }
    void SetKeyID(const int& keyID);

    mutable std::any value_;  // the cache, filled by the first read
};

/// A data row of entities and data dictionaries: a text key and its value.
struct DynamicValueData {
    static void Describe(Engine::TypeBuilder<DynamicValueData>& type);

    DynamicValueData() = default;
    template <class V>
    DynamicValueData(std::string rowKey, const V& value) : key(std::move(rowKey)), dynamicValue(value) {}

    std::string key;
    DynamicValue dynamicValue;
};

}  // namespace Ostrello

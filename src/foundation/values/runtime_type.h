#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/object/object.h"

namespace Engine {
class TypeInfo;
}  // namespace Engine

namespace Ostrello {

/// The type of a value that travels untyped (as `std::any`): one of the plain value types that
/// content and stored values use, the common base of assets and scene objects, or a described
/// object class. Its name is stable, so content and stored data may name it.
class RuntimeType {
public:
    /// No type, as that of none.
    RuntimeType() = default;

    /// A plain value type (bool, int, float, text, vectors...), `Engine::Object` for the common
    /// base, or a described object class.
    template <class T>
    static RuntimeType Of() {
        return OfCpp(typeid(T));
    }
    static RuntimeType Of(const Engine::TypeInfo& objectClass) { return RuntimeType(objectClass); }
    /// The exact type of a value: for an object its most derived described class; none for none.
    static RuntimeType OfValue(const std::any& value);
    /// The type of this name, as `Name` gives it.
    static std::optional<RuntimeType> Find(std::string_view name);

    bool IsNone() const { return type_ == typeid(void); }
    /// An asset, scene object or component type.
    bool IsObject() const { return objectClass_ || type_ == typeid(Engine::Object); }
    const Engine::TypeInfo* ObjectClass() const { return objectClass_; }
    /// The C++ type: the value type, or the object class's.
    std::type_index CppType() const { return type_; }
    std::string Name() const;

    /// The same type, or an object class derived from `other`.
    bool IsA(const RuntimeType& other) const;
    /// Whether `value` is of this type or of one derived from it; none is of no type.
    bool IsInstance(const std::any& value) const;
    /// A value made by the type's parameterless constructor; none for object types. Throws
    /// `std::invalid_argument` for a type that cannot be made so.
    std::any MakeDefault() const;

    friend bool operator==(const RuntimeType& a, const RuntimeType& b) {
        return a.type_ == b.type_ && a.objectClass_ == b.objectClass_;
    }

private:
    explicit RuntimeType(std::type_index type) : type_(type) {}
    explicit RuntimeType(const Engine::TypeInfo& objectClass);
    static RuntimeType OfCpp(std::type_index type);

    std::type_index type_ = typeid(void);
    const Engine::TypeInfo* objectClass_ = nullptr;
};

/// Equality of two untyped values by their type's value equality: texts by content, vectors and
/// colours by exact components, objects by identity. Values of different types, and of types
/// without a known equality, are unequal; none equals none.
bool ValueEquals(const std::any& a, const std::any& b);
/// A short text of a value for messages: numbers and text as they are, an object by its name.
std::string ValueText(const std::any& value);

}  // namespace Ostrello

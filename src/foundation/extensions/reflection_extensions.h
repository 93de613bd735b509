#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/object/type_info.h"
#include "engine/object/type_registry.h"

namespace Ostrello {

/// One member of a described class as the reflection helpers hand it out: a stored field, a
/// property (read and written through operations) or a bindable operation.
struct MemberInfo {
    enum class Kind : std::uint8_t { Field, Property, Method };

    static MemberInfo Of(const Engine::FieldInfo& field);
    static MemberInfo Of(const Engine::MethodInfo& method);
    const std::string& Name() const;

    Kind kind = Kind::Field;
    const Engine::FieldInfo* field = nullptr;    // a field or a property
    const Engine::MethodInfo* method = nullptr;  // an operation
};

// Reading a class's members from its one description, the same that content, copies and calls by
// name use, so that tools and code can walk any described class.
namespace ExtensionMethods {

using FieldList = std::vector<const Engine::FieldInfo*>;
using MethodList = std::vector<const Engine::MethodInfo*>;

/// `list` followed by the stored fields of `type`, then, when `inherited`, those of each base in
/// turn up to the root.
FieldList GetAllFields(const Engine::TypeInfo& type, bool inherited, FieldList list = {});
/// `list` followed by the properties of `type` and of every base up to the root, most derived
/// first, leaving out those that cannot be read (`requireRead`) or written (`requireWrite`).
FieldList GetAllProperties(const Engine::TypeInfo& type, bool requireRead, bool requireWrite,
                           FieldList list = {});
/// `list` followed by the bindable operations of `type` and of every base, most derived first.
MethodList GetAllPublicMethods(const Engine::TypeInfo& type, MethodList list = {});
/// Every field, inherited ones included, then every property that can be read and written.
std::vector<MemberInfo> GetAllMembers(const Engine::TypeInfo& type);

/// The member's value on `object`, untyped (a reference as a weak object handle); an operation
/// has none (`NotImplementedError`).
std::any GetValue(const MemberInfo& member, const Engine::Object& object);
/// Sets the member on `object`; a value of another type is an `InvalidConversionError`, an
/// operation a `NotImplementedError`.
void SetValue(const MemberInfo& member, Engine::Object& object, const std::any& value);

/// Copies every field that `GetAllFields` lists for `type` (inherited ones included).
void CopyFields(const Engine::TypeInfo& type, Engine::Object& destination, const Engine::Object& source);

/// Copies the value of every field of T, inherited ones included, from `source` into
/// `destination`; properties and what is not described stay as they were.
template <class T>
T& CopyComponent(T& destination, const T& source) {
    CopyFields(Engine::TypeRegistry::Of<T>(), destination, source);
    return destination;
}

/// The field's first annotation of kind A, or none.
template <class A>
const A* GetAttribute(const Engine::FieldInfo& field) {
    for (const std::any& annotation : field.annotations)
        if (const A* found = std::any_cast<A>(&annotation)) return found;
    return nullptr;
}

}  // namespace ExtensionMethods
}  // namespace Ostrello

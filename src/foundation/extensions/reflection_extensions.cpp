/*
 * Walks a class description from the most derived level along its `base` links and hands out
 * pointers into it, so the description must outlive the results. A description entry with an
 * `address` accessor counts as a stored field, one without as a property. Reading and writing
 * first pass through `FieldOrProperty`, which rejects operations, and then reach the object
 * through the untyped pointer from `SelfOf`.
 */
#include "foundation/extensions/reflection_extensions.h"

#include "engine/object/temporary_value.h"
#include "foundation/values/runtime_type.h"
#include "foundation/values/value_errors.h"

namespace Ostrello {

MemberInfo MemberInfo::Of(const Engine::FieldInfo& field) {
    return {field.address ? Kind::Field : Kind::Property, &field, nullptr};
}

MemberInfo MemberInfo::Of(const Engine::MethodInfo& method) { return {Kind::Method, nullptr, &method}; }

// Needs one of the two pointers to be set, as both `Of` functions do; a default-constructed member
// has neither.
const std::string& MemberInfo::Name() const { return method ? method->name : field->name; }

namespace ExtensionMethods {
namespace {

// The accessors take an object's own `Object*` as their `self`.
void* SelfOf(const Engine::Object& object) {
    // The reference is already an `Object`, so the untyped pointer holds the address of that base
    // part, which may differ from the address of the derived object.
    return static_cast<void*>(const_cast<Engine::Object*>(&object));  // NOLINT: read only where const
}

const Engine::FieldInfo& FieldOrProperty(const MemberInfo& member) {
    if (member.kind == MemberInfo::Kind::Method)
        throw NotImplementedError("The operation " + member.Name() + " has no value");
    return *member.field;
}

}  // namespace

// `list` is taken by value and returned, so calls can be chained to gather several types into one
// list. Nothing is filtered for duplicates.
FieldList GetAllFields(const Engine::TypeInfo& type, bool inherited, FieldList list) {
    // Without `inherited` the next level is null, which ends the walk after `type` itself.
    for (const Engine::TypeInfo* level = &type; level; level = inherited ? level->base : nullptr)
        for (const Engine::FieldInfo& field : level->fields)
            if (field.address) list.push_back(&field);
    return list;
}

FieldList GetAllProperties(const Engine::TypeInfo& type, bool requireRead, bool requireWrite,
                           FieldList list) {
    for (const Engine::TypeInfo* level = &type; level; level = level->base)
        for (const Engine::FieldInfo& field : level->fields) {
            if (field.address) continue;
            if ((requireRead && !field.read) || (requireWrite && !field.write)) continue;
            list.push_back(&field);
        }
    return list;
}

MethodList GetAllPublicMethods(const Engine::TypeInfo& type, MethodList list) {
    for (const Engine::TypeInfo* level = &type; level; level = level->base)
        for (const Engine::MethodInfo& method : level->methods) list.push_back(&method);
    return list;
}

std::vector<MemberInfo> GetAllMembers(const Engine::TypeInfo& type) {
    std::vector<MemberInfo> members;
    for (const Engine::FieldInfo* field : GetAllFields(type, true)) members.push_back(MemberInfo::Of(*field));
    // Requiring both directions keeps each listed property usable with `GetValue` as well as
    // `SetValue`.
    for (const Engine::FieldInfo* property : GetAllProperties(type, true, true))
        members.push_back(MemberInfo::Of(*property));
    return members;
}

std::any GetValue(const MemberInfo& member, const Engine::Object& object) {
    const Engine::FieldInfo& field = FieldOrProperty(member);
    // A stored field is converted straight from its place in the object. A property has no such
    // place, so its read operation fills a temporary of the field's type first.
    if (field.address) return field.type->toAny(field.Address(SelfOf(object)));
    Engine::TemporaryValue value(*field.type);
    field.Read(SelfOf(object), value.Address());
    return field.type->toAny(value.Address());
}

void SetValue(const MemberInfo& member, Engine::Object& object, const std::any& value) {
    const Engine::FieldInfo& field = FieldOrProperty(member);
    // The conversion goes into a temporary, so a value of the wrong type throws before the object
    // is touched.
    Engine::TemporaryValue converted(*field.type);
    if (!field.type->fromAny(converted.Address(), value))
        throw InvalidConversionError("Cannot set " + field.name + " of type " + field.type->name +
                                     " to a value of type " + RuntimeType::OfValue(value).Name());
    field.Write(SelfOf(object), converted.Address());
}

// Both objects must be of `type` or derived from it, because its accessors are applied to each
// without a check. Properties are left out, so no property write operation is called here.
void CopyFields(const Engine::TypeInfo& type, Engine::Object& destination, const Engine::Object& source) {
    for (const Engine::FieldInfo* field : GetAllFields(type, true))
        field->type->copy(field->Address(SelfOf(destination)), field->Address(SelfOf(source)));
}

}  // namespace ExtensionMethods
}  // namespace Ostrello

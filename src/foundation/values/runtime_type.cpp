/*
 * Gives names, defaults, equality and text to values held in std::any. Plain types are described
 * by one fixed table, while object classes come from the engine's TypeRegistry, and Engine::Object
 * itself is handled apart from both. RuntimeType joins these sources: a value or C++ type becomes
 * a RuntimeType, Name turns it into text, and Find turns that text back. The free functions at the
 * end use the same table to compare and print values.
 */
#include "foundation/values/runtime_type.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "base/animation_curve.h"
#include "base/color.h"
#include "base/maths.h"
#include "engine/object/type_registry.h"
#include "foundation/keys/key_field.h"
#include "foundation/values/boxed.h"

namespace Ostrello {
namespace {

// A plain value type that untyped values may hold: its stable name, how to make its default and
// how two of its values compare.
struct ValueEntry {
    std::string_view name;
    std::type_index type;
    std::any (*makeDefault)();
    bool (*equals)(const std::any& a, const std::any& b);
};

// V needs a default constructor and ==. The comparison dereferences both casts unchecked, so both
// values must hold exactly a V; ValueEquals makes sure of that first.
template <class V>
ValueEntry Entry(std::string_view name) {
    return {
        name, typeid(V), [] { return std::any(V()); },
        [](const std::any& a, const std::any& b) { return *std::any_cast<V>(&a) == *std::any_cast<V>(&b); }};
}

// The numbers of every width keep their names, so that a value of any of them can be named.
const std::array<ValueEntry, 22>& Values() {
    // DynamicValue stores these names and looks them up again with Find, so a renamed entry would
    // make values stored under the old name read as booleans.
    static const std::array<ValueEntry, 22> values{
        Entry<bool>("bool"),
        Entry<std::int32_t>("int"),
        Entry<float>("float"),
        Entry<std::string>("string"),
        Entry<Engine::Vector2>("Vector2"),
        Entry<Engine::Vector3>("Vector3"),
        Entry<Engine::Vector4>("Vector4"),
        Entry<Engine::Quaternion>("Quaternion"),
        Entry<Engine::Color>("Color"),
        Entry<Engine::AnimationCurve>("AnimationCurve"),
        Entry<KeyField>("KeyField"),
        Entry<Engine::Vector2Int>("Vector2Int"),
        Entry<Engine::Vector3Int>("Vector3Int"),
        Entry<std::int8_t>("sbyte"),
        Entry<std::uint8_t>("byte"),
        Entry<std::int16_t>("short"),
        Entry<std::uint16_t>("ushort"),
        Entry<std::uint32_t>("uint"),
        Entry<std::int64_t>("long"),
        Entry<std::uint64_t>("ulong"),
        Entry<double>("double"),
        Entry<long double>("decimal"),
    };
    return values;
}

// Null for object classes and for plain types not in the table.
const ValueEntry* FindEntry(std::type_index type) {
    for (const ValueEntry& entry : Values())
        if (entry.type == type) return &entry;
    return nullptr;
}

constexpr std::string_view ObjectName = "Object";

}  // namespace

// The TypeInfo is kept by address and must outlive this RuntimeType.
RuntimeType::RuntimeType(const Engine::TypeInfo& objectClass)
    : type_(objectClass.cppType), objectClass_(&objectClass) {}

RuntimeType RuntimeType::OfCpp(std::type_index type) {
    // The root class carries no TypeInfo; Name and IsA recognise it by its C++ type instead.
    if (type == typeid(Engine::Object)) return RuntimeType(type);
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
        info && info->kind == Engine::TypeInfo::Kind::Object)
        return RuntimeType(*info);
    return RuntimeType(type);
}

RuntimeType RuntimeType::OfValue(const std::any& value) {
    if (Boxed::IsNone(value)) return {};
    // Asks the object for its class, since the std::any itself only says that it holds a Ref to an
    // Object.
    if (Engine::Object* object = Boxed::ObjectOf(value)) return RuntimeType(object->GetType());
    return RuntimeType(value.type());
}

std::optional<RuntimeType> RuntimeType::Find(std::string_view name) {
    // Table names come first, so a registered class of the same name would not be found.
    for (const ValueEntry& entry : Values())
        if (entry.name == name) return RuntimeType(entry.type);
    if (name == ObjectName) return RuntimeType(typeid(Engine::Object));
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Find(name);
        info && info->kind == Engine::TypeInfo::Kind::Object)
        return RuntimeType(*info);
    return std::nullopt;
}

std::string RuntimeType::Name() const {
    if (objectClass_) return objectClass_->name;
    if (type_ == typeid(Engine::Object)) return std::string(ObjectName);
    if (const ValueEntry* entry = FindEntry(type_)) return std::string(entry->name);
    // Reached only when no earlier source has a name; a type outside the table falls through to
    // its C++ name.
    if (IsNone()) return "none";
    return Engine::Detail::Demangle(type_.name());
}

bool RuntimeType::IsA(const RuntimeType& other) const {
    if (*this == other) return true;
    // Object has no TypeInfo to walk up to, so descent from it is decided by being an object at
    // all. Plain types have no such relation: int is not a long.
    if (other.type_ == typeid(Engine::Object)) return IsObject();
    return objectClass_ && other.objectClass_ && objectClass_->IsA(*other.objectClass_);
}

bool RuntimeType::IsInstance(const std::any& value) const {
    return !Boxed::IsNone(value) && OfValue(value).IsA(*this);
}

std::any RuntimeType::MakeDefault() const {
    // The default of every object type is none; no object is created.
    if (IsObject()) return {};
    if (const ValueEntry* entry = FindEntry(type_)) return entry->makeDefault();
    throw std::invalid_argument("No parameterless constructor defined for type " + Name());
}

bool ValueEquals(const std::any& a, const std::any& b) {
    const bool noneA = Boxed::IsNone(a), noneB = Boxed::IsNone(b);
    // Two nones are equal, and a destroyed object counts as one.
    if (noneA || noneB) return noneA && noneB;
    // Objects are compared by identity, not content. A plain value in b gives null here and so is
    // unequal.
    if (Engine::Object* object = Boxed::ObjectOf(a)) return object == Boxed::ObjectOf(b);
    // There is no conversion between numbers: an int 1 and a float 1 are unequal.
    if (a.type() != b.type()) return false;
    const ValueEntry* entry = FindEntry(a.type());
    // Values of a type outside the table have no known comparison and are unequal, even to a copy
    // of themselves.
    return entry && entry->equals(a, b);
}

std::string ValueText(const std::any& value) {
    if (Boxed::IsNone(value)) return "none";
    if (Engine::Object* object = Boxed::ObjectOf(value)) return object->name;
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* number = std::any_cast<std::int32_t>(&value)) return std::to_string(*number);
    // Gives the shortest text that reads back as the same number: 0.1f prints as 0.1, where
    // std::to_string would give 0.100000.
    if (const auto* real = std::any_cast<float>(&value)) return fmt::format("{}", *real);
    // Other types show only their name, so a Vector2 prints as "Vector2" whatever its numbers.
    return RuntimeType::OfValue(value).Name();
}

}  // namespace Ostrello

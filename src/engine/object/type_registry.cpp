/*
 * Keeps the program's descriptions of classes, records and enumerations, and answers lookups in
 * them by C++ type or by name. The registration templates call Insert and fill in the description
 * it returns, but only when it is new. Loading and calls by name then search that description,
 * going from a class up through its bases. All of it shares one registry, built on first use.
 */
#include "engine/object/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

struct Registry {
    // Descriptions never move once made: fields and Refs point at them.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    // Borrows the descriptions that `byType` owns. The transparent comparison lets Find search by
    // string_view without building a string.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

namespace Detail {

// Turns "Engine::ParticleSystem" into "ParticleSystem". A template's name stays whole, because its
// last "::" may sit inside the arguments: cutting "Ref<Engine::Mesh>" there would leave "Mesh>". A
// name that cannot be demangled is used as it came.
std::string Demangle(const char* name) {
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && plain ? plain : name;
    std::free(plain);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
    // Content names classes without namespaces.
    if (auto template_ = result.find('<'); template_ == std::string::npos) {
        if (auto colon = result.rfind("::"); colon != std::string::npos) result = result.substr(colon + 2);
    }
    return result;
}

void ThrowNullReference(const char* typeName) {
    throw NullReference("an empty reference to " + Demangle(typeName) + " was used");
}

}  // namespace Detail

// For a type already present, the given name is ignored and `isNew` is false, which tells the
// caller not to describe it again.
TypeInfo* TypeRegistry::Insert(std::type_index type, std::string_view name, bool& isNew) {
    Registry& registry = GetRegistry();
    if (auto found = registry.byType.find(type); found != registry.byType.end()) {
        isNew = false;
        return found->second.get();
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(name);
    info->cppType = type;
    TypeInfo* result = info.get();
    // Checked before either table changes, so a clash of names leaves the registry as it was.
    if (registry.byName.contains(info->name))
        throw std::logic_error("two described classes are both named " + info->name);
    registry.byName.emplace(info->name, result);
    registry.byType.emplace(type, std::move(info));
    isNew = true;
    return result;
}

// The first registration of an enumeration stays; a later one is dropped, and AddEnum returns the
// stored one.
void TypeRegistry::InsertEnum(std::type_index type, EnumInfo info) {
    GetRegistry().enums.try_emplace(type, std::make_unique<EnumInfo>(std::move(info)));
}

// Add fetches the base's description through this, so a base must be registered before the classes
// derived from it.
const TypeInfo& TypeRegistry::Get(std::type_index type) {
    if (const TypeInfo* info = Find(type)) return *info;
    throw std::logic_error("the class " + Detail::Demangle(type.name()) + " is not registered");
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Registry& registry = GetRegistry();
    auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& registry = GetRegistry();
    auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
    Registry& registry = GetRegistry();
    auto found = registry.enums.find(type);
    return found == registry.enums.end() ? nullptr : found->second.get();
}

const TypeInfo* ValueType::Record() const { return TypeRegistry::Find(cppType); }

const EnumInfo* ValueType::Enum() const { return TypeRegistry::FindEnum(cppType); }

// Where several names share a number, the first listed wins. The result points into `values`.
const std::string* EnumInfo::NameOf(std::int64_t number) const {
    for (const auto& [valueName, value] : values)
        if (value == number) return &valueName;
    return nullptr;
}

// Leaves `number` untouched when the name is unknown.
bool EnumInfo::NumberOf(std::string_view valueName, std::int64_t& number) const {
    for (const auto& [candidate, value] : values) {
        if (candidate == valueName) {
            number = value;
            return true;
        }
    }
    return false;
}

// Comparing addresses is enough, since each type has one description. A class counts as itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base)
        if (type == &other) return true;
    return false;
}

// The class itself comes first, so its field hides a base's field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* type = this; type; type = type->base)
        for (const FieldInfo& field : type->fields)
            if (field.name == fieldName) return &field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* type = this; type; type = type->base)
        for (const MethodInfo& method : type->methods)
            if (method.name == methodName && method.Arity() < 2) return &method;
    return nullptr;
}

// Overloads with another count of arguments are passed over, so one described in a base is still
// found.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, int arity) const {
    for (const TypeInfo* type = this; type; type = type->base)
        for (const MethodInfo& method : type->methods)
            if (method.name == methodName && method.Arity() == arity) return &method;
    return nullptr;
}

const ContentForm* TypeInfo::FindForm(std::string_view formName) const {
    for (const ContentForm& form : forms)
        if (form.name == formName) return &form;
    return nullptr;
}

// `type_` is set after construction, so the object's constructor cannot rely on it.
std::unique_ptr<Object> TypeInfo::Create() const {
    if (!create) throw std::logic_error("the class " + name + " cannot be created: it is abstract");
    std::unique_ptr<Object> object = create();
    object->type_ = this;
    return object;
}

}  // namespace Engine

#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/object/type_info.h"

namespace Engine {

class Component;
template <class T>
class TypeBuilder;

namespace Detail {
// Reads which frame hooks T overrides: a hook named through a class derived from T has the type of
// the class that last declared it. Hooks are therefore protected or public, and such classes not final.
template <class T>
struct HookProbe : T {
    static constexpr std::uint8_t Mask();
};
std::string Demangle(const char* name);
}  // namespace Detail

/// Every described class and enumeration of the program. Each library's `Register...` function
/// fills it; adding the same class twice is harmless, so each run may register again.
class TypeRegistry {
public:
    /// Describes T, a class derived from Object, whose direct described base is `Base`.
    template <class T, class Base>
    static const TypeInfo& Add(std::string_view name = {});
    /// Describes a plain record (a struct with a static `Describe`).
    template <class T>
    static const TypeInfo& AddRecord(std::string_view name);
    template <class E>
    static const EnumInfo& AddEnum(std::string_view name,
                                   std::initializer_list<std::pair<const char*, E>> values);
    /// The same with names made at run time.
    template <class E>
    static const EnumInfo& AddEnum(std::string_view name,
                                   const std::vector<std::pair<std::string, E>>& values);

    /// The description of a registered class; throws for one never registered (a programming error).
    static const TypeInfo& Get(std::type_index type);
    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo* Find(std::string_view name);
    static const EnumInfo* FindEnum(std::type_index type);
    template <class T>
    static const TypeInfo& Of() {
        return Get(typeid(T));
    }

private:
    static TypeInfo* Insert(std::type_index type, std::string_view name, bool& isNew);
    static void InsertEnum(std::type_index type, EnumInfo info);
};

}  // namespace Engine

#include "engine/object/type_builder.h"

namespace Engine {

template <class T, class Base>
const TypeInfo& TypeRegistry::Add(std::string_view name) {
    static_assert(std::is_base_of_v<Object, T>, "only objects are added this way; records use AddRecord");
    static_assert(std::is_same_v<T, Base> || std::is_base_of_v<Base, T>, "Base must be a base of T");
    std::string typeName = name.empty() ? Detail::Demangle(typeid(T).name()) : std::string(name);
    bool isNew = false;
    TypeInfo* info = Insert(typeid(T), typeName, isNew);
    if (!isNew) return *info;
    info->kind = TypeInfo::Kind::Object;
    if constexpr (!std::is_same_v<T, Base>) info->base = &Get(typeid(Base));
    info->abstract = std::is_abstract_v<T>;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info->create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    } else {
        info->abstract = true;
    }
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
        info->hooks = Detail::HookProbe<T>::Mask();
    }
    if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
        // Only a class's own Describe counts, not one it inherits.
        if constexpr (std::is_same_v<decltype(&T::Describe), void (*)(TypeBuilder<T>&)>) {
            TypeBuilder<T> builder(*info);
            T::Describe(builder);
        }
    }
    return *info;
}

template <class T>
const TypeInfo& TypeRegistry::AddRecord(std::string_view name) {
    bool isNew = false;
    TypeInfo* info = Insert(typeid(T), name, isNew);
    if (!isNew) return *info;
    info->kind = TypeInfo::Kind::Record;
    info->recordValue = &ValueTypeOf<T>();
    TypeBuilder<T> builder(*info);
    T::Describe(builder);
    return *info;
}

template <class E>
const EnumInfo& TypeRegistry::AddEnum(std::string_view name,
                                      std::initializer_list<std::pair<const char*, E>> values) {
    EnumInfo info;
    info.name = std::string(name);
    for (const auto& [valueName, value] : values)
        info.values.emplace_back(valueName, static_cast<std::int64_t>(value));
    InsertEnum(typeid(E), std::move(info));
    return *FindEnum(typeid(E));
}

template <class E>
const EnumInfo& TypeRegistry::AddEnum(std::string_view name,
                                      const std::vector<std::pair<std::string, E>>& values) {
    EnumInfo info;
    info.name = std::string(name);
    for (const auto& [valueName, value] : values)
        info.values.emplace_back(valueName, static_cast<std::int64_t>(value));
    InsertEnum(typeid(E), std::move(info));
    return *FindEnum(typeid(E));
}

}  // namespace Engine

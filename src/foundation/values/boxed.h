#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/object/ref.h"

// How values of any type travel untyped, as `std::any`: none is an empty `std::any`, assets,
// scene objects and components are a weak `Engine::Ref<Engine::Object>` (so a destroyed object
// reads as none), and everything else is held by value with its exact type.
namespace Ostrello::Boxed {

namespace Detail {
template <class V>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Engine::Ref<T>> : std::true_type {};
}  // namespace Detail

/// The object held, when it is still alive; else null.
Engine::Object* ObjectOf(const std::any& value);
/// Empty, or an object that has been destroyed.
bool IsNone(const std::any& value);
/// An object, or none for null.
std::any Object(Engine::Object* object);

/// `value` boxed by the convention above: pointers and references to objects become weak
/// handles, text literals become text.
template <class V>
std::any Box(const V& value) {
    if constexpr (std::is_same_v<V, std::any>)
        return value;
    else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, const char*>)
        return std::string(value);
    else if constexpr (std::is_array_v<V>)
        return std::string(value);
    else if constexpr (std::is_pointer_v<V>)
        return value ? Object(Engine::Detail::AsObject(
                           const_cast<std::remove_const_t<std::remove_pointer_t<V>>*>(value)))
                     : std::any();
    else if constexpr (Detail::IsRef<V>::value)
        return Box(value.Get());
    else if constexpr (std::is_base_of_v<Engine::Object, V>)
        return Object(const_cast<V*>(&value));
    else
        return std::any(value);
}

/// `value` as a T when it holds one: for a pointer to an object class or interface, the live
/// object when it is one (none gives a null pointer); for `std::any`, the value itself; for any
/// other T, a value of exactly that type. Nothing when it holds something else.
template <class T>
std::optional<T> TryGet(const std::any& value) {
    if constexpr (std::is_same_v<T, std::any>) {
        return value;
    } else if constexpr (std::is_pointer_v<T>) {
        if (IsNone(value)) return T{nullptr};
        Engine::Object* object = ObjectOf(value);
        if (!object) return std::nullopt;
        if (T cast = dynamic_cast<T>(object)) return cast;
        return std::nullopt;
    } else {
        if (const T* held = std::any_cast<T>(&value)) return *held;
        return std::nullopt;
    }
}

}  // namespace Ostrello::Boxed

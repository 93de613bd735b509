/*
 * Tells none, live objects and plain values apart by casting the address of the std::any, which
 * gives null instead of throwing when another type is held.
 */
#include "foundation/values/boxed.h"

namespace Ostrello::Boxed {

Engine::Object* ObjectOf(const std::any& value) {
    const auto* ref = std::any_cast<Engine::Ref<Engine::Object>>(&value);
    return ref ? ref->Get() : nullptr;
}

bool IsNone(const std::any& value) {
    if (!value.has_value()) return true;
    const auto* ref = std::any_cast<Engine::Ref<Engine::Object>>(&value);
    return ref && !*ref;
}

std::any Object(Engine::Object* object) {
    if (!object) return {};
    return Engine::Ref<Engine::Object>(object);
}

}  // namespace Ostrello::Boxed

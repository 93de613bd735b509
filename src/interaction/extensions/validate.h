#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "engine/object/object.h"
#include "engine/object/type_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Ostrello::ExtensionMethods {

namespace Detail {
void LogCannotConvert(const Engine::Object& object, const std::string& typeName);
}

/// `object` as a T: the object itself when it is one, else its scene object's component that is
/// one (for a component or a scene object). None for no object; otherwise the conversion error is
/// logged and none is given.
template <class T>
T* Validate(Engine::Object* object) {
    if (!object) return nullptr;
    if (T* itself = dynamic_cast<T*>(object)) return itself;
    Engine::SceneObject* holder = dynamic_cast<Engine::SceneObject*>(object);
    if (auto* component = dynamic_cast<Engine::Component*>(object)) holder = &component->GetSceneObject();
    if (holder)
        if (T* found = holder->GetComponent<T>()) return found;
    Detail::LogCannotConvert(*object, Engine::Detail::Demangle(typeid(T).name()));
    return nullptr;
}

/// Each element resolved as above; the length is kept.
template <class T, class R>
std::vector<T*> Validate(const std::vector<R>& objects) {
    std::vector<T*> resolved;
    resolved.reserve(objects.size());
    for (const R& each : objects) resolved.push_back(Validate<T>(each.Get()));
    return resolved;
}

}  // namespace Ostrello::ExtensionMethods

#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

// Turning an object reference that designers assign into the interface or class that code needs.
namespace Ostrello::ExtensionMethods {

namespace Detail {
void LogCannotConvert(const Engine::Object& object, const std::type_info& type);
}

/// The object itself when it is a T; else the first T among the components of its scene object
/// (for a component or a scene object); else none.
template <class T>
T* GetAs(Engine::Object* object) {
    if (!object) return nullptr;
    if (T* self = dynamic_cast<T*>(object)) return self;
    if (auto* component = dynamic_cast<Engine::Component*>(object))
        return component->GetSceneObject().GetComponent<T>();
    if (auto* sceneObject = dynamic_cast<Engine::SceneObject*>(object)) return sceneObject->GetComponent<T>();
    return nullptr;
}

/// None for an empty or destroyed reference; else `GetAs<T>`, and when that finds nothing the
/// error "Cannot convert" + the object's name + " to " + T's full name, and none.
template <class T>
T* Validate(const Engine::Ref<Engine::Object>& reference) {
    Engine::Object* object = reference.Get();
    if (!object) return nullptr;
    T* found = GetAs<T>(object);
    if (!found) Detail::LogCannotConvert(*object, typeid(T));
    return found;
}

/// The same, clearing `slot` (the caller's stored reference) when the result is none.
template <class T>
T* Validate(const Engine::Ref<Engine::Object>& reference, Engine::Ref<Engine::Object>& slot) {
    T* found = Validate<T>(reference);
    if (!found) slot.Reset();
    return found;
}

/// Each element resolved in turn; failed ones stay none.
template <class T>
std::vector<T*> Validate(const std::vector<Engine::Ref<Engine::Object>>& references) {
    std::vector<T*> found;
    found.reserve(references.size());
    for (const auto& reference : references) found.push_back(Validate<T>(reference));
    return found;
}

/// True with the object as a T when it is one; else false and none.
template <class T, class U>
bool TryCast(U* object, T*& result) {
    result = dynamic_cast<T*>(object);
    return result != nullptr;
}

/// The first of the object's components, in order, that is a T.
template <class T>
T* GetInterface(const Engine::SceneObject& object) {
    return object.GetComponent<T>();
}

}  // namespace Ostrello::ExtensionMethods

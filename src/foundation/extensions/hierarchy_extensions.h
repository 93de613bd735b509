#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

// Operations on the hierarchy of scene objects and on the components they carry.
namespace Ostrello::ExtensionMethods {

/// The names from `from` down to `object`, joined by "/"; the walk stops below `from`'s parent
/// or at the top of the hierarchy.
std::string GetPath(const Engine::SceneObject& object, const Engine::SceneObject& from);
/// Direct children whose own active flag is on.
std::size_t GetActiveChildCount(const Engine::SceneObject& object);
/// The index-th (from 0) of those children, or none.
Engine::SceneObject* GetActiveChild(const Engine::SceneObject& object, std::size_t index);
/// The first object tagged `tag` in a depth-first walk of the active hierarchy, this one first.
Engine::SceneObject* FindChildWithTag(const Engine::Component& component, std::string_view tag);
/// Destroys every direct child: at the end of the frame while playing, at once otherwise.
void DestroyChildren(Engine::SceneObject& object);
/// The component's position among its object's components.
std::size_t GetIndex(const Engine::Component& component);

/// The T of each of the first `count` components, in order, skipping those without one.
template <class T>
std::vector<T*> GetComponents(const std::vector<Engine::Component*>& components, std::size_t count) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < count && i < components.size(); ++i)
        if (T* each = components[i]->GetComponent<T>()) found.push_back(each);
    return found;
}
/// The same found in reverse order of the scan, as arrays of components give them.
template <class T>
std::vector<T*> GetComponentsReversed(const std::vector<Engine::Component*>& components, std::size_t count) {
    std::vector<T*> found = GetComponents<T>(components, count);
    return {found.rbegin(), found.rend()};
}
/// The distinct T on each component's object or its nearest ancestor, in reverse order of discovery.
template <class T>
std::vector<T*> GetComponentInParents(const std::vector<Engine::Component*>& components, std::size_t count) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        T* each = components[i]->GetSceneObject().GetComponentInParent<T>();
        if (each && std::find(found.begin(), found.end(), each) == found.end()) found.push_back(each);
    }
    return {found.rbegin(), found.rend()};
}

}  // namespace Ostrello::ExtensionMethods

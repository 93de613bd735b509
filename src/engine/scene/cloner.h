#pragma once

#include <memory>
#include <unordered_map>

#include "base/maths.h"

namespace Engine {

class Object;
class SceneObject;
class Component;

/// Deep copies of scene object trees: every object and component with its described fields, and
/// references that point inside the copied tree remapped to the copies.
class Cloner {
public:
    /// A dormant copy of `original`, owned by the caller, with no hooks run.
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);

private:
    static std::unique_ptr<SceneObject> CopyObject(const SceneObject& original,
                                                   std::unordered_map<const Object*, Object*>& map);
};

/// A live copy of `original` under `parent` (or as a root of the active scene), keeping the
/// original's local placement; its creation hooks have run when this returns.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// A live copy placed at a world position and rotation.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);
/// Copies the component's object and returns the copy's matching component.
template <class T>
T& Instantiate(const T& component, SceneObject* parent = nullptr);

/// Destroys at the end of the frame (or after `delay` seconds of game time).
void Destroy(SceneObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);

}  // namespace Engine

#include "engine/scene/scene_object.h"

namespace Engine {
namespace Detail {
std::size_t ComponentIndex(const Component& component);
}
template <class T>
T& Instantiate(const T& component, SceneObject* parent) {
    std::size_t index = Detail::ComponentIndex(component);
    SceneObject& copy = Instantiate(component.GetSceneObject(), parent);
    return static_cast<T&>(*copy.Components()[index]);
}
}  // namespace Engine

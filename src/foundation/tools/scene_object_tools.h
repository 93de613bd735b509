#pragma once

#include "engine/content/asset.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Ostrello {

/// Scene-object operations for content to bind to inspector events. A missing target is a
/// logged failure of that call, except where noted.
class SceneObjectTools : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<SceneObjectTools>& type);

    /// The object survives the loading of other scenes.
    void SetAsPersistent(Engine::SceneObject* target);
    void DestroyObject(Engine::SceneObject* target);
    /// Nothing for a missing component.
    void DestroyComponent(Engine::Component* component);
    /// Destroys the top of the component's hierarchy; nothing for a missing component.
    void DestroyRootSceneObject(Engine::Component* component);
    /// Switches off the top of the component's hierarchy.
    void DisableRoot(Engine::Component* component);
    /// Switches the object on when its own flag is off, and off when it is on.
    void ToggleActive(Engine::SceneObject* target);
};

}  // namespace Ostrello

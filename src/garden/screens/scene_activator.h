#pragma once

#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "services/events/activator.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

/// A panel, shown and hidden by its events, whose root objects of another loaded scene show and
/// hide with it.
class SceneActivator : public Ostrello::Activator {
public:
    static void Describe(Engine::TypeBuilder<SceneActivator>& type);

    void ActivateObjects(bool active);

    std::string sceneName;  // a scene loaded before this panel's first frame
    std::vector<Engine::Ref<Engine::SceneObject>> sceneObjects;

protected:
    /// Takes the scene's root objects, hidden with the panel when it starts hidden.
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

/*
 * Switches the root objects of another scene on and off together with this panel. `OnStarted`
 * looks the scene up by name and collects references to its roots, which the scene goes on owning;
 * enabling and disabling then pass through `ActivateObjects`. Before that collection the list is
 * empty and both change nothing.
 */
#include "garden/screens/scene_activator.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

void SceneActivator::Describe(Engine::TypeBuilder<SceneActivator>& type) {
    type.Field("sceneName", &SceneActivator::sceneName)
        .Method("ActivateObjects", &SceneActivator::ActivateObjects);
}

void SceneActivator::OnStarted() {
    Activator::OnStarted();
    sceneObjects.clear();
    const Engine::Scene* scene = Engine::World::Current().FindScene(sceneName);
    if (!scene) {
        Engine::Log::Error("{}: no scene {} is loaded", GetSceneObject().Path(), sceneName);
        return;
    }
    for (const auto& root : scene->Roots()) sceneObjects.emplace_back(root.get());
    // A disabling during the base class's start would have met an empty list, so the roots are
    // hidden here.
    if (hideOnCreated) ActivateObjects(false);
}

void SceneActivator::OnEnabled() { ActivateObjects(true); }

void SceneActivator::OnDisabled() { ActivateObjects(false); }

void SceneActivator::ActivateObjects(bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : sceneObjects)
        if (object) object->SetActive(active);
}

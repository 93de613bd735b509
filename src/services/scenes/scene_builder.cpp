/*
 * Turns a component's lifecycle into calls on SceneControls: creation registers the builder,
 * destruction removes it, and creation, start and enabling each offer a moment for unloading and
 * loading. UnloadThenLoad compares that moment with the two configured methods, so a method set to
 * another moment does nothing.
 */
#include "services/scenes/scene_builder.h"

#include "engine/scene/world.h"
#include "services/scenes/scene_controls.h"

namespace Ostrello {
namespace {
bool Playing() { return Engine::World::Current().IsPlaying(); }
}  // namespace

void SceneBuilder::Describe(Engine::TypeBuilder<SceneBuilder>& type) {
    type.Field("sceneName", &SceneBuilder::sceneName)
        .Field("unloadMethod", &SceneBuilder::unloadMethod)
        .Field("loadMethod", &SceneBuilder::loadMethod)
        .Field("keepAcrossLoads", &SceneBuilder::keepAcrossLoads)
        .Field("additiveScenes", &SceneBuilder::additiveScenes)
        .Method("Unload", &SceneBuilder::Unload)
        .Method("Load", &SceneBuilder::Load)
        .Method("AddNewScene", &SceneBuilder::AddNewScene);
}

void SceneBuilder::OnCreated() {
    Component::OnCreated();
    if (!Playing()) return;
    SceneControls::RegisterScene(*this);
    Engine::World& world = Engine::World::Current();
    if (keepAcrossLoads) {
        if (Engine::Scene* scene = world.FindScene(sceneName)) {
            // The root pointers are copied first, so the loop does not walk the scene's own list
            // while KeepAcrossLoads may be changing it.
            std::vector<Engine::SceneObject*> roots;
            for (const auto& root : scene->Roots()) roots.push_back(root.get());
            for (Engine::SceneObject* root : roots) world.KeepAcrossLoads(*root);
        }
    }
    UnloadThenLoad(InitializeMethod::Created);
}

void SceneBuilder::OnStarted() {
    Component::OnStarted();
    if (Playing()) UnloadThenLoad(InitializeMethod::Started);
}

void SceneBuilder::OnEnabled() {
    Component::OnEnabled();
    if (Playing()) UnloadThenLoad(InitializeMethod::Enabled);
}

void SceneBuilder::OnDestroyed() {
    Component::OnDestroyed();
    if (Playing()) SceneControls::DeregisterScene(*this);
}

void SceneBuilder::UnloadThenLoad(InitializeMethod moment) const {
    // When both methods name the same moment, unwanted scenes go before the additive ones are
    // requested.
    if (unloadMethod == moment) SceneControls::Unload(*this);
    if (loadMethod == moment) SceneControls::Load(*this);
}

void SceneBuilder::Unload() {
    if (Playing()) Engine::World::Current().UnloadScene(sceneName);
}

void SceneBuilder::Load() {
    if (Playing()) SceneControls::Load(*this);
}

void SceneBuilder::AddNewScene(const SceneField& scene) {
    if (!Playing()) return;
    // Listing the scene also makes a later SceneControls::Unload for this builder treat it as
    // belonging and leave it loaded.
    additiveScenes.push_back(scene);
    Engine::World::Current().LoadScene(scene.sceneName, Engine::LoadSceneMode::Additive);
}

}  // namespace Ostrello

/*
 * Matches the names in a filter against the loaded scenes and lets the result decide whether the
 * object stays. Creation subscribes, start applies the filter for the first time, and each later
 * registration notice applies it again until destruction unsubscribes.
 */
#include "services/scenes/scene_filter.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "services/scenes/scene_controls.h"

namespace Ostrello {

void SceneFilter::Describe(Engine::TypeBuilder<SceneFilter>& type) {
    type.Field("filterPassAction", &SceneFilter::filterPassAction).Field("filter", &SceneFilter::filter);
}

void SceneFilter::OnCreated() {
    Component::OnCreated();
    // Kept while the object is inactive, so that a matching scene brings it back.
    SceneControls::onSceneRegistered().Subscribe(this, [this] { ApplyFilter(); });
}

void SceneFilter::OnStarted() {
    Component::OnStarted();
    ApplyFilter();
}

void SceneFilter::OnDestroyed() {
    Component::OnDestroyed();
    SceneControls::onSceneRegistered().Unsubscribe(this);
}

bool SceneFilter::CheckFilter() const {
    const std::vector<std::string> loaded = SceneControls::LoadedSceneNames();
    return std::ranges::any_of(filter, [&](const SceneField& scene) {
        // Names are compared exactly; one match is enough.
        return std::ranges::find(loaded, scene.sceneName) != loaded.end();
    });
}

void SceneFilter::ApplyFilter() {
    switch (filterPassAction) {
        case StateMethod::Disable:
            // Reversible: a later match activates the object again, whereas Destroy below is final
            // and does nothing on a match.
            GetSceneObject().SetActive(CheckFilter());
            break;
        case StateMethod::Destroy:
            if (!CheckFilter()) Engine::World::Current().Destroy(GetSceneObject());
            break;
        case StateMethod::None:
            break;
    }
}

}  // namespace Ostrello

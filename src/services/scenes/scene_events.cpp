/*
 * Passes the scene notifications of SceneControls on to events bound on this component.
 * Subscriptions are keyed by the component, so the pointer given on creation must be the one
 * removed on destruction.
 */
#include "services/scenes/scene_events.h"

#include "services/scenes/scene_controls.h"

namespace Ostrello {

void SceneEvents::Describe(Engine::TypeBuilder<SceneEvents>& type) {
    type.Field("onSceneLoad", &SceneEvents::onSceneLoad)
        .Field("onSceneStart", &SceneEvents::onSceneStart)
        .Field("onSceneRestart", &SceneEvents::onSceneRestart)
        .Method("SceneLoad", &SceneEvents::SceneLoad)
        .Method("SceneStart", &SceneEvents::SceneStart)
        .Method("SceneRestart", &SceneEvents::SceneRestart);
}

void SceneEvents::OnCreated() {
    Component::OnCreated();
    SceneControls::onSceneLoad().Subscribe(this, [this] { SceneLoad(); });
    SceneControls::onSceneStart().Subscribe(this, [this] { SceneStart(); });
    SceneControls::onSceneRestart().Subscribe(this, [this] { SceneRestart(); });
    // The start or restart is raised here as well, straight from the recorded flag; a load is not
    // repeated.
    if (SceneControls::LastSceneRestarted())
        SceneRestart();
    else
        SceneStart();
}

void SceneEvents::OnDestroyed() {
    Component::OnDestroyed();
    SceneControls::onSceneLoad().Unsubscribe(this);
    SceneControls::onSceneStart().Unsubscribe(this);
    SceneControls::onSceneRestart().Unsubscribe(this);
}

}  // namespace Ostrello

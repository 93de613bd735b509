#pragma once

#include "engine/object/event.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Designer-bound events for the scene notifications: the start (or restart) once when the scene
/// is created, then every load, start and restart while it exists.
class SceneEvents : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneEvents>& type);

    void SceneLoad() { onSceneLoad.Invoke(); }
    void SceneStart() { onSceneStart.Invoke(); }
    void SceneRestart() { onSceneRestart.Invoke(); }

    Engine::Event<> onSceneLoad;
    Engine::Event<> onSceneStart;
    Engine::Event<> onSceneRestart;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace Ostrello

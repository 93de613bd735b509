#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/application/initializable.h"
#include "services/scenes/scene_field.h"

namespace Ostrello {

/// Names the scene it stands in and registers it while it lives; at the chosen moments it unloads
/// the scenes that do not belong with it and loads its additive scenes. Only while the game runs.
class SceneBuilder : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneBuilder>& type);

    const std::string& SceneName() const { return sceneName; }
    std::vector<SceneField>& AdditiveScenes() { return additiveScenes; }
    const std::vector<SceneField>& AdditiveScenes() const { return additiveScenes; }

    /// Unloads its own scene; the registry follows when this builder is destroyed.
    void Unload();
    void Load();
    /// Adds an additive scene and loads it now, whether or not it is registered.
    void AddNewScene(const SceneField& scene);

    std::string sceneName;
    InitializeMethod unloadMethod = InitializeMethod::None;
    InitializeMethod loadMethod = InitializeMethod::Created;
    bool keepAcrossLoads = false;
    std::vector<SceneField> additiveScenes;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void UnloadThenLoad(InitializeMethod moment) const;
};

}  // namespace Ostrello

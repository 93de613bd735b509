#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "garden/screens/level_listener.h"
#include "services/events/activator.h"

namespace Engine {
class Button;
class CanvasGroup;
class SceneObject;
class Text;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class Score;
}  // namespace Ostrello
class GrowOperation;

/// One level of the life-cycle row: done, current with its progress toward the next level, or
/// still to come and dimmed.
class TreeLifecycleStageDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TreeLifecycleStageDisplay>& type);

    /// Shows `op`: its icon and its number among the tree's levels.
    void Initialize(GrowOperation* op);
    void UpdateLevel();
    void OnEnergyChanged();

    Engine::Ref<Engine::SceneObject> activeGroup;
    Engine::Ref<Engine::SceneObject> progressGroup;
    Engine::Ref<Engine::CanvasGroup> iconGroup;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::UiImage> progressImage;
    Engine::Ref<Engine::UiImage> icon;
    Engine::Ref<Ostrello::Score> energyScore;
    float inactiveAlpha = 0.8f;
    Engine::Ref<GrowOperation> growOp;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowProgress(TreeData& tree);

    LevelListener level_;
};

/// The life-cycle panel of the played tree: its age, a stage for each of its levels, and the
/// button that buys the next level while the energy pays for it.
class TreeLifecycleDisplay : public Ostrello::Activator {
public:
    static void Describe(Engine::TypeBuilder<TreeLifecycleDisplay>& type);

    void UpdateLevel();
    /// The price of the next level on the button, or no button at the last level.
    void CheckEnergy();
    void OnEnergyChanged();
    /// Buys the selected plot's next level.
    void TriggerNextLevel();

    Engine::Ref<Engine::Text> ageDisplayText;
    Engine::Ref<Engine::Button> purchaseNextLevelButton;
    Engine::Ref<Engine::SceneObject> purchaseButtonSparkles;
    Engine::Ref<Engine::Text> nextLevelEnergyText;
    Engine::Ref<Ostrello::Score> energyScore;
    Engine::Ref<TreeLifecycleStageDisplay> stageTemplate;
    Engine::Ref<Engine::SceneObject> stagesLayout;

protected:
    /// Builds the row of stages anew for the tree selected now.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    LevelListener level_;
};

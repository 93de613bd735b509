#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/events/event_handler_basic.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine
class NutrientCombo;
class NutrientEntity;
class TreeUpgrade;

/// The tree screen's button of one nutrient: shown once the current tree has its root upgrade,
/// pressable while the tree has charges to spend, and each press is a tap of the nutrient that
/// also feeds the combo.
class NutrientButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NutrientButton>& type);

    /// One tap.
    void AddNutrient();
    /// Shown exactly when the current tree has unlocked the nutrient.
    void TryActivate(Engine::Object* value);
    /// Shows the button with its animation right after its root upgrade is bought.
    void CheckUnlocked(TreeUpgrade& upgrade);

    Engine::Ref<NutrientEntity> key;
    Engine::Ref<NutrientCombo> combo;
    Ostrello::EventHandlerBasic startGameEvent;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Animator> animator;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool Unlocked() const;
};

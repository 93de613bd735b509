#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Text;
class UiImage;
}  // namespace Engine
class NutrientCombo;
class NutrientEntity;
class TreeData;

/// The tap combo over the tree screen: its multiplier and how far it is toward the next, shown on
/// every tap and hidden half a second before the combo lapses.
class NutrientComboDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NutrientComboDisplay>& type);

    void UpdateInfo();
    void Hide();

    Engine::Ref<NutrientCombo> combo;
    Engine::Ref<Engine::Text> counterText;
    Engine::Ref<Engine::UiImage> counterFill;
    float hideTime = 0.5f;  // seconds before the combo's time-out
    Engine::Ref<Engine::Animator> animator;
    int currentMultiplier = 0;
    float currentPercent = 0;

protected:
    void OnCreated() override;
};

/// The object of the tap controls, put away for good once the current tree is complete.
class NutrientControls : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NutrientControls>& type);

    void CheckLevel();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Ref<TreeData> subscribed_;
    Engine::Signal<>::Id subscription_ = 0;
};

/// How often the current tree's nutrient was tapped, as a count and as a width that grows with the
/// nutrient's share of the taps.
class NutrientCounterDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NutrientCounterDisplay>& type);

    void Initialize();

    Engine::Ref<NutrientEntity> entity;
    Engine::Ref<Engine::Text> countText;
    float defaultSize = 80;
    float maxSize = 260;
};

/// The tallies of every nutrient, refreshed whenever they are shown.
class NutrientTalliesDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NutrientTalliesDisplay>& type);

    std::vector<Engine::Ref<NutrientCounterDisplay>> counterDisplays;

protected:
    void OnEnabled() override;
};

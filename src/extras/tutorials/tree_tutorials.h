#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "extras/tutorials/base_tutorial.h"
#include "services/events/event_handler_basic.h"

namespace Ostrello {
class GlobalEvent;
class PopupBuilder;
class Score;
class TutorialEvent;
}  // namespace Ostrello
class GameplayGift;
class NutrientUpgrade;
class TimeUpgrade;
class TreeUpgrade;

/// Introduces the water, fertilizer and love upgrades the first time each is selected: at once
/// when the upgrade screen is closed, else once the nutrient key is shown (on leaving the screen).
class NutrientTutorial : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NutrientTutorial>& type);

    /// Shows the first pending nutrient's key, or the empty key when none is pending.
    void CheckAndShowTutorial();

    std::string nutrientTutorialKey;
    std::string waterTutorialKey;
    std::string fertilizerTutorialKey;
    std::string loveTutorialKey;
    Engine::Ref<NutrientUpgrade> waterUpgrade;
    Engine::Ref<NutrientUpgrade> fertilizerUpgrade;
    Engine::Ref<NutrientUpgrade> loveUpgrade;

    Engine::Ref<Engine::SceneObject> upgradeScreenObject;
    bool showWaterTutorial = false;
    bool showFertilizerTutorial = false;
    bool showLoveTutorial = false;

protected:
    void OnStarted() override;

private:
    void OnUpgradeSelected(TreeUpgrade& upgrade);
    void OnShowTutorial(const std::string& key);
};

/// Shows its key the first time a quick upgrade is offered after the prerequisite is done.
class QuickUpgradeTutorial : public BaseTutorial {
public:
    static void Describe(Engine::TypeBuilder<QuickUpgradeTutorial>& type);

    Engine::Ref<BaseTutorial> prerequisiteTutorial;
    Ostrello::EventHandlerBasic onQuickUpgradeAvailableEvent;

protected:
    void OnStart() override;

private:
    void OnQuickUpgradeAvailable();
};

/// Plays its tutorial event once the energy covers the next level of the tree's time upgrade.
class TimeUpgradeTutorial : public BaseTutorial {
public:
    static void Describe(Engine::TypeBuilder<TimeUpgradeTutorial>& type);

    Engine::Ref<Ostrello::Score> energyScore;
    Engine::Ref<Ostrello::TutorialEvent> tutorialEvent;
    Engine::Ref<TimeUpgrade> timeUpgrade;

protected:
    void OnEnabled() override;
    void OnStart() override;

private:
    void OnEnergyChanged();
    std::uint32_t subscription_ = 0;
};

/// Shows its popup once when a tree of a garden plot reaches its last level, and raises its event
/// at that moment, so that what the complete tree earns does not wait on the popup being read;
/// recycling the tree re-arms it for that plot.
class TreeCompleteTutorial : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TreeCompleteTutorial>& type);

    void OnTreeGrowthComplete();
    void OnTreeRecycle();

    Engine::Ref<Ostrello::PopupBuilder> treeCompleteTutorialPopup;
    Engine::Ref<Ostrello::GlobalEvent> treeCompletedEvent;  // may be none
    std::string tutorialPrefsKey;

private:
    /// The flag's key for the selected plot; empty without one.
    std::string PlotKey() const;
};

/// Brings the gift flower in once the energy reaches `giftFlowerEnergyRequired`, plays the life
/// cycle's event once the energy covers the next growth, and greets the first growth.
class FirstGrowthTutorial : public BaseTutorial {
public:
    static void Describe(Engine::TypeBuilder<FirstGrowthTutorial>& type);

    Engine::Ref<Ostrello::Score> energyScore;
    int giftFlowerEnergyRequired = 10;
    Engine::Ref<Ostrello::TutorialEvent> giftFlowerTutorialEvent;
    Engine::Ref<Ostrello::TutorialEvent> lifeCycleTutorialEvent;
    Engine::Ref<Ostrello::PopupBuilder> firstGrowthPopup;
    Engine::Ref<GameplayGift> giftFlower;

protected:
    void OnStart() override;
    void OnTutorialDisabled() override;
    void ResumeTutorial() override;

private:
    void OnGiftFlowerEnergy();
    void OnLifeCycleEnergy();
    void HideGiftFlower();
    std::uint32_t giftSubscription_ = 0;
    std::uint32_t lifeCycleSubscription_ = 0;
};

/// Plays its event (the planting chain) when resumed.
class FirstSeedPlantingTutorial : public BaseTutorial {
public:
    static void Describe(Engine::TypeBuilder<FirstSeedPlantingTutorial>& type);

    Engine::Ref<Ostrello::TutorialEvent> tutorialEvent;

protected:
    void ResumeTutorial() override;
};

#pragma once

#include <cstdint>
#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"
#include "extras/tutorials/base_tutorial.h"
#include "services/events/event_handler_basic.h"

namespace Ostrello {
class GlobalEvent;
class PopupBuilder;
class Score;
class TutorialEvent;
}  // namespace Ostrello
class QuickUpgradeDisplay;
class TimeOfDay;
class TreeUpgrade;

/// Teaches the upgrade graph: buy the tannins, see the light nutrient flow into them, open a
/// node's info. The quick-upgrade shortcut stays hidden until this scenario is done.
class UpgradeScreenTutorial : public BaseTutorial {
public:
    static void Describe(Engine::TypeBuilder<UpgradeScreenTutorial>& type);

    Engine::Ref<BaseTutorial> prerequisiteTutorial;
    Engine::Ref<Ostrello::PopupBuilder> upgradeScreenCompletePopup;
    Engine::Ref<Ostrello::PopupBuilder> tanninsPopup;
    Engine::Ref<Ostrello::PopupBuilder> nutrientsFlowPopup;
    Engine::Ref<Ostrello::PopupBuilder> nodeInfoPopup;
    Engine::Ref<Ostrello::Score> energyScore;
    int energyRequired = 20;
    Engine::Ref<Ostrello::TutorialEvent> tutorialEvent;
    std::string tanninsTutorialKey;
    std::string purchaseTanninsTutorialKey;
    std::string nutrientsFlowTutorialKey;
    std::string nodeInfoTutorialKey;
    std::string exitUpgradeScreenTutorialKey;
    Engine::Ref<TreeUpgrade> tanninsUpgrade;
    Engine::Ref<TreeUpgrade> lightNutrientUpgrade;
    Ostrello::EventHandlerBasic onQuickUpgradeAvailableEvent;
    Ostrello::EventHandlerBasic onUpgradeNodeInfoDisplayHiddenEvent;
    Engine::Ref<QuickUpgradeDisplay> quickUpgradeDisplay;

protected:
    void OnStart() override;

private:
    void OnEnergyChanged();
    void OnShowTutorial(const std::string& key);
    void OnUpgradeNodeInfoDisplayHidden();
    void OnQuickUpgradeAvailable();
    static Engine::Task HideQuickUpgrade(Engine::Ref<UpgradeScreenTutorial> self);
    void AddTutorialButtonToObject(Engine::SceneObject& target, const std::string& tutorialKey,
                                   const std::string& nextTutorialKey, const std::string& seriesPrefsKey,
                                   const Engine::Ref<Ostrello::PopupBuilder>& popup, bool addButton);
    bool IsTanninsOrLight(const TreeUpgrade* upgrade) const;
    /// The played tree owns the tannins.
    bool TanninsOwned() const;
    /// The energy at which the scenario starts: `energyRequired`, or the tannins' price on the
    /// played tree when they are not bought yet and cost more.
    int EnergyToStart() const;

    std::uint32_t energySubscription_ = 0;
};

/// Leads from the first visiting animal to the photo camera, the shutter and the compendium.
class CompendiumTutorial : public BaseTutorial {
public:
    static void Describe(Engine::TypeBuilder<CompendiumTutorial>& type);

    Engine::Ref<Ostrello::TutorialEvent> animalVisitTutorialEvent;
    std::string compendiumButtonTutorialKey;
    std::string cameraButtonTutorialKey;
    std::string captureButtonTutorialKey;
    std::string closeCameraButtonTutorialKey;
    std::string compendiumAnimalTutorialKey;
    std::string compendiumScreenTutorialKey;
    Engine::Ref<Ostrello::PopupBuilder> compendiumAnimalPopup;
    Engine::Ref<Ostrello::PopupBuilder> compendiumCompletePopup;
    Engine::Ref<Ostrello::GlobalEvent> showTutorialEvent;
    Ostrello::EventHandlerBasic onExitCompendiumEvent;

protected:
    void OnStart() override;
    void ResumeTutorial() override;

private:
    void OnShowTutorial(const std::string& key);
    void OnAnimalCaptured();
    void OnExitCompendium();
    void RaiseShowTutorial(const std::string& key);
    void AddTutorialButtonToObject(Engine::SceneObject& target, const std::string& tutorialKey,
                                   const std::string& nextTutorialKey, const std::string& seriesPrefsKey,
                                   const Engine::Ref<Ostrello::PopupBuilder>& popup, bool addButton);

    std::uint32_t capturedSubscription_ = 0;
};

/// Introduces the garden once the tree is far enough grown: points at the home button, then
/// greets the garden.
class GardenTutorial : public BaseTutorial {
public:
    static void Describe(Engine::TypeBuilder<GardenTutorial>& type);

    /// Lets the time of day run again and marks the scenario done.
    void OnGardenTutorialComplete();

    int startTreeLevel = 10;
    std::string homeButtonTutorialKey;
    Engine::Ref<TimeOfDay> timeOfDay;
    Engine::Ref<Ostrello::PopupBuilder> gardenTutorialPopup;

protected:
    void OnStart() override;
    void ResumeTutorial() override;

private:
    void OnShowTutorial(const std::string& key);
};

/// Holds the time of day still until the garden tutorial is done, and starts the first game, or
/// introduces the garden when nothing grows yet.
class GardenIntroductionTutorial : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GardenIntroductionTutorial>& type);

    void SetTutorialTimeOfDay();
    void OnGameIntroComplete();

    std::string gardenTutorialPrefsKey;
    float setTimeOfDay = 0.5f;
    Engine::Ref<TimeOfDay> timeOfDay;
    Engine::Ref<Ostrello::PopupBuilder> gardenIntroductionPopup;
    Engine::Ref<Ostrello::GlobalEvent> startGameEvent;

private:
    Engine::Routine StartGame();
    void CheckTrees();
};

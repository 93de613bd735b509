/*
 * Reacts to changes in energy, upgrades and tree growth by playing tutorial events, showing popups
 * or passing keys to the guided tutorial manager. The one-off steps share a pattern: a callback
 * tests its condition, returns while it is not met, and drops its subscription before it plays the
 * step. What has been shown is remembered as integers in PersistentData, where 0 means not yet,
 * while nutrient introductions waiting for the upgrade screen live only in member flags. The tree
 * in play is read from the hub when needed, and a missing hub or tree makes the step do nothing.
 */
#include "extras/tutorials/tree_tutorials.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "extras/gifts/gameplay_gift.h"
#include "extras/onboarding/tutorial_event.h"
#include "extras/tutorials/guided_tutorial_manager.h"
#include "foundation/application/persistent_data.h"
#include "foundation/popups/popup_builder.h"
#include "garden/economy/end_upgrade.h"
#include "garden/economy/nutrient_upgrade.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/model/grow_operation.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"
#include "services/events/global_event.h"
#include "services/scoring/score.h"

namespace {

using Ostrello::PersistentData::GetInt;

void Play(const Engine::Ref<Ostrello::TutorialEvent>& event) {
    if (event) event->TryPlay();
}

void ShowPopup(const Engine::Ref<Ostrello::PopupBuilder>& popup) {
    if (popup) popup->Show();
}

// Null stands both for no hub and for a hub without a seed, so callers need a single test.
TreeData* CurrentSeed() {
    HubController* hub = HubController::Existing();
    return hub ? hub->CurrentSeed() : nullptr;
}

/// The first active scene object of that name, at any depth.
Engine::SceneObject* FindActiveObject(const std::string& name) {
    Engine::SceneObject* found = nullptr;
    Engine::World::Current().ForEachActiveObject([&](Engine::SceneObject& object) {
        if (object.name == name) found = &object;
        // Returning false ends the walk, so the first match is kept and not overwritten by a later
        // object of the same name.
        return !found;
    });
    return found;
}

}  // namespace

// ---- NutrientTutorial

void NutrientTutorial::Describe(Engine::TypeBuilder<NutrientTutorial>& type) {
    // The screen object and the three pending flags are left out because they are filled while the
    // game runs.
    type.Field("nutrientTutorialKey", &NutrientTutorial::nutrientTutorialKey)
        .Field("waterTutorialKey", &NutrientTutorial::waterTutorialKey)
        .Field("fertilizerTutorialKey", &NutrientTutorial::fertilizerTutorialKey)
        .Field("loveTutorialKey", &NutrientTutorial::loveTutorialKey)
        .Field("waterUpgrade", &NutrientTutorial::waterUpgrade)
        .Field("fertilizerUpgrade", &NutrientTutorial::fertilizerUpgrade)
        .Field("loveUpgrade", &NutrientTutorial::loveUpgrade)
        .Method("CheckAndShowTutorial", &NutrientTutorial::CheckAndShowTutorial);
}

void NutrientTutorial::OnStarted() {
    Component::OnStarted();
    // All three keys must be 1 to skip the setup; with one still open both subscriptions are
    // needed.
    if (GetInt(waterTutorialKey) == 1 && GetInt(fertilizerTutorialKey) == 1 && GetInt(loveTutorialKey) == 1)
        return;
    // Looked up once, among active objects only. The reference is kept, so later checks read
    // whether the screen is open at that moment.
    upgradeScreenObject = FindActiveObject("UpgradeScreen");
    // Both subscriptions end with this component.
    TreeUpgrade::onUpgradeSelected().Subscribe(this, &NutrientTutorial::OnUpgradeSelected);
    GuidedTutorialManager::onShowTutorial().Subscribe(
        this, [this](const std::string& key) { OnShowTutorial(key); });
}

// Compares ids, not object addresses, so another object carrying the same id also counts. A
// nutrient whose key is no longer 0 is passed over, and an upgrade that matches none of the three
// is ignored.
void NutrientTutorial::OnUpgradeSelected(TreeUpgrade& upgrade) {
    const auto chosen = [&upgrade](const Engine::Ref<NutrientUpgrade>& nutrient, const std::string& key) {
        return nutrient && nutrient->id == upgrade.id && GetInt(key) == 0;
    };
    // The key and its flag are chosen together, so the open and closed screen cases below are
    // written once for all three nutrients.
    const std::string* key = nullptr;
    bool* pending = nullptr;
    if (chosen(waterUpgrade, waterTutorialKey)) {
        key = &waterTutorialKey;
        pending = &showWaterTutorial;
    } else if (chosen(fertilizerUpgrade, fertilizerTutorialKey)) {
        key = &fertilizerTutorialKey;
        pending = &showFertilizerTutorial;
    } else if (chosen(loveUpgrade, loveTutorialKey)) {
        key = &loveTutorialKey;
        pending = &showLoveTutorial;
    } else {
        return;
    }
    // A screen that is missing counts as closed.
    if (!upgradeScreenObject || !upgradeScreenObject->ActiveInHierarchy()) {
        if (GuidedTutorialManager* manager = GuidedTutorialManager::Instance()) manager->ShowTutorial(*key);
    } else {
        *pending = true;
    }
}

void NutrientTutorial::OnShowTutorial(const std::string& key) {
    if (key == nutrientTutorialKey) CheckAndShowTutorial();
}

// Releases one introduction per call, in the fixed order water, fertilizer, love. With water and
// love pending, the first call shows the water key and the next one the love key. The flag is
// cleared before the manager is called, so a nested call cannot pick the same nutrient again.
void NutrientTutorial::CheckAndShowTutorial() {
    std::string key;
    if (showWaterTutorial) {
        showWaterTutorial = false;
        key = waterTutorialKey;
    } else if (showFertilizerTutorial) {
        showFertilizerTutorial = false;
        key = fertilizerTutorialKey;
    } else if (showLoveTutorial) {
        showLoveTutorial = false;
        key = loveTutorialKey;
    }
    if (GuidedTutorialManager* manager = GuidedTutorialManager::Instance()) manager->ShowTutorial(key);
}

// ---- QuickUpgradeTutorial

void QuickUpgradeTutorial::Describe(Engine::TypeBuilder<QuickUpgradeTutorial>& type) {
    type.Field("prerequisiteTutorial", &QuickUpgradeTutorial::prerequisiteTutorial)
        .Field("onQuickUpgradeAvailableEvent", &QuickUpgradeTutorial::onQuickUpgradeAvailableEvent);
}

void QuickUpgradeTutorial::OnStart() {
    onQuickUpgradeAvailableEvent.Initialize(*this, {[this](const std::any&) { OnQuickUpgradeAvailable(); }});
}

void QuickUpgradeTutorial::OnQuickUpgradeAvailable() {
    // Returning here keeps the handler in place, so an offer made too early is skipped and a later
    // one is tested again.
    if (!prerequisiteTutorial || !prerequisiteTutorial->TutorialCompleted()) return;
    onQuickUpgradeAvailableEvent.Destroy();
    Show(tutorialPrefsKey);
}

// ---- TimeUpgradeTutorial

void TimeUpgradeTutorial::Describe(Engine::TypeBuilder<TimeUpgradeTutorial>& type) {
    type.Field("energyScore", &TimeUpgradeTutorial::energyScore)
        .Field("tutorialEvent", &TimeUpgradeTutorial::tutorialEvent);
}

void TimeUpgradeTutorial::OnEnabled() {
    // The upgrade is fetched on enabling, apart from the energy subscription in OnStart. When the
    // tutorial is completed or there is no tree, timeUpgrade is left as it was, and
    // OnEnergyChanged copes with it being null.
    BaseTutorial::OnEnabled();
    if (TutorialCompleted()) return;
    TreeData* tree = CurrentSeed();
    if (!tree) return;
    timeUpgrade = tree->GetTimeUpgrade();
}

void TimeUpgradeTutorial::OnStart() {
    if (energyScore)
        subscription_ = energyScore->onPointsChanged().Subscribe(this, [this] { OnEnergyChanged(); });
}

void TimeUpgradeTutorial::OnEnergyChanged() {
    if (!timeUpgrade || !energyScore) return;
    // Equality is enough: at a cost of 50, an energy of 49 waits and 50 plays the event.
    if (energyScore->Value() < timeUpgrade->LevelUpCost()) return;
    energyScore->onPointsChanged().Unsubscribe(subscription_);
    Play(tutorialEvent);
}

// ---- TreeCompleteTutorial

void TreeCompleteTutorial::Describe(Engine::TypeBuilder<TreeCompleteTutorial>& type) {
    type.Field("treeCompleteTutorialPopup", &TreeCompleteTutorial::treeCompleteTutorialPopup)
        .Field("treeCompletedEvent", &TreeCompleteTutorial::treeCompletedEvent)
        .Field("tutorialPrefsKey", &TreeCompleteTutorial::tutorialPrefsKey)
        .Method("OnTreeGrowthComplete", &TreeCompleteTutorial::OnTreeGrowthComplete)
        .Method("OnTreeRecycle", &TreeCompleteTutorial::OnTreeRecycle);
}

// The plot's index is appended to the prefix, so plots keep separate flags: prefix "done" and
// index 3 give "done3".
std::string TreeCompleteTutorial::PlotKey() const {
    HubController* hub = HubController::Existing();
    LevelNode* level = hub ? hub->SelectedLevel() : nullptr;
    return level ? tutorialPrefsKey + std::to_string(level->Index()) : std::string();
}

void TreeCompleteTutorial::OnTreeGrowthComplete() {
    TreeData* tree = CurrentSeed();
    const std::string key = PlotKey();
    if (!tree || key.empty()) return;
    // Growth levels count from zero: with 4 operations, level 3 passes because 3 + 1 = 4, while
    // level 2 returns.
    if (static_cast<int>(tree->growthOperations.size()) != tree->growthLevel + 1) return;
    if (GetInt(key) != 0) return;
    // Stored before the event and popup go out, so a repeated call for this plot stops at the
    // check above.
    Ostrello::PersistentData::SetInt(key, 1);
    if (treeCompletedEvent) treeCompletedEvent->InvokeGlobal();
    ShowPopup(treeCompleteTutorialPopup);
}

void TreeCompleteTutorial::OnTreeRecycle() {
    // The key follows the plot selected at the time of the call, so the recycled tree's plot must
    // still be selected.
    const std::string key = PlotKey();
    if (!key.empty()) Ostrello::PersistentData::SetInt(key, 0);
}

// ---- FirstGrowthTutorial

void FirstGrowthTutorial::Describe(Engine::TypeBuilder<FirstGrowthTutorial>& type) {
    type.Field("energyScore", &FirstGrowthTutorial::energyScore)
        .Field("giftFlowerEnergyRequired", &FirstGrowthTutorial::giftFlowerEnergyRequired)
        .Field("giftFlowerTutorialEvent", &FirstGrowthTutorial::giftFlowerTutorialEvent)
        .Field("lifeCycleTutorialEvent", &FirstGrowthTutorial::lifeCycleTutorialEvent)
        .Field("firstGrowthPopup", &FirstGrowthTutorial::firstGrowthPopup)
        .Field("giftFlower", &FirstGrowthTutorial::giftFlower);
}

void FirstGrowthTutorial::OnStart() {
    if (energyScore) {
        // Two subscriptions with their own ids let the gift and the life cycle steps end
        // independently, in either order.
        giftSubscription_ = energyScore->onPointsChanged().Subscribe(this, [this] { OnGiftFlowerEnergy(); });
        lifeCycleSubscription_ =
            energyScore->onPointsChanged().Subscribe(this, [this] { OnLifeCycleEnergy(); });
    }
    HideGiftFlower();
}

void FirstGrowthTutorial::OnTutorialDisabled() { HideGiftFlower(); }

void FirstGrowthTutorial::HideGiftFlower() {
    if (giftFlower) giftFlower->GetSceneObject().SetActive(false);
}

void FirstGrowthTutorial::OnGiftFlowerEnergy() {
    if (energyScore->Value() < giftFlowerEnergyRequired) return;
    // Must end before the move below: a second run would add the tree's position to the flower
    // again. energyScore needs no null test, as this callback is only subscribed when it is set.
    energyScore->onPointsChanged().Unsubscribe(giftSubscription_);
    HubController* hub = HubController::Existing();
    TreeController* tree = hub ? hub->CurrentTree() : nullptr;
    if (giftFlower && tree) {
        Engine::Transform& flower = giftFlower->GetTransform();
        // The flower's own position serves as an offset from the tree: (1, 0, 0) with a tree at
        // (5, 0, 2) becomes (6, 0, 2).
        flower.SetPosition(flower.Position() + tree->GetTransform().Position());
    }
    Play(giftFlowerTutorialEvent);
}

void FirstGrowthTutorial::OnLifeCycleEnergy() {
    // Without a tree, or with a tree at its last level, there is no next growth to wait for.
    TreeData* tree = CurrentSeed();
    GrowOperation* next = tree ? tree->NextGrowthOp() : nullptr;
    // Returning keeps the subscription, so the cost is read afresh at the next energy change and
    // follows the tree's current level.
    if (!next || energyScore->Value() < next->energyCost) return;
    energyScore->onPointsChanged().Unsubscribe(lifeCycleSubscription_);
    Play(lifeCycleTutorialEvent);
}

void FirstGrowthTutorial::ResumeTutorial() {
    TreeData* tree = CurrentSeed();
    // Only level 1 exactly is greeted; a tree at level 0 or already at 2 shows nothing.
    if (!TutorialCompleted() && tree && tree->growthLevel == 1) ShowPopup(firstGrowthPopup);
}

// ---- FirstSeedPlantingTutorial

void FirstSeedPlantingTutorial::Describe(Engine::TypeBuilder<FirstSeedPlantingTutorial>& type) {
    type.Field("tutorialEvent", &FirstSeedPlantingTutorial::tutorialEvent);
}

void FirstSeedPlantingTutorial::ResumeTutorial() { Play(tutorialEvent); }

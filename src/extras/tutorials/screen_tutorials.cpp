/*
 * Drives four tutorial scenarios: the upgrade screen, the compendium, the garden and the garden's
 * introduction. The first three listen to the keys the manager announces and answer their own by
 * adding TutorialButtons to objects found in the world, by moving on to a later key, or by showing
 * a popup. Progress from earlier runs is read from integers stored under the step keys, so steps
 * already done can be skipped. The introduction has no steps of its own; it reads the garden
 * scenario's flag to set the time of day and to choose how the game begins.
 */
#include "extras/tutorials/screen_tutorials.h"

#include <algorithm>
#include <vector>

#include "animals/visitors/animal_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "extras/compendium/compendium_button.h"
#include "extras/onboarding/tutorial_event.h"
#include "extras/tutorials/guided_tutorial_manager.h"
#include "extras/tutorials/tutorial_button.h"
#include "foundation/application/persistent_data.h"
#include "foundation/entities/entity.h"
#include "foundation/popups/popup_builder.h"
#include "garden/economy/selected_plot.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/hub/hub_controller.h"
#include "garden/lighting/time_of_day.h"
#include "garden/model/tree_data.h"
#include "garden/upgrades/possible_upgrades_display.h"
#include "garden/upgrades/quick_upgrade_display.h"
#include "garden/upgrades/upgrade_connection.h"
#include "garden/upgrades/upgrade_node.h"
#include "services/events/global_event.h"
#include "services/scoring/score.h"

namespace {

void ShowPopup(const Engine::Ref<Ostrello::PopupBuilder>& popup) {
    if (popup) popup->Show();
}

// Upgrades match by id, not by address, so two objects with one id count as the same. A null on
// either side matches nothing, not even another null.
bool SameUpgrade(const TreeUpgrade* upgrade, const Engine::Ref<TreeUpgrade>& wanted) {
    return upgrade && wanted && upgrade->id == wanted->id;
}

/// Adds a tutorial button for the key being shown and lets it answer that key at once: it was
/// added during the key's announcement, which it does not hear.
TutorialButton& AddTutorialButton(Engine::SceneObject& target, const std::string& tutorialKey,
                                  const std::string& nextTutorialKey, const std::string& seriesPrefsKey,
                                  const Engine::Ref<Ostrello::PopupBuilder>& popup, bool addButton,
                                  float delayBeforeHighlight) {
    auto& tutorialButton = target.AddComponent<TutorialButton>();
    // The target may have no Button, and addButton may be false; a step left without a button gets
    // the manager's continue button instead.
    if (addButton) tutorialButton.button = target.GetComponent<Engine::Button>();
    tutorialButton.tutorialSeriesPrefsKey = seriesPrefsKey;
    tutorialButton.tutorialKey = tutorialKey;
    tutorialButton.nextTutorialKey = nextTutorialKey;
    tutorialButton.tutorialPopup = popup;
    tutorialButton.delayBeforeHighlight = delayBeforeHighlight;
    tutorialButton.OnShowTutorial(tutorialKey);
    return tutorialButton;
}

UpgradeButton* FindUpgradeButton(const Engine::Ref<TreeUpgrade>& upgrade) {
    for (UpgradeButton* button : Engine::World::Current().FindObjectsOfType<UpgradeButton>())
        if (SameUpgrade(button->Upgrade(), upgrade)) return button;
    return nullptr;
}

}  // namespace

// ---- UpgradeScreenTutorial

void UpgradeScreenTutorial::Describe(Engine::TypeBuilder<UpgradeScreenTutorial>& type) {
    type.Field("prerequisiteTutorial", &UpgradeScreenTutorial::prerequisiteTutorial)
        .Field("upgradeScreenCompletePopup", &UpgradeScreenTutorial::upgradeScreenCompletePopup)
        .Field("tanninsPopup", &UpgradeScreenTutorial::tanninsPopup)
        .Field("nutrientsFlowPopup", &UpgradeScreenTutorial::nutrientsFlowPopup)
        .Field("nodeInfoPopup", &UpgradeScreenTutorial::nodeInfoPopup)
        .Field("energyScore", &UpgradeScreenTutorial::energyScore)
        .Field("energyRequired", &UpgradeScreenTutorial::energyRequired)
        .Field("tutorialEvent", &UpgradeScreenTutorial::tutorialEvent)
        .Field("tanninsTutorialKey", &UpgradeScreenTutorial::tanninsTutorialKey)
        .Field("purchaseTanninsTutorialKey", &UpgradeScreenTutorial::purchaseTanninsTutorialKey)
        .Field("nutrientsFlowTutorialKey", &UpgradeScreenTutorial::nutrientsFlowTutorialKey)
        .Field("nodeInfoTutorialKey", &UpgradeScreenTutorial::nodeInfoTutorialKey)
        .Field("exitUpgradeScreenTutorialKey", &UpgradeScreenTutorial::exitUpgradeScreenTutorialKey)
        .Field("tanninsUpgrade", &UpgradeScreenTutorial::tanninsUpgrade)
        .Field("lightNutrientUpgrade", &UpgradeScreenTutorial::lightNutrientUpgrade)
        .Field("onQuickUpgradeAvailableEvent", &UpgradeScreenTutorial::onQuickUpgradeAvailableEvent)
        .Field("onUpgradeNodeInfoDisplayHiddenEvent",
               &UpgradeScreenTutorial::onUpgradeNodeInfoDisplayHiddenEvent);
}

void UpgradeScreenTutorial::OnStart() {
    // The subscriptions and both handlers end with this component.
    if (energyScore)
        energySubscription_ = energyScore->onPointsChanged().Subscribe(this, [this] { OnEnergyChanged(); });
    GuidedTutorialManager::onShowTutorial().Subscribe(
        this, [this](const std::string& key) { OnShowTutorial(key); });
    onQuickUpgradeAvailableEvent.Initialize(*this, {[this](const std::any&) { OnQuickUpgradeAvailable(); }});
    onUpgradeNodeInfoDisplayHiddenEvent.Initialize(
        *this, {[this](const std::any&) { OnUpgradeNodeInfoDisplayHidden(); }});
}

// Both conditions are looked at again on each change of the score. If the prerequisite is finished
// when there is already enough energy, the scenario starts at the next change, not at once.
void UpgradeScreenTutorial::OnEnergyChanged() {
    if (!prerequisiteTutorial || !prerequisiteTutorial->TutorialCompleted()) return;
    if (energyScore->Value() < EnergyToStart()) return;
    // Unsubscribed first, so a score change caused by playing the event cannot start the scenario
    // again.
    energyScore->onPointsChanged().Unsubscribe(energySubscription_);
    if (tutorialEvent) tutorialEvent->TryPlay();
}

// Asks about the selected plot's tree only; no tree, or no upgrade set, counts as not owned.
bool UpgradeScreenTutorial::TanninsOwned() const {
    const TreeData* tree = SelectedPlot::Tree();
    return tree && tanninsUpgrade && tree->HasUpgrade(tanninsUpgrade.Get());
}

int UpgradeScreenTutorial::EnergyToStart() const {
    // The tannins cost more on some trees than the energy the scenario asks for: started below
    // their price, it would hold the player at a purchase button that cannot be pressed.
    if (!tanninsUpgrade || !SelectedPlot::Tree() || TanninsOwned()) return energyRequired;
    // With 50 asked for and a price of 80 the scenario waits for 80; with a price of 30 it still
    // waits for 50.
    return std::max(energyRequired, tanninsUpgrade->Cost());
}

bool UpgradeScreenTutorial::IsTanninsOrLight(const TreeUpgrade* upgrade) const {
    return SameUpgrade(upgrade, tanninsUpgrade) || SameUpgrade(upgrade, lightNutrientUpgrade);
}

// Answers the tannins, nutrients flow and node info keys, and tutorialPrefsKey for the closing
// popup; other keys pass untouched. A Show made in here nests a new announcement inside the
// current one, so it is the last thing its branch does.
void UpgradeScreenTutorial::OnShowTutorial(const std::string& key) {
    Engine::World& world = Engine::World::Current();
    if (key == tanninsTutorialKey) {
        // Tannins bought before the scenario reached them leave its purchase step nothing to do.
        if (!KeyDone(purchaseTanninsTutorialKey) && TanninsOwned())
            Ostrello::PersistentData::SetInt(purchaseTanninsTutorialKey, 1);
        if (KeyDone(purchaseTanninsTutorialKey)) {
            Show(nutrientsFlowTutorialKey);
            return;
        }
        // Without the tannins' button (the shop not open) the step closes rather than leave the
        // overlay blocking the screen with nothing to press.
        if (UpgradeButton* button = FindUpgradeButton(tanninsUpgrade))
            AddTutorialButtonToObject(button->GetSceneObject(), tanninsTutorialKey,
                                      purchaseTanninsTutorialKey, purchaseTanninsTutorialKey, tanninsPopup,
                                      true);
        else
            Show("");
    } else if (key == nutrientsFlowTutorialKey) {
        if (KeyDone(nutrientsFlowTutorialKey)) {
            Show(nodeInfoTutorialKey);
            return;
        }
        // This step explains rather than asks for a press: its elements are added without a
        // button, so the continue button leads on to the node info step.
        for (UpgradeNode* node : world.FindObjectsOfType<UpgradeNode>()) {
            if (!IsTanninsOrLight(node->upgrade.Get())) continue;
            AddTutorialButtonToObject(node->GetSceneObject(), nutrientsFlowTutorialKey, nodeInfoTutorialKey,
                                      "", nutrientsFlowPopup, false);
            // The node info step makes these nodes clickable again, so both loops must go on
            // picking the same ones.
            node->SetClickable(false);
        }
        // Direction counts: a connection from the light upgrade to the tannins is lifted, one
        // running the other way is not.
        for (UpgradeConnection* connection : world.FindObjectsOfType<UpgradeConnection>()) {
            const UpgradeNode* start = connection->StartNode();
            const UpgradeNode* end = connection->EndNode();
            if (start && end && SameUpgrade(start->upgrade.Get(), lightNutrientUpgrade) &&
                SameUpgrade(end->upgrade.Get(), tanninsUpgrade))
                AddTutorialButtonToObject(connection->GetSceneObject(), nutrientsFlowTutorialKey,
                                          nodeInfoTutorialKey, "", nutrientsFlowPopup, false);
        }
    } else if (key == nodeInfoTutorialKey) {
        // A player who quit after this step has seen a node's info already: its step would only
        // close the overlay, and the way out of the screen would never be shown. It is shown now,
        // as closing the info would have shown it.
        const bool seen = KeyDone(nodeInfoTutorialKey);
        for (UpgradeNode* node : world.FindObjectsOfType<UpgradeNode>()) {
            if (!IsTanninsOrLight(node->upgrade.Get())) continue;
            node->SetClickable(true);
            if (!seen && SameUpgrade(node->upgrade.Get(), tanninsUpgrade))
                AddTutorialButtonToObject(node->GetSceneObject(), nodeInfoTutorialKey, "", "", nodeInfoPopup,
                                          true);
        }
        if (seen) {
            // Removed before the exit key shows; otherwise the next node info to close would show
            // that key once more.
            onUpgradeNodeInfoDisplayHiddenEvent.Destroy();
            Show(exitUpgradeScreenTutorialKey);
        }
    } else if (key == tutorialPrefsKey) {
        // ShowTutorial switched the blocker on for this key just before announcing it. It goes off
        // again here, so the popup does not come up with the blocker still active.
        if (GuidedTutorialManager* manager = GuidedTutorialManager::Instance())
            if (manager->inputBlocker) manager->inputBlocker->SetActive(false);
        ShowPopup(upgradeScreenCompletePopup);
    }
}

// Closing a node's info means one of two things. With the purchase step stored as done it leads to
// the exit step, one time only; before that the purchase is still pending, so the tannins step is
// lifted again.
void UpgradeScreenTutorial::OnUpgradeNodeInfoDisplayHidden() {
    if (KeyDone(purchaseTanninsTutorialKey)) {
        onUpgradeNodeInfoDisplayHiddenEvent.Destroy();
        Show(exitUpgradeScreenTutorialKey);
        return;
    }
    // Before the tannins step there is nothing to lift again.
    UpgradeButton* button = FindUpgradeButton(tanninsUpgrade);
    auto* tutorialButton = button ? button->GetSceneObject().GetComponent<TutorialButton>() : nullptr;
    if (tutorialButton) tutorialButton->OnShowTutorial(tanninsTutorialKey);
}

// Keeps listening while the scenario is unfinished, so the display is hidden again each time the
// event comes; the first call after completion ends that.
void UpgradeScreenTutorial::OnQuickUpgradeAvailable() {
    if (TutorialCompleted()) {
        onQuickUpgradeAvailableEvent.Destroy();
        return;
    }
    HideQuickUpgrade(this);
}

// Waits a frame, so the hiding comes after what the event's other receivers do in the frame it was
// raised. The component may be gone by then, which is why self is checked. Once found, the display
// is kept for later calls.
Engine::Task UpgradeScreenTutorial::HideQuickUpgrade(Engine::Ref<UpgradeScreenTutorial> self) {
    co_await Engine::TaskFrame{};
    if (!self) co_return;
    if (!self->quickUpgradeDisplay)
        self->quickUpgradeDisplay = Engine::World::Current().FindObjectOfType<QuickUpgradeDisplay>();
    if (self->quickUpgradeDisplay) self->quickUpgradeDisplay->GetSceneObject().SetActive(false);
}

void UpgradeScreenTutorial::AddTutorialButtonToObject(
    Engine::SceneObject& target, const std::string& tutorialKey, const std::string& nextTutorialKey,
    const std::string& seriesPrefsKey, const Engine::Ref<Ostrello::PopupBuilder>& popup, bool addButton) {
    AddTutorialButton(target, tutorialKey, nextTutorialKey, seriesPrefsKey, popup, addButton, 0);
}

// ---- CompendiumTutorial

void CompendiumTutorial::Describe(Engine::TypeBuilder<CompendiumTutorial>& type) {
    type.Field("animalVisitTutorialEvent", &CompendiumTutorial::animalVisitTutorialEvent)
        .Field("compendiumButtonTutorialKey", &CompendiumTutorial::compendiumButtonTutorialKey)
        .Field("cameraButtonTutorialKey", &CompendiumTutorial::cameraButtonTutorialKey)
        .Field("captureButtonTutorialKey", &CompendiumTutorial::captureButtonTutorialKey)
        .Field("closeCameraButtonTutorialKey", &CompendiumTutorial::closeCameraButtonTutorialKey)
        .Field("compendiumAnimalTutorialKey", &CompendiumTutorial::compendiumAnimalTutorialKey)
        .Field("compendiumScreenTutorialKey", &CompendiumTutorial::compendiumScreenTutorialKey)
        .Field("compendiumAnimalPopup", &CompendiumTutorial::compendiumAnimalPopup)
        .Field("compendiumCompletePopup", &CompendiumTutorial::compendiumCompletePopup)
        .Field("showTutorialEvent", &CompendiumTutorial::showTutorialEvent)
        .Field("onExitCompendiumEvent", &CompendiumTutorial::onExitCompendiumEvent);
}

void CompendiumTutorial::OnStart() {
    GuidedTutorialManager::onShowTutorial().Subscribe(
        this, [this](const std::string& key) { OnShowTutorial(key); });
    onExitCompendiumEvent.Initialize(*this, {[this](const std::any&) { OnExitCompendium(); }});
    // Kept in a member because OnAnimalCaptured drops it after the first photo; the callback list
    // is static and not owned by this component.
    capturedSubscription_ =
        AnimalController::onAnimalCaptured().Subscribe(this, [this] { OnAnimalCaptured(); });
}

// Lifts the first button whose entity is unlocked and stops there. The screen key serves twice: as
// the key that follows, and as the series flag that the other methods read to see that the steps
// have been walked.
void CompendiumTutorial::OnShowTutorial(const std::string& key) {
    if (key != compendiumAnimalTutorialKey) return;
    for (CompendiumButton* button : Engine::World::Current().FindObjectsOfType<CompendiumButton>()) {
        if (!button->entity || !button->entity->IsUnlocked()) continue;
        AddTutorialButtonToObject(button->GetSceneObject(), compendiumAnimalTutorialKey,
                                  compendiumScreenTutorialKey, compendiumScreenTutorialKey,
                                  compendiumAnimalPopup, true);
        return;
    }
}

// Only the first photo after this component starts counts. The capture step is stored as done
// before moving on, which makes ResumeTutorial pick the compendium step rather than the camera in
// a later run.
void CompendiumTutorial::OnAnimalCaptured() {
    AnimalController::onAnimalCaptured().Unsubscribe(capturedSubscription_);
    Ostrello::PersistentData::SetInt(captureButtonTutorialKey, 1);
    // A photo taken after every step was walked in an earlier run, with the closing note never
    // confirmed: the chain would end at a compendium that is not open, the screen blocked with
    // nothing to press. Only the closing note is left to show.
    if (KeyDone(compendiumScreenTutorialKey)) {
        ShowPopup(compendiumCompletePopup);
        return;
    }
    Show(closeCameraButtonTutorialKey);
}

void CompendiumTutorial::RaiseShowTutorial(const std::string& key) {
    if (showTutorialEvent) showTutorialEvent->InvokeGlobal(key);
}

// Picks up where the stored flags left off. After an animal visit, a missing photo flag gives the
// camera step, and a photo flag without the screen flag gives the compendium button. The screen
// flag gives the closing popup, but the order of the tests matters: with a visit and no photo flag
// the camera step still wins. With neither a visit nor the screen flag, nothing happens.
void CompendiumTutorial::ResumeTutorial() {
    const bool visited = animalVisitTutorialEvent && animalVisitTutorialEvent->Completed();
    if (!KeyDone(captureButtonTutorialKey) && visited) {
        RaiseShowTutorial(cameraButtonTutorialKey);
    } else if (!KeyDone(compendiumScreenTutorialKey) && visited) {
        RaiseShowTutorial(compendiumButtonTutorialKey);
    } else if (KeyDone(compendiumScreenTutorialKey)) {
        // Ended first, so leaving the compendium later does not show the closing popup a second
        // time.
        onExitCompendiumEvent.Destroy();
        ShowPopup(compendiumCompletePopup);
    }
}

// The event may come many times before the last step; it is ignored, and stays subscribed, until
// the screen flag is stored. The scenario's own flag is read afresh because it can be set after
// OnStart ran.
void CompendiumTutorial::OnExitCompendium() {
    if (!KeyDone(compendiumScreenTutorialKey) || Ostrello::PersistentData::GetInt(tutorialPrefsKey, 0) != 0)
        return;
    onExitCompendiumEvent.Destroy();
    ShowPopup(compendiumCompletePopup);
}

void CompendiumTutorial::AddTutorialButtonToObject(
    Engine::SceneObject& target, const std::string& tutorialKey, const std::string& nextTutorialKey,
    const std::string& seriesPrefsKey, const Engine::Ref<Ostrello::PopupBuilder>& popup, bool addButton) {
    // A delay of 1 makes the manager wait 1000 milliseconds and then fade the dimming in before it
    // places the arrow and popup.
    AddTutorialButton(target, tutorialKey, nextTutorialKey, seriesPrefsKey, popup, addButton, 1);
}

// ---- GardenTutorial

void GardenTutorial::Describe(Engine::TypeBuilder<GardenTutorial>& type) {
    type.Field("startTreeLevel", &GardenTutorial::startTreeLevel)
        .Field("homeButtonTutorialKey", &GardenTutorial::homeButtonTutorialKey)
        .Field("timeOfDay", &GardenTutorial::timeOfDay)
        .Field("gardenTutorialPopup", &GardenTutorial::gardenTutorialPopup)
        .Method("OnGardenTutorialComplete", &GardenTutorial::OnGardenTutorialComplete);
}

void GardenTutorial::OnStart() {
    // Ends with this component.
    GuidedTutorialManager::onShowTutorial().Subscribe(
        this, [this](const std::string& key) { OnShowTutorial(key); });
}

void GardenTutorial::ResumeTutorial() {
    if (TutorialCompleted()) return;
    HubController* hub = HubController::Existing();
    TreeData* tree = hub ? hub->CurrentSeed() : nullptr;
    // The level is compared from one below: a startTreeLevel of 5 is met by a growthLevel of 4.
    // With no hub or no seed nothing is shown, and a later call tries again.
    if (tree && tree->growthLevel >= startTreeLevel - 1) Show(homeButtonTutorialKey);
}

// The scenario's own key marks the end of its chain. The overlay is closed first, which releases
// the input blocker before the popup appears.
void GardenTutorial::OnShowTutorial(const std::string& key) {
    if (key != tutorialPrefsKey) return;
    Show("");
    ShowPopup(gardenTutorialPopup);
}

// The flag is stored here and not when the popup is shown, so a run that ends in between can offer
// the scenario again.
void GardenTutorial::OnGardenTutorialComplete() {
    if (timeOfDay) timeOfDay->automatic = true;
    Ostrello::PersistentData::SetInt(tutorialPrefsKey, 1);
}

// ---- GardenIntroductionTutorial

void GardenIntroductionTutorial::Describe(Engine::TypeBuilder<GardenIntroductionTutorial>& type) {
    // Names the garden scenario's flag instead of one of its own: this class is registered as a
    // plain Component, outside BaseTutorial's gate.
    type.Field("gardenTutorialPrefsKey", &GardenIntroductionTutorial::gardenTutorialPrefsKey)
        .Field("setTimeOfDay", &GardenIntroductionTutorial::setTimeOfDay)
        .Field("timeOfDay", &GardenIntroductionTutorial::timeOfDay)
        .Field("gardenIntroductionPopup", &GardenIntroductionTutorial::gardenIntroductionPopup)
        .Field("startGameEvent", &GardenIntroductionTutorial::startGameEvent)
        .Method("SetTutorialTimeOfDay", &GardenIntroductionTutorial::SetTutorialTimeOfDay)
        .Method("OnGameIntroComplete", &GardenIntroductionTutorial::OnGameIntroComplete);
}

void GardenIntroductionTutorial::SetTutorialTimeOfDay() {
    if (!timeOfDay) return;
    // Only a stored 1 counts as done. Until then the automatic clock is switched off and the time
    // is set to setTimeOfDay.
    if (Ostrello::PersistentData::GetInt(gardenTutorialPrefsKey, 0) == 1) {
        timeOfDay->automatic = true;
    } else {
        timeOfDay->automatic = false;
        timeOfDay->time = setTimeOfDay;
    }
}

void GardenIntroductionTutorial::OnGameIntroComplete() {
    if (Ostrello::PersistentData::GetInt(gardenTutorialPrefsKey, 0) != 1) StartRoutine(StartGame());
}

Engine::Routine GardenIntroductionTutorial::StartGame() {
    co_await Engine::NextFrame{};
    Engine::Ref<GardenIntroductionTutorial> self = this;
    // The callback may run after this routine has ended, and even after the component is gone, so
    // it holds a Ref and tests it.
    HubController::InvokeOnTreesLoaded([self] {
        if (self) self->CheckTrees();
    });
}

// A hub with at least one playing tree goes straight to the start event. No hub counts like no
// trees and brings up the introduction popup.
void GardenIntroductionTutorial::CheckTrees() {
    HubController* hub = HubController::Existing();
    if (hub && hub->PlayingTreeCount() != 0) {
        if (startGameEvent) startGameEvent->InvokeGlobal();
    } else {
        ShowPopup(gardenIntroductionPopup);
    }
}

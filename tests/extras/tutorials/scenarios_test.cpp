#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "garden/upgrades/upgrade_screen_fixture.h"

#include "animals/visitors/animal_controller.h"
#include "backend/firebase_analytics_event_tracker.h"
#include "backend/registration.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "extras/compendium/compendium_button.h"
#include "extras/gifts/gameplay_gift.h"
#include "extras/onboarding/tutorial_event.h"
#include "extras/registration.h"
#include "extras/tutorials/guided_tutorial_manager.h"
#include "extras/tutorials/screen_tutorials.h"
#include "extras/tutorials/tree_tutorials.h"
#include "extras/tutorials/tutorial_analytics_tracker.h"
#include "extras/tutorials/tutorial_button.h"
#include "foundation/application/persistent_data.h"
#include "foundation/popups/popup.h"
#include "foundation/popups/popup_builder.h"
#include "garden/lighting/time_of_day.h"
#include "garden/tree/tree_controller.h"
#include "garden/upgrades/possible_upgrades_display.h"
#include "garden/upgrades/quick_upgrade_display.h"
#include "services/events/event_manager.h"
#include "services/events/global_event.h"
#include "services/registration.h"

namespace {

using Ostrello::PersistentData::GetInt;
using Ostrello::PersistentData::SetInt;
using Strings = std::vector<std::string>;

/// Records the values a global event is raised with.
class EventLog : public Ostrello::IOstrelloEvent {
public:
    Engine::Object* Owner() const override { return nullptr; }
    void InvokeEvent() override { values.emplace_back(); }
    void InvokeEvent(const std::any& value) override {
        const auto* text = std::any_cast<std::string>(&value);
        values.push_back(text ? *text : std::string());
    }
    Strings values;
};

/// A played tree with the upgrade chain below Light's root, the tutorial overlay made in code, and
/// logs of the keys shown and the popups shown.
class Scenarios : public Testing::UpgradeScreenTest {
public:
    ~Scenarios() override {
        for (auto& [event, log] : logs_) Ostrello::EventManager::DeregisterHandler(*log, event->name);
    }

protected:
    Scenarios() {
        Ostrello::RegisterServicesTypes();
        Ostrello::RegisterBackendTypes();
        RegisterExtrasTypes();
        Overlay();
        GuidedTutorialManager::onShowTutorial().Subscribe(
            nullptr, [this](const std::string& key) { shown_.push_back(key); });
        Ostrello::Popup::OnShowPopupEvent().Subscribe(
            nullptr, [this](Ostrello::IPopupData& data) { popups_.push_back(data.Message().value_or("")); });
    }

    /// The overlay: a blocker, and a frame to lift elements into with the arrow and the card.
    void Overlay() {
        Engine::RectTransform& root = Rect("Overlay");
        root.SetSizeDelta({1080, 1920});
        Engine::SceneObject& object = root.GetSceneObject();
        object.SetActive(false);
        manager_ = &object.AddComponent<GuidedTutorialManager>();
        manager_->inputBlocker = &Rect("Blocker", &object).GetSceneObject();
        Engine::RectTransform& frame = Rect("Frame", &object);
        manager_->tutorialParent = &frame;
        manager_->arrowTransform = &Rect("Arrow", &frame.GetSceneObject());
        manager_->arrowTransform->SetSizeDelta({120, 60});
        manager_->popupTransform = &Rect("Card", &frame.GetSceneObject());
        manager_->popupTransform->SetSizeDelta({600, 200});
        manager_->continueButton = &Rect("Continue", &frame.GetSceneObject()).GetSceneObject();
        object.SetActive(true);
        screen_ = &Rect("Screen");
        screen_->SetSizeDelta({1080, 1920});
    }
    bool Blocking() const { return manager_->inputBlocker->ActiveSelf(); }

    /// A scenario set up before it starts, as content sets it, then run to its first frame.
    template <class T>
    T& Scenario(const std::function<void(T&)>& setUp = {}) {
        auto& object = Create("Scenario " + std::to_string(++made_));
        object.SetActive(false);
        auto& scenario = object.AddComponent<T>();
        if (setUp) setUp(scenario);
        object.SetActive(true);
        Step();
        return scenario;
    }
    Ostrello::PopupBuilder& Popup(const std::string& message) {
        popupAssets_.push_back(std::make_unique<Ostrello::PopupBuilder>());
        Ostrello::PopupBuilder& popup = *popupAssets_.back();
        popup.popupType = "Tutorial";
        popup.message = message;
        return popup;
    }
    /// A one-shot moment that counts its plays.
    Ostrello::TutorialEvent& Moment(const std::string& key, int& plays, bool markAsComplete = true) {
        auto& moment = Create("Moment " + key).AddComponent<Ostrello::TutorialEvent>();
        moment.prefsKey = key;
        moment.markAsComplete = markAsComplete;
        moment.tutorialEvent.AddListener([&plays] { ++plays; });
        return moment;
    }
    Ostrello::GlobalEvent& Global(const std::string& name) {
        globals_.push_back(std::make_unique<Ostrello::GlobalEvent>());
        globals_.back()->name = name;
        return *globals_.back();
    }
    EventLog& Listen(Ostrello::GlobalEvent& event) {
        logs_.emplace_back(&event, std::make_unique<EventLog>());
        Ostrello::EventManager::RegisterHandler(*logs_.back().second, event.name);
        return *logs_.back().second;
    }
    /// A pressable element of the screen.
    Engine::SceneObject& Element(const std::string& name) {
        Engine::RectTransform& rect = Rect(name, &screen_->GetSceneObject());
        rect.SetSizeDelta({200, 100});
        rect.GetSceneObject().AddComponent<Engine::Button>();
        return rect.GetSceneObject();
    }
    void Energy(int value) { score_.SetPoints(value); }
    static std::vector<TutorialButton*> Guides(const Engine::SceneObject& object) {
        std::vector<TutorialButton*> guides;
        object.GetComponents(guides);
        return guides;
    }
    bool Lifted(const Engine::SceneObject& object) const {
        return manager_->AlreadyTaken(object.GetTransform());
    }

    GuidedTutorialManager* manager_ = nullptr;
    Engine::RectTransform* screen_ = nullptr;
    Strings shown_;
    Strings popups_;
    std::vector<std::unique_ptr<Ostrello::PopupBuilder>> popupAssets_;
    std::vector<std::unique_ptr<Ostrello::GlobalEvent>> globals_;
    std::vector<std::pair<Ostrello::GlobalEvent*, std::unique_ptr<EventLog>>> logs_;
    int made_ = 0;
};

// The resume gate opens on the second of the two moments, in either order, and on every call
// after; a scenario done before its first frame never starts and never resumes.
TEST_F(Scenarios, AScenarioResumesOnceTheGrowthAndTheGameStartHaveBothFinished) {
    struct Case {
        const char* name;
        bool growthFirst;
        bool done;
        std::vector<int> playsAfterEachCall;
    };
    const std::vector<Case> cases = {
        {"growth, then start", true, false, {0, 1, 2, 3}},
        {"start, then growth", false, false, {0, 1, 2, 3}},
        {"done", true, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string("Planting ") + c.name;
        SetInt(key, c.done ? 1 : 0);
        int plays = 0;
        Ostrello::TutorialEvent& moment = Moment("Planted " + key, plays, false);
        auto& scenario = Scenario<FirstSeedPlantingTutorial>([&](FirstSeedPlantingTutorial& s) {
            s.tutorialPrefsKey = key;
            s.tutorialEvent = &moment;
        });
        std::vector<int> after;
        for (int call = 0; call < 4; ++call) {
            if ((call % 2 == 0) == c.growthFirst)
                scenario.OnInitialGrowthComplete();
            else
                scenario.OnStartGameComplete();
            after.push_back(plays);
        }
        EXPECT_EQ(after, c.playsAfterEachCall);
    }

    // A done scenario does not start: its gift flower is left alone.
    for (int done = 0; done < 2; ++done) {
        SetInt("Growth", done);
        auto& flower = Create("Flower " + std::to_string(done)).AddComponent<GameplayGift>();
        Scenario<FirstGrowthTutorial>([&](FirstGrowthTutorial& s) {
            s.tutorialPrefsKey = "Growth";
            s.giftFlower = &flower;
        });
        EXPECT_EQ(flower.GetSceneObject().ActiveSelf(), done == 1);
    }
}

// The gift flower comes beside the tree at 10 energy, the life cycle's moment at exactly the next
// growth's price; without a next growth (no tree, or its last level) the handler waits on.
TEST_F(Scenarios, TheFirstGrowthBringsTheGiftFlowerAndTheLifeCycleAtTheirEnergy) {
    int gifts = 0;
    int lifeCycles = 0;
    Ostrello::TutorialEvent& giftMoment = Moment("GiftFlower", gifts);
    Ostrello::TutorialEvent& lifeMoment = Moment("LifeCycle", lifeCycles);
    auto& flower = Create("Flower").AddComponent<GameplayGift>();
    flower.GetTransform().SetPosition({1, 2, 0});
    hub_->CurrentTree()->GetTransform().SetPosition({14, 0, 0});
    Ostrello::PopupBuilder& greeting = Popup("Your tree grew!");
    auto& scenario = Scenario<FirstGrowthTutorial>([&](FirstGrowthTutorial& s) {
        s.tutorialPrefsKey = "Growth";
        s.energyScore = &score_;
        s.giftFlowerTutorialEvent = &giftMoment;
        s.lifeCycleTutorialEvent = &lifeMoment;
        s.firstGrowthPopup = &greeting;
        s.giftFlower = &flower;
    });
    EXPECT_FALSE(flower.GetSceneObject().ActiveSelf());

    Energy(9);
    EXPECT_EQ(gifts, 0);
    Energy(10);
    Energy(11);
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(flower.GetTransform().Position(), Engine::Vector3(15, 2, 0));

    tree_->growthLevel = 1;  // the last level: nothing to wait for, and no failure
    Energy(700);
    EXPECT_EQ(lifeCycles, 0);
    tree_->growthLevel = 0;
    Energy(599);
    EXPECT_EQ(lifeCycles, 0);
    Energy(600);
    EXPECT_EQ(lifeCycles, 1);

    tree_->growthLevel = 1;
    scenario.OnInitialGrowthComplete();
    scenario.OnStartGameComplete();
    Step(2);
    EXPECT_EQ(popups_, Strings{"Your tree grew!"});
    tree_->growthLevel = 0;
}

// Once per plot and per tree: recycling re-arms the plot's flag.
// The completion is raised with the popup, not when it is read: a player who never reads it still
// gets what a complete tree earns, once per plot and tree.
TEST_F(Scenarios, TheTreeCompletePopupShowsOncePerPlotAndTree) {
    Ostrello::PopupBuilder& done = Popup("Fully grown!");
    Ostrello::GlobalEvent& completed = Global("TreeCompleted");
    const EventLog& completions = Listen(completed);
    auto& scenario = Scenario<TreeCompleteTutorial>([&](TreeCompleteTutorial& s) {
        s.tutorialPrefsKey = "TreeComplete";
        s.treeCompleteTutorialPopup = &done;
        s.treeCompletedEvent = &completed;
    });
    scenario.OnTreeGrowthComplete();  // level 0 of 2: not the last
    EXPECT_TRUE(completions.values.empty());
    tree_->growthLevel = 1;
    scenario.OnTreeGrowthComplete();
    scenario.OnTreeGrowthComplete();
    Step(2);
    EXPECT_EQ(popups_.size(), 1u);
    EXPECT_EQ(completions.values.size(), 1u);
    EXPECT_EQ(GetInt("TreeComplete0"), 1);
    scenario.OnTreeRecycle();
    EXPECT_EQ(GetInt("TreeComplete0"), 0);
    scenario.OnTreeGrowthComplete();
    Step(2);
    EXPECT_EQ(popups_.size(), 2u);
    EXPECT_EQ(completions.values.size(), 2u);
    tree_->growthLevel = 0;
}

// Selected while the upgrade screen is open, a nutrient waits for the nutrient key; selected with
// the screen closed (or missing), it shows at once. A nutrient already introduced shows nothing.
TEST_F(Scenarios, ANutrientIsIntroducedTheFirstTimeItIsSelected) {
    Engine::SceneObject& upgradeScreen = Create("UpgradeScreen");
    SetInt("Love", 1);
    auto& scenario = Scenario<NutrientTutorial>([&](NutrientTutorial& s) {
        s.nutrientTutorialKey = "Nutrients";
        s.waterTutorialKey = "Water";
        s.fertilizerTutorialKey = "Fertilizer";
        s.loveTutorialKey = "Love";
        s.waterUpgrade = dynamic_cast<NutrientUpgrade*>(roots_[1]);
        s.fertilizerUpgrade = dynamic_cast<NutrientUpgrade*>(roots_[2]);
        s.loveUpgrade = dynamic_cast<NutrientUpgrade*>(roots_[3]);
    });
    EXPECT_EQ(scenario.upgradeScreenObject.Get(), &upgradeScreen);

    TreeUpgrade::onUpgradeSelected().Raise(*roots_[1]);
    TreeUpgrade::onUpgradeSelected().Raise(*roots_[3]);
    TreeUpgrade::onUpgradeSelected().Raise(*tannins_);
    EXPECT_TRUE(shown_.empty());
    manager_->ShowTutorial("Nutrients");
    EXPECT_EQ(shown_, (Strings{"Nutrients", "Water"}));
    manager_->ShowTutorial("Nutrients");
    EXPECT_EQ(shown_.back(), "");
    EXPECT_FALSE(Blocking());

    upgradeScreen.SetActive(false);
    shown_.clear();
    TreeUpgrade::onUpgradeSelected().Raise(*roots_[2]);
    EXPECT_EQ(shown_, Strings{"Fertilizer"});

    // Where no object is named so, the screen counts as closed.
    world_->DestroyImmediate(upgradeScreen);
    shown_.clear();
    TreeUpgrade::onUpgradeSelected().Raise(*roots_[1]);
    EXPECT_EQ(shown_, Strings{"Water"});
}

// The quick-upgrade tip waits for its prerequisite, then shows once.
TEST_F(Scenarios, TheQuickUpgradeTipWaitsForItsPrerequisite) {
    Ostrello::GlobalEvent& available = Global("QuickUpgradeAvailable");
    auto& first =
        Scenario<FirstSeedPlantingTutorial>([](BaseTutorial& s) { s.tutorialPrefsKey = "Planting"; });
    Scenario<QuickUpgradeTutorial>([&](QuickUpgradeTutorial& s) {
        s.tutorialPrefsKey = "QuickUpgrade";
        s.prerequisiteTutorial = &first;
        s.onQuickUpgradeAvailableEvent.eventKey = &available;
    });
    available.InvokeGlobal();
    EXPECT_TRUE(shown_.empty());
    first.SetTutorialCompleted(true);
    available.InvokeGlobal();
    available.InvokeGlobal();
    EXPECT_EQ(shown_, Strings{"QuickUpgrade"});
}

// The time upgrade's moment plays once the energy covers its next level.
TEST_F(Scenarios, TheTimeUpgradeTipPlaysWhenItsNextLevelIsAffordable) {
    int plays = 0;
    Ostrello::TutorialEvent& moment = Moment("TimeUpgradeMoment", plays);
    auto& time = economy_->Own(std::make_unique<TimeUpgrade>(), "Time", 450);
    time.parent = roots_[0];
    tree_->AddUpgrade(&time, nullptr);
    auto& scenario = Scenario<TimeUpgradeTutorial>([&](TimeUpgradeTutorial& s) {
        s.tutorialPrefsKey = "TimeUpgrade";
        s.energyScore = &score_;
        s.tutorialEvent = &moment;
    });
    ASSERT_TRUE(scenario.timeUpgrade);
    const int price = scenario.timeUpgrade->LevelUpCost();
    Energy(price - 1);
    EXPECT_EQ(plays, 0);
    Energy(price);
    Energy(price);
    EXPECT_EQ(plays, 1);
}

class UpgradeScreenScenario : public Scenarios {
protected:
    UpgradeScreenTutorial& Start() {
        return Scenario<UpgradeScreenTutorial>([this](UpgradeScreenTutorial& s) {
            s.tutorialPrefsKey = "UpgradeScreen";
            s.tanninsTutorialKey = "Tannins";
            s.purchaseTanninsTutorialKey = "PurchaseTannins";
            s.nutrientsFlowTutorialKey = "NutrientsFlow";
            s.nodeInfoTutorialKey = "NodeInfo";
            s.exitUpgradeScreenTutorialKey = "ExitUpgrades";
            s.tanninsUpgrade = tannins_;
            s.lightNutrientUpgrade = roots_[0];
            s.tanninsPopup = &Popup("Buy the tannins");
            s.upgradeScreenCompletePopup = &Popup("Well done");
            s.onQuickUpgradeAvailableEvent.eventKey = &quick_;
            s.onUpgradeNodeInfoDisplayHiddenEvent.eventKey = &infoHidden_;
        });
    }
    UpgradeButton& TanninsButton() {
        Engine::SceneObject& object = Element("Tannins Button");
        object.SetActive(false);
        auto& button = object.AddComponent<UpgradeButton>();
        button.hideOnCreated = false;  // as the shop's template has it
        button.showWithAnimation = false;
        button.upgrade = tannins_;
        object.SetActive(true);
        return button;
    }
    Ostrello::GlobalEvent& quick_ = Global("QuickUpgradeAvailable");
    Ostrello::GlobalEvent& infoHidden_ = Global("NodeInfoHidden");
};

// The tannins step lifts the tannins' upgrade button; closing a node's info lifts it again while
// the tannins are not bought, and leads on once they are. A done step goes straight to the next.
TEST_F(UpgradeScreenScenario, TheTanninsStepLiftsTheirButtonAndDoneStepsAreSkipped) {
    Start();
    UpgradeButton& button = TanninsButton();
    manager_->ShowTutorial("Tannins");
    const std::vector<TutorialButton*> guides = Guides(button.GetSceneObject());
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0]->tutorialKey, "Tannins");
    EXPECT_EQ(guides[0]->nextTutorialKey, "PurchaseTannins");
    EXPECT_EQ(guides[0]->tutorialSeriesPrefsKey, "PurchaseTannins");
    EXPECT_EQ(guides[0]->button.Get(), button.GetSceneObject().GetComponent<Engine::Button>());
    Step(3);
    EXPECT_TRUE(Lifted(button.GetSceneObject()));
    EXPECT_EQ(popups_, Strings{"Buy the tannins"});

    manager_->ShowTutorial("");
    EXPECT_FALSE(Lifted(button.GetSceneObject()));
    infoHidden_.InvokeGlobal();
    Step(3);
    EXPECT_TRUE(Lifted(button.GetSceneObject())) << shown_.size() << " " << GetInt("PurchaseTannins") << " "
                                                 << (guides[0]->originalParent ? "p" : "-");
    EXPECT_EQ(Guides(button.GetSceneObject()).size(), 1u);  // lifted again, not added again

    SetInt("PurchaseTannins", 1);
    shown_.clear();
    infoHidden_.InvokeGlobal();
    infoHidden_.InvokeGlobal();
    EXPECT_EQ(shown_, Strings{"ExitUpgrades"});

    SetInt("NutrientsFlow", 1);
    shown_.clear();
    manager_->ShowTutorial("Tannins");
    // The scenario skips the steps done; the button it added earlier hears the key too, and its
    // done series leads on to the next key.
    EXPECT_EQ(shown_, (Strings{"Tannins", "NutrientsFlow", "NodeInfo", "PurchaseTannins"}));
}

// Faults mended: each case leaves the player free to go on, with nothing lifted that is missing.
TEST_F(UpgradeScreenScenario, MissingElementsNeverTrapThePlayer) {
    Start();
    // Closing an info panel before the tannins step, with no tannins' button at all.
    infoHidden_.InvokeGlobal();
    EXPECT_TRUE(shown_.empty());
    // A tannins' button that has no tutorial button yet.
    UpgradeButton& button = TanninsButton();
    infoHidden_.InvokeGlobal();
    EXPECT_TRUE(Guides(button.GetSceneObject()).empty());
    // The tannins step with no tannins' button to lift: the overlay closes.
    world_->DestroyImmediate(button.GetSceneObject());
    manager_->ShowTutorial("Tannins");
    EXPECT_EQ(shown_, (Strings{"Tannins", ""}));
    EXPECT_FALSE(Blocking());
    // Tannins bought before the scenario came to them: the purchase counts as made and the chain
    // goes on, rather than close with the scenario never to be finished.
    tree_->AddUpgrade(tannins_, nullptr);
    shown_.clear();
    manager_->ShowTutorial("Tannins");
    EXPECT_EQ(shown_, (Strings{"Tannins", "NutrientsFlow"}));
    EXPECT_EQ(GetInt("PurchaseTannins"), 1);
}

// The scenario starts at its energy, or at the tannins' price where they cost more, so that the
// purchase it leads to can be paid; tannins already bought leave its own energy.
TEST_F(UpgradeScreenScenario, TheScenarioStartsOnceTheTanninsCanBePaid) {
    auto& first =
        Scenario<FirstSeedPlantingTutorial>([](BaseTutorial& s) { s.tutorialPrefsKey = "Planting"; });
    first.SetTutorialCompleted(true);
    const int price = tannins_->Cost();
    struct Case {
        int required;  // the scenario's own energy, against the price
        bool owned;
        int startsAt;
    };
    const std::vector<Case> cases{{-50, false, 0}, {50, false, 50}, {-50, true, -50}};
    int key = 0;
    for (const Case& c : cases) {
        if (c.owned) tree_->AddUpgrade(tannins_, nullptr);
        Energy(0);
        int plays = 0;
        Ostrello::TutorialEvent& moment = Moment("Upgrades" + std::to_string(++key), plays, false);
        Scenario<UpgradeScreenTutorial>([&](UpgradeScreenTutorial& s) {
            s.tutorialPrefsKey = "UpgradeScreen";
            s.prerequisiteTutorial = &first;
            s.energyScore = &score_;
            s.energyRequired = price + c.required;
            s.tutorialEvent = &moment;
            s.tanninsUpgrade = tannins_;
        });
        Energy(price + c.startsAt - 1);
        EXPECT_EQ(plays, 0) << key;
        Energy(price + c.startsAt);
        EXPECT_EQ(plays, 1) << key;
    }
}

// Started again after every step but the last was met, the chain passes over the steps done and
// shows the way out of the screen, once.
TEST_F(UpgradeScreenScenario, AChainStartedAgainAfterItsStepsGoesOnToTheWayOut) {
    Start();
    for (const char* key : {"PurchaseTannins", "NutrientsFlow", "NodeInfo"}) SetInt(key, 1);
    manager_->ShowTutorial("Tannins");
    EXPECT_EQ(shown_, (Strings{"Tannins", "NutrientsFlow", "NodeInfo", "ExitUpgrades"}));
    shown_.clear();
    infoHidden_.InvokeGlobal();
    EXPECT_TRUE(shown_.empty());
}

// The scenario's own key ends the chain with the completion popup and frees the screen; the
// quick-upgrade panel is hidden a frame after each offer until then.
TEST_F(UpgradeScreenScenario, TheQuickUpgradePanelStaysHiddenUntilTheScenarioIsDone) {
    auto& panel = Create("Quick Upgrade").AddComponent<QuickUpgradeDisplay>();
    UpgradeScreenTutorial& scenario = Start();
    quick_.InvokeGlobal();
    EXPECT_TRUE(panel.GetSceneObject().ActiveSelf());
    Step();
    EXPECT_FALSE(panel.GetSceneObject().ActiveSelf());
    panel.GetSceneObject().SetActive(true);
    quick_.InvokeGlobal();
    Step();
    EXPECT_FALSE(panel.GetSceneObject().ActiveSelf());
    EXPECT_EQ(scenario.quickUpgradeDisplay.Get(), &panel);

    manager_->ShowTutorial("UpgradeScreen");
    Step(2);
    EXPECT_FALSE(Blocking());
    EXPECT_EQ(popups_, Strings{"Well done"});
    scenario.SetTutorialCompleted(true);
    panel.GetSceneObject().SetActive(true);
    quick_.InvokeGlobal();
    quick_.InvokeGlobal();
    Step(2);
    EXPECT_TRUE(panel.GetSceneObject().ActiveSelf());
}

// The nutrients' flow lifts the two nodes and their line; the node-info step lifts the tannins'
// node and makes both nodes pressable again.
TEST_F(UpgradeScreenScenario, TheFlowAndNodeInfoStepsLiftTheGraphsElements) {
    Start();
    const auto node = [this](const std::string& name, TreeUpgrade& upgrade) -> UpgradeNode& {
        Engine::SceneObject& object = Element(name);
        object.SetActive(false);
        auto& made = object.AddComponent<UpgradeNode>();
        made.hideOnCreated = false;
        made.showWithAnimation = false;
        made.upgrade = &upgrade;
        object.SetActive(true);
        return made;
    };
    UpgradeNode& light = node("Light Node", Own(*roots_[0]));
    UpgradeNode& humus = node("Humus Node", *humus_);
    UpgradeNode& tannins = node("Tannins Node", *tannins_);
    Engine::SceneObject& lineObject = Element("Line");
    lineObject.SetActive(false);
    auto& line = lineObject.AddComponent<UpgradeConnection>();
    line.startNode = &light;
    line.endNode = &tannins;
    lineObject.SetActive(true);
    Step();

    manager_->ShowTutorial("NutrientsFlow");
    EXPECT_EQ(Guides(light.GetSceneObject()).size(), 1u);
    EXPECT_EQ(Guides(tannins.GetSceneObject()).size(), 1u);
    EXPECT_EQ(Guides(lineObject).size(), 1u);
    EXPECT_TRUE(Guides(humus.GetSceneObject()).empty());
    EXPECT_FALSE(light.Clickable());
    EXPECT_FALSE(tannins.Clickable());
    EXPECT_TRUE(Guides(lineObject)[0]->button.Get() == nullptr);
    Step(3);
    EXPECT_TRUE(Lifted(tannins.GetSceneObject()) && Lifted(light.GetSceneObject()) && Lifted(lineObject));
    EXPECT_TRUE(manager_->continueButton->ActiveSelf());
    manager_->OnClickContinue();
    EXPECT_EQ(shown_.back(), "NodeInfo");
    EXPECT_TRUE(light.Clickable());
    EXPECT_TRUE(tannins.Clickable());
    const std::vector<TutorialButton*> guides = Guides(tannins.GetSceneObject());
    ASSERT_EQ(guides.size(), 2u);
    EXPECT_EQ(guides[1]->tutorialKey, "NodeInfo");
    EXPECT_TRUE(guides[1]->nextTutorialKey.empty());
    EXPECT_TRUE(Guides(light.GetSceneObject()).size() == 1u);
}

class CompendiumScenario : public Scenarios {
protected:
    CompendiumTutorial& Start() {
        return Scenario<CompendiumTutorial>([this](CompendiumTutorial& s) {
            s.tutorialPrefsKey = "Compendium";
            s.animalVisitTutorialEvent = &visit_;
            s.compendiumButtonTutorialKey = "CompendiumButton";
            s.cameraButtonTutorialKey = "CameraButton";
            s.captureButtonTutorialKey = "CaptureButton";
            s.closeCameraButtonTutorialKey = "CloseCamera";
            s.compendiumAnimalTutorialKey = "CompendiumAnimal";
            s.compendiumScreenTutorialKey = "CompendiumScreen";
            s.compendiumAnimalPopup = &Popup("Your new friend");
            s.compendiumCompletePopup = &Popup("All done");
            s.showTutorialEvent = &show_;
            s.onExitCompendiumEvent.eventKey = &exit_;
        });
    }
    CompendiumButton& Entry(const std::string& name, bool unlocked) {
        entities_.push_back(std::make_unique<Ostrello::Entity>());
        Ostrello::Entity& entity = *entities_.back();
        entity.name = name;
        entity.id = 900 + static_cast<int>(entities_.size());
        entity.unlockedByDefault = unlocked;
        Engine::SceneObject& object = Element(name);
        object.SetActive(false);
        auto& button = object.AddComponent<CompendiumButton>();
        button.entity = &entity;
        object.SetActive(true);
        return button;
    }

    int visits_ = 0;
    Ostrello::TutorialEvent& visit_ = Moment("AnimalVisit", visits_);
    Ostrello::GlobalEvent& show_ = Global("ShowTutorial");
    Ostrello::GlobalEvent& exit_ = Global("ExitCompendium");
    EventLog& raised_ = Listen(show_);
    std::vector<std::unique_ptr<Ostrello::Entity>> entities_;
};

// The first photo of a newcomer marks the shutter's step done and leads to closing the camera.
TEST_F(CompendiumScenario, TheFirstCaptureLeadsToClosingTheCamera) {
    Start();
    AnimalController::onAnimalCaptured().Raise();
    AnimalController::onAnimalCaptured().Raise();
    EXPECT_EQ(GetInt("CaptureButton"), 1);
    EXPECT_EQ(shown_, Strings{"CloseCamera"});
}

// A photo taken after every step was walked, but the closing note never confirmed, shows that note
// alone: the chain would end at a compendium that is not open, with the screen blocked.
TEST_F(CompendiumScenario, ACaptureAfterEveryStepShowsOnlyTheClosingNote) {
    SetInt("CompendiumScreen", 1);
    Start();
    AnimalController::onAnimalCaptured().Raise();
    Step(2);
    EXPECT_TRUE(shown_.empty());
    EXPECT_FALSE(Blocking());
    EXPECT_EQ(popups_, Strings{"All done"});
}

// Resuming picks up where the player left off.
TEST_F(CompendiumScenario, ResumingPicksUpTheStepThePlayerLeft) {
    struct Case {
        const char* name;
        bool visited;
        int capture;
        int screen;
        Strings raised;
        std::size_t popups;
    };
    const std::vector<Case> cases = {
        {"no visit yet", false, 0, 0, {}, 0},
        {"visited, no photo", true, 0, 0, {"CameraButton"}, 0},
        {"photo, compendium not seen", true, 1, 0, {"CompendiumButton"}, 0},
        {"compendium seen", true, 1, 1, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetInt("AnimalVisit", c.visited ? 1 : 0);
        SetInt("CaptureButton", c.capture);
        SetInt("CompendiumScreen", c.screen);
        raised_.values.clear();
        popups_.clear();
        CompendiumTutorial& scenario = Start();
        scenario.OnStartGameComplete();
        scenario.OnInitialGrowthComplete();
        Step(2);
        EXPECT_EQ(raised_.values, c.raised);
        EXPECT_EQ(popups_.size(), c.popups);
        world_->DestroyImmediate(scenario.GetSceneObject());
    }
}

// The compendium's animal step lifts the first unlocked entry after a second; with none unlocked
// it lifts nothing.
TEST_F(CompendiumScenario, TheAnimalStepLiftsTheFirstUnlockedEntry) {
    Start();
    CompendiumButton& locked = Entry("Badger", false);
    manager_->ShowTutorial("CompendiumAnimal");
    EXPECT_TRUE(Guides(locked.GetSceneObject()).empty());

    CompendiumButton& robin = Entry("Robin", true);
    CompendiumButton& wren = Entry("Wren", true);
    manager_->ShowTutorial("CompendiumAnimal");
    ASSERT_EQ(Guides(robin.GetSceneObject()).size(), 1u);
    EXPECT_TRUE(Guides(wren.GetSceneObject()).empty());
    TutorialButton& guide = *Guides(robin.GetSceneObject())[0];
    EXPECT_EQ(guide.delayBeforeHighlight, 1);
    EXPECT_EQ(guide.nextTutorialKey, "CompendiumScreen");
    EXPECT_EQ(guide.tutorialSeriesPrefsKey, "CompendiumScreen");
    Step(3);
    EXPECT_FALSE(Lifted(robin.GetSceneObject()));  // still waiting out its second
    Step(30);
    EXPECT_TRUE(Lifted(robin.GetSceneObject()));
    Step(30);  // the dimming fades in, then the step's card shows
    EXPECT_EQ(popups_, Strings{"Your new friend"});
}

// A scenario's step that is already done leads on at once, inside the announcement of its key:
// the new button hears the key once, from the scenario, and the outer announcement still reaches
// every later listener with its own key.
TEST_F(CompendiumScenario, AStepAddedDuringAnAnnouncementHearsItsKeyOnce) {
    Start();
    Entry("Robin", true);
    SetInt("CompendiumScreen", 1);
    Strings late;
    GuidedTutorialManager::onShowTutorial().Subscribe(
        nullptr, [&late](const std::string& key) { late.push_back(key); });
    manager_->ShowTutorial("CompendiumAnimal");
    EXPECT_EQ(shown_, (Strings{"CompendiumAnimal", "CompendiumScreen"}));
    EXPECT_EQ(late, (Strings{"CompendiumScreen", "CompendiumAnimal"}));
}

// Leaving the compendium after its screen step ends the scenario with its popup, once.
TEST_F(CompendiumScenario, LeavingTheCompendiumAfterItsStepShowsTheCompletion) {
    Start();
    exit_.InvokeGlobal();
    SetInt("CompendiumScreen", 1);
    exit_.InvokeGlobal();
    exit_.InvokeGlobal();
    Step(2);
    EXPECT_EQ(popups_, Strings{"All done"});
}

// The garden's chain starts at the tree's level index 9, and its own key closes the overlay with
// the garden's popup; completing it lets the day run again.
TEST_F(Scenarios, TheGardenTutorialStartsAtTheTenthLevel) {
    TimeOfDay time;
    time.automatic = false;
    auto& scenario = Scenario<GardenTutorial>([&](GardenTutorial& s) {
        s.tutorialPrefsKey = "Garden";
        s.homeButtonTutorialKey = "HomeButton";
        s.timeOfDay = &time;
        s.gardenTutorialPopup = &Popup("Welcome to your garden");
    });
    scenario.OnStartGameComplete();
    tree_->growthLevel = 8;
    scenario.OnInitialGrowthComplete();
    EXPECT_TRUE(shown_.empty());
    tree_->growthLevel = 9;
    scenario.OnTreeGrowthComplete();
    tree_->growthLevel = 0;
    EXPECT_EQ(shown_, Strings{"HomeButton"});

    manager_->ShowTutorial("Garden");
    Step(2);
    EXPECT_EQ(shown_, (Strings{"HomeButton", "Garden", ""}));
    EXPECT_FALSE(Blocking());
    EXPECT_EQ(popups_, Strings{"Welcome to your garden"});
    scenario.OnGardenTutorialComplete();
    EXPECT_TRUE(time.automatic);
    EXPECT_TRUE(scenario.TutorialCompleted());
}

// Until the garden tutorial is done the day stands still at noon; the game's intro then starts
// the game a frame later when a tree grows, or introduces the garden when none does.
TEST_F(Scenarios, TheGardenIntroductionHoldsTheDayAndStartsTheGame) {
    TimeOfDay time;
    Ostrello::GlobalEvent& start = Global("StartGame");
    EventLog& started = Listen(start);
    auto& intro = Scenario<GardenIntroductionTutorial>([&](GardenIntroductionTutorial& s) {
        s.gardenTutorialPrefsKey = "Garden";
        s.timeOfDay = &time;
        s.startGameEvent = &start;
        s.gardenIntroductionPopup = &Popup("Plant a seed");
    });
    intro.SetTutorialTimeOfDay();
    EXPECT_FALSE(time.automatic);
    EXPECT_EQ(time.time, 0.5f);

    intro.OnGameIntroComplete();
    EXPECT_TRUE(started.values.empty());
    Step(2);
    EXPECT_EQ(started.values.size(), 1u);

    hub_->KillTree();
    Step();
    intro.OnGameIntroComplete();
    Step(2);
    EXPECT_EQ(started.values.size(), 1u);
    EXPECT_EQ(popups_, Strings{"Plant a seed"});

    SetInt("Garden", 1);
    intro.SetTutorialTimeOfDay();
    EXPECT_TRUE(time.automatic);
    intro.OnGameIntroComplete();
    Step(2);
    EXPECT_EQ(popups_.size(), 1u);
}

// Every key shown and every chain completed is sent; the time spent in the tutorials is added
// when the home button's step shows and again when the tracker goes before the garden is done, each
// time only what passed since the last addition.
TEST_F(Scenarios, TheTrackerSendsEachKeyAndKeepsTheTutorialTime) {
    Ostrello::PersistentData::SetFloat("TutorialTime", 100);
    auto& steps = Create("Steps").AddComponent<Ostrello::FirebaseAnalyticsEventTracker>();
    auto& total = Create("Total").AddComponent<Ostrello::FirebaseAnalyticsEventTracker>();
    total.eventName = "Tutorial_Time";
    auto& garden = Scenario<GardenTutorial>([](GardenTutorial& s) { s.tutorialPrefsKey = "Garden"; });
    auto& tracker = Scenario<TutorialAnalyticsTracker>([&](TutorialAnalyticsTracker& s) {
        s.tutorialAnalyticsEventTracker = &steps;
        s.tutorialTimeAnalyticsEventTracker = &total;
        s.gardenTutorial = &garden;
    });
    EXPECT_EQ(tracker.totalTutorialTime, 100);

    manager_->ShowTutorial("Water");
    EXPECT_EQ(steps.eventName, "Onboarding_Water");
    manager_->ShowTutorial("Water", "");
    EXPECT_EQ(steps.eventName, "Onboarding_WaterCompleted");
    manager_->ShowTutorial("");
    EXPECT_EQ(steps.eventName, "Onboarding_WaterCompleted");

    const double now = Engine::Time::GameTime();
    manager_->ShowTutorial("HomeButton");
    EXPECT_EQ(steps.eventName, "Onboarding_HomeButton");
    EXPECT_FLOAT_EQ(Ostrello::PersistentData::GetFloat("TutorialTime"), static_cast<float>(100 + now));
    EXPECT_EQ(total.eventName, "Tutorial_Time");

    Step(15);
    const double later = Engine::Time::GameTime();
    ASSERT_GT(later, now);
    world_->DestroyImmediate(tracker.GetSceneObject());
    EXPECT_FLOAT_EQ(Ostrello::PersistentData::GetFloat("TutorialTime"), static_cast<float>(100 + later));
    // Once the garden is done, a tracker that goes adds nothing.
    auto& again =
        Scenario<TutorialAnalyticsTracker>([&](TutorialAnalyticsTracker& s) { s.gardenTutorial = &garden; });
    garden.SetTutorialCompleted(true);
    Step(15);
    world_->DestroyImmediate(again.GetSceneObject());
    EXPECT_FLOAT_EQ(Ostrello::PersistentData::GetFloat("TutorialTime"), static_cast<float>(100 + later));
    // A later tracker of the same run, before the garden is done, adds only the time since then.
    garden.SetTutorialCompleted(false);
    auto& third =
        Scenario<TutorialAnalyticsTracker>([&](TutorialAnalyticsTracker& s) { s.gardenTutorial = &garden; });
    const double last = Engine::Time::GameTime();
    world_->DestroyImmediate(third.GetSceneObject());
    EXPECT_FLOAT_EQ(Ostrello::PersistentData::GetFloat("TutorialTime"), static_cast<float>(100 + last));
}

}  // namespace

/*
 * Checks the panels through which upgrades are inspected and bought: the info panel, the list of
 * possible upgrades, the quick offer and the purchase banner. Each panel is built in code on an
 * inactive object, given its fields and then activated. The info panel takes its subject from
 * `context_`, and the list's buttons put their upgrade there. Payments come out of `score_` and
 * are mirrored in the tree's energy, so tests set the points, act, and then compare both. Events
 * are observed by counting their raises, and several displays refresh only when a frame runs,
 * hence the steps between a change and its check.
 */
#include <memory>
#include <string>
#include <vector>

#include "upgrade_screen_fixture.h"

#include "engine/graphics/sprite.h"
#include "engine/input/input_state.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "garden/upgrades/possible_upgrades_display.h"
#include "garden/upgrades/quick_upgrade_display.h"
#include "garden/upgrades/upgrade_node_info_display.h"
#include "services/events/event_handler_basic.h"
#include "services/events/global_event.h"

namespace {

/// The upgrade screen's panels, with an icon for each nutrient and plenty of room for energy.
/// Humus and Loam cost as much as Tannins, 500, within the first level's limit of 1000.
class Panels : public Testing::UpgradeScreenTest {
public:
    // The input state is shared by the whole process, so a Shift left down would carry over into
    // the tests that follow.
    ~Panels() override { Engine::Input::State().KeyUp(Engine::KeyCode::LeftShift); }

protected:
    Panels() {
        humus_->parentCostMultiplier = 1;
        loam_->parentCostMultiplier = 1;
        for (NutrientEntity* nutrient : nutrients_) {
            // Held by pointer so that growing the vector does not move the sprites, whose
            // addresses the entities keep.
            icons_.push_back(std::make_unique<Engine::Sprite>());
            Icon(*nutrient, *icons_.back());
            // The tree has its own copy of each nutrient, so the icon goes on both the asset and
            // the copy.
            Icon(*tree_->GetNutrient(nutrient->name), *icons_.back());
        }
        score_.maxValue = 1000000;
        world_->AddSystem(Engine::Input::State());  // so that keys go down
    }
    static void Icon(Ostrello::Entity& entity, Engine::Sprite& sprite) {
        entity.SetData("Icon", Ostrello::Boxed::Object(&sprite));
    }
    Engine::Sprite* IconOf(int nutrient) { return icons_[static_cast<std::size_t>(nutrient)].get(); }
    Engine::Text& Label(Engine::SceneObject& parent, const std::string& name) {
        return Rect(name, &parent).GetSceneObject().AddComponent<Engine::Text>();
    }
    /// The info panel on an inactive object, fields set, then started.
    UpgradeNodeInfoDisplay& InfoPanel() {
        Engine::SceneObject& object = Rect("Info").GetSceneObject();
        object.SetActive(false);
        auto& panel = object.AddComponent<UpgradeNodeInfoDisplay>();
        // With no hiding at creation and no animation, a test can read the panel straight after
        // setting the context.
        panel.hideOnCreated = false;
        panel.showWithAnimation = false;
        panel.upgradeContext = context_.get();
        panel.energyScore = &score_;
        panel.energySprite = &energySprite_;
        panel.levelText = &Label(object, "Level");
        panel.levelUpHeader = &Label(object, "Header");
        panel.levelCostText = &Label(object, "Cost");
        panel.levelUpButton = &Rect("Buy", &object).GetSceneObject().AddComponent<Engine::Button>();
        panel.enableNodeToggle = &Rect("Switch", &object).GetSceneObject().AddComponent<Engine::Toggle>();
        panel.informationContainer = &Rect("Production", &object);
        panel.resourcesContainer = &Rect("Holding", &object);
        panel.onDisplayHiddenEvent = &hidden_;
        Listen(hidden_, "Upgrade Panel Hidden", hides_);

        // The panel fills its containers from these two templates, which stay inactive themselves.
        // An arrow has just a label, so `Rows` tells the two apart by whether a child has an
        // UpgradeProductionDisplay.
        Engine::SceneObject& row = Rect("Row").GetSceneObject();
        row.SetActive(false);
        auto& display = row.AddComponent<UpgradeProductionDisplay>();
        display.icon = &Rect("Icon", &row).GetSceneObject().AddComponent<Engine::UiImage>();
        display.text = &Label(row, "Amount");
        display.warningIcon = &Rect("Warning", &row).GetSceneObject().AddComponent<Engine::UiImage>();
        panel.productionDisplayTemplate = &display;
        Engine::SceneObject& arrow = Rect("Arrow").GetSceneObject();
        arrow.SetActive(false);
        Label(arrow, "Time");
        panel.informationArrow = &arrow;
        object.SetActive(true);
        return panel;
    }
    /// Each row of a container: its icon, its text and whether it warns; the arrow reads its time.
    struct Row {
        Engine::Sprite* icon;
        std::string text;
        bool warning;
        // Icons compare by address, so a row has to show the very sprite the fixture gave out.
        friend bool operator==(const Row&, const Row&) = default;
    };
    std::vector<Row> Rows(Engine::Transform& container) {
        std::vector<Row> rows;
        Engine::SceneObject& object = container.GetSceneObject();
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            Engine::SceneObject& child = object.Child(i);
            // A row replaced during this frame can still be a child until the frame ends; counting
            // it would list old and new rows together.
            if (child.IsMarkedForDestruction()) continue;
            if (auto* display = child.GetComponent<UpgradeProductionDisplay>())
                rows.push_back({display->icon->sprite.Get(), display->text->text,
                                display->warningIcon->GetSceneObject().ActiveSelf()});
            else
                rows.push_back({nullptr, child.GetComponentInChildren<Engine::Text>(true)->text, false});
        }
        return rows;
    }
    /// Counts the raises of `event` in `count`.
    void Listen(Ostrello::GlobalEvent& event, const std::string& name, int& count) {
        event.name = name;
        handlers_.push_back(std::make_unique<Ostrello::EventHandlerBasic>(event));
        handlers_.back()->Initialize(Create(name + " Listener"), {[&count](const std::any&) { ++count; }});
    }
    void Shift(bool held) {
        if (held)
            Engine::Input::State().KeyDown(Engine::KeyCode::LeftShift);
        else
            Engine::Input::State().KeyUp(Engine::KeyCode::LeftShift);
        // A frame has to run for the key change to take effect, so the purchase that depends on it
        // comes after this.
        Step();
    }

    std::vector<std::unique_ptr<Engine::Sprite>> icons_;  // Light, Water, Fertilizer, Love
    Engine::Sprite energySprite_;
    Ostrello::GlobalEvent hidden_;
    int hides_ = 0;
    std::vector<std::unique_ptr<Ostrello::EventHandlerBasic>> handlers_;
};

TEST_F(Panels, TheInfoPanelShowsAnUpgradeToBuyOrOneOwned) {
    UpgradeNodeInfoDisplay& panel = InfoPanel();
    roots_[1]->Select();
    Own(*roots_[1]).SetLevel(Own(*roots_[1]).maxLevel);
    struct Case {
        const char* what;
        TreeUpgrade* shown;
        std::string header, level, cost;
        bool buttonShown, toggleShown, holdingShown;
        std::vector<Row> production;
    };
    // Production reads as input, time and output: 2 Light in 1s give 4 energy. A root has no
    // input, so it shows its energy alone. Water Root's cost of 2000 and its 20 energy both fit
    // level 10, at 200 and 2 a level; the cost text is still filled in there, though the button is
    // hidden.
    const std::vector<Case> cases = {
        {"an asset to buy",
         tannins_,
         "Purchase",
         "LV.1",
         "500",
         true,
         false,
         false,
         {{IconOf(0), "2", false}, {nullptr, "1s", false}, {&energySprite_, "4", false}}},
        {"an owned root",
         &Own(*roots_[0]),
         "Level Up",
         "LV.1",
         "100",
         true,
         false,
         true,
         {{&energySprite_, "2", false}}},
        {"an owned root at its highest level",
         &Own(*roots_[1]),
         "Level Up",
         "MAX",
         "2000",
         false,
         false,
         true,
         {{&energySprite_, "20", false}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // One panel serves all the cases, so rows left over from the case before would show up in
        // the comparison below.
        context_->SetObject(each.shown);
        EXPECT_EQ(panel.upgrade.Get(), each.shown);
        EXPECT_EQ(panel.levelUpHeader->text, each.header);
        EXPECT_EQ(panel.levelText->text, each.level);
        EXPECT_EQ(panel.levelCostText->text, each.cost);
        EXPECT_EQ(panel.levelUpButton->GetSceneObject().ActiveSelf(), each.buttonShown);
        EXPECT_EQ(panel.enableNodeToggle->GetSceneObject().ActiveSelf(), each.toggleShown);
        EXPECT_EQ(panel.resourcesContainer->GetSceneObject().ActiveSelf(), each.holdingShown);
        EXPECT_EQ(Rows(*panel.informationContainer), each.production);
    }

    // An owned converter with a child: its switch shows, its product is passed on, and a starved
    // input warns. It holds what it has made and not passed on, shown every frame.
    tannins_->Select();
    humus_->Select();
    // The cast throws std::bad_cast if the tree's copy is not an OutputUpgrade, so the output
    // fields used below can be relied on.
    auto& owned = dynamic_cast<OutputUpgrade&>(Own(*tannins_));
    hub_->CurrentTree()->StopSimulation();
    owned.canTakeMask[nutrients_[0]] = false;
    owned.canTakeCount = 1;
    // Level 2 doubles both sides: 2 Light becomes 4, and a product of 4 becomes 8. With Humus as a
    // child, that product is Fertilizer and not energy.
    owned.SetLevel(2);
    context_->SetObject(&owned);
    EXPECT_TRUE(panel.enableNodeToggle->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(panel.enableNodeToggle->IsOn());
    // The expected warning is asked of the upgrade itself, so the row has to agree with it.
    EXPECT_EQ(Rows(*panel.informationContainer),
              (std::vector<Row>{{IconOf(0), "4", owned.HasRunWarningForNutrient(nutrients_[0])},
                                {nullptr, "1s", false},
                                {IconOf(2), "8", false}}));
    owned.outputNutrients.front().second = 7;
    Step();
    EXPECT_EQ(Rows(*panel.resourcesContainer), (std::vector<Row>{{IconOf(2), "7", false}}));
    // Changed without setting the context again: the next frame has to show the new amount, in the
    // one row and not in a second beside it.
    owned.outputNutrients.front().second = 9;
    Step();
    EXPECT_EQ(Rows(*panel.resourcesContainer), (std::vector<Row>{{IconOf(2), "9", false}}));

    panel.OnToggle(false);
    EXPECT_FALSE(owned.enabled);
}

TEST_F(Panels, BuyingFromTheInfoPanelPaysOnceAndCloses) {
    UpgradeNodeInfoDisplay& panel = InfoPanel();
    context_->SetObject(tannins_);
    // One short of the 500. The method is called directly, so the refusal has to come from the
    // method and not from a disabled button.
    score_.SetPoints(499);
    panel.TryPurchaseLevelUp();
    EXPECT_FALSE(tree_->HasUpgrade(tannins_));
    EXPECT_EQ(score_.Value(), 499);
    Step();
    // The button's state follows in the next frame, hence the Step before each check of it.
    EXPECT_FALSE(panel.levelUpButton->Interactable());

    score_.SetPoints(1200);
    Step();
    EXPECT_TRUE(panel.levelUpButton->Interactable());
    panel.TryPurchaseLevelUp();
    EXPECT_TRUE(tree_->HasUpgrade(tannins_));
    EXPECT_EQ(score_.Value(), 700);
    // The test sets points on the score alone; the purchase brings the tree's energy to the same
    // 700.
    EXPECT_EQ(tree_->energy, 700);
    EXPECT_EQ(hides_, 1);
    // A second press while the panel hides charges nothing.
    panel.TryPurchaseLevelUp();
    // The 700 left would pay for another 500, so the second press is not refused for want of
    // energy.
    EXPECT_EQ(score_.Value(), 700);
}

TEST_F(Panels, LevelsAreBoughtOneAtATimeOrTenWithShift) {
    UpgradeNodeInfoDisplay& panel = InfoPanel();
    TreeUpgrade& light = Own(*roots_[0]);  // each level costs its level times 100
    // Leaves room above level 11, so that Shift is stopped by its limit of ten and not by the
    // highest level.
    light.maxLevel = 20;
    struct Case {
        const char* what;
        bool shift;
        int energy;
        int levels;
        int left;
    };
    // From level 1, 650 pays 100 + 200 + 300 and leaves 50, short of the 400 for the next. 7800
    // would pay for twelve levels, at 100 up to 1200; ten of them cost 5500 and leave 2300.
    const std::vector<Case> cases = {
        {"one press, one level", false, 1000, 1, 900},
        {"too little for one", false, 99, 0, 99},
        {"Shift with energy for three more", true, 650, 3, 50},
        {"Shift with energy for twelve stops at ten", true, 7800, 10, 2300},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The cases share one copy, so each has to start again from level 1.
        light.SetLevel(1);
        context_->SetObject(&light);
        Shift(each.shift);
        // Set after the frame that `Shift` runs, so that nothing this frame does to the energy
        // enters the sums. Both stores start equal because both are expected to end at the same
        // remainder.
        score_.SetPoints(each.energy);
        tree_->energy = each.energy;
        panel.TryPurchaseLevelUp();
        EXPECT_EQ(light.Level(), 1 + each.levels);
        EXPECT_EQ(score_.Value(), each.left);
        EXPECT_EQ(tree_->energy, each.left);
        EXPECT_EQ(panel.levelText->text, "LV." + std::to_string(light.Level()));
    }
    light.SetLevel(light.maxLevel);
    // The 2300 left by the last case would cover the 2000 that a step from level 20 would cost, so
    // the refusal comes from the level.
    panel.TryPurchaseLevelUp();
    EXPECT_EQ(light.Level(), light.maxLevel);
    EXPECT_EQ(score_.Value(), 2300);
    // Unlike a first purchase, a level-up leaves the panel open.
    EXPECT_EQ(hides_, 0);
}

TEST_F(Panels, TheListOffersWhatTheLevelAllowsCheapestFirst) {
    Engine::SceneObject& view = Create("View");
    Engine::SceneObject& list = view.CreateChild("List");
    list.AddComponent<Engine::RectTransform>();
    Engine::SceneObject& object = Create("Possible");
    object.SetActive(false);
    auto& display = object.AddComponent<PossibleUpgradesDisplay>();
    display.scrollView = &view;
    display.contentLayoutGroup = &list.AddComponent<Engine::HorizontalLayoutGroup>();
    display.contentSizeFitter = &list.AddComponent<Engine::ContentSizeFitter>();
    Engine::SceneObject& button = Rect("Button").GetSceneObject();
    button.SetActive(false);
    auto& entry = button.AddComponent<UpgradeButton>();
    entry.hideOnCreated = false;
    entry.showWithAnimation = false;
    entry.upgradeContext = context_.get();
    entry.costDisplay = &Label(button, "Cost");
    display.upgradeButtonTemplate = &entry;
    tree_->nutrients[3].startEnergyCost = 2000;  // Love's root is beyond this level's limit
    // With no energy at all the list is still filled: it goes by the level's limit and by what the
    // tree owns, not by what can be paid for now.
    score_.SetPoints(0);
    object.SetActive(true);

    auto offered = [&] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < list.ChildCount(); ++i)
            if (!list.Child(i).IsMarkedForDestruction())
                names.push_back(list.Child(i).GetComponent<UpgradeButton>()->Upgrade()->name + " " +
                                list.Child(i).GetComponent<UpgradeButton>()->costDisplay->text);
        return names;
    };
    EXPECT_EQ(offered(), (std::vector<std::string>{"Water Root 200", "Fertilizer Root 300", "Tannins 500"}));
    EXPECT_TRUE(display.contentLayoutGroup->Enabled());
    // The layout group and the fitter work just long enough to place the buttons; two frames later
    // both are off.
    Step(2);
    EXPECT_FALSE(display.contentLayoutGroup->Enabled());
    EXPECT_FALSE(display.contentSizeFitter->Enabled());

    // The buttons are in order of price, so the third is Tannins. The click puts the asset itself
    // in the context, as the tree has no copy yet.
    list.Child(2).GetComponent<UpgradeButton>()->OnClick();
    EXPECT_EQ(context_->GetContext<TreeUpgrade>(), tannins_);
    // A purchase takes its button away and brings in what it opens.
    tannins_->Select();
    // Humus is opened by owning Tannins, while Loam still waits for Humus.
    EXPECT_EQ(offered(), (std::vector<std::string>{"Water Root 200", "Fertilizer Root 300", "Humus 500"}));

    // With nothing left to offer the list hides.
    for (TreeUpgrade* each : std::vector<TreeUpgrade*>{roots_[1], roots_[2], humus_, loam_}) each->Select();
    // Love's root is still not bought, but at 2000 it is beyond the limit and does not keep the
    // list open. In the loop Humus comes before Loam, because owning it opens Loam.
    EXPECT_FALSE(view.ActiveSelf());
}

/// The quick panel, with Light's root owned at level 1 (its next level costs 100).
class QuickPanel : public Panels {
protected:
    QuickPanel() {
        Engine::SceneObject& object = Create("Quick");
        object.SetActive(false);
        quick_ = &object.AddComponent<QuickUpgradeDisplay>();
        quick_->playerEnergy = &score_;
        quick_->header = &Label(object, "Header");
        quick_->price = &Label(object, "Price");
        quick_->icon = &Rect("Icon", &object).GetSceneObject().AddComponent<Engine::UiImage>();
        quick_->onQuickUpgradeAvailable = &available_;
        // Listening starts before the object is activated, so an offer raised on starting is
        // counted too.
        Listen(available_, "Quick Upgrade", offers_);
        object.SetActive(true);
    }

    QuickUpgradeDisplay* quick_ = nullptr;
    Ostrello::GlobalEvent available_;
    int offers_ = 0;
};

TEST_F(QuickPanel, ItOffersTheBestPurchaseTheEnergyCovers) {
    Own(*roots_[0]).SetLevel(2);  // next level 200
    struct Case {
        const char* what;
        int waterCost;
        int energy;
        std::string header, price;
    };
    // Light Root's next level costs 200 in each case, so 150 energy cannot buy it. At 400 both are
    // within reach: Water Root wins at 150 as the cheaper, and loses the tie at 200. The header
    // names the level to be reached, LV.3 for a root at level 2.
    const std::vector<Case> cases = {
        {"nothing affordable", 200, 150, "", ""},
        {"only a new upgrade", 150, 150, "Water Root", "150"},
        {"a new one cheaper than the level", 150, 400, "Water Root", "150"},
        {"a tie goes to the level", 200, 400, "Light Root LV.3", "200"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        tree_->nutrients[1].startEnergyCost = each.waterCost;
        // These prices and the multiplier put the other purchases out of reach, which leaves Water
        // Root against Light Root's next level.
        tree_->nutrients[2].startEnergyCost = 5000;
        tree_->nutrients[3].startEnergyCost = 5000;
        tannins_->parentCostMultiplier = 1000;
        score_.SetPoints(each.energy);
        quick_->CheckUpgrades();  // the prices changed, not only the energy
        EXPECT_EQ(quick_->GetSceneObject().ActiveSelf(), !each.header.empty());
        // With nothing to offer the panel is hidden, and its texts are left unchecked.
        if (each.header.empty()) continue;
        EXPECT_EQ(quick_->header->text, each.header);
        EXPECT_EQ(quick_->price->text, each.price);
    }

    // Of the level-ups, the lowest level, though another's next level is cheaper.
    roots_[1]->Select();
    Own(*roots_[1]).SetLevel(1);
    Own(*roots_[0]).SetLevel(3);                // its next level costs 300
    tree_->nutrients[1].startEnergyCost = 400;  // and Water's 400
    // Set after the levels and prices, because a change of energy makes the panel choose again and
    // it has to see them.
    score_.SetPoints(1000);
    // Both level-ups are within the 1000. Water Root at level 1 wins over Light Root at level 3,
    // although it costs 400 against 300.
    EXPECT_EQ(quick_->CurrentUpgrade(), &Own(*roots_[1]));
    EXPECT_GT(offers_, 0);
}

// A press pays for what the tree owns of the offer: an offer bought meanwhile levels the tree's
// copy, never the asset, and an offer at its highest level costs nothing.
TEST_F(QuickPanel, APressBuysTheOfferOrTheNextLevelOfTheTreesOwnCopy) {
    tree_->nutrients[1].startEnergyCost = 50;
    score_.SetPoints(60);
    ASSERT_EQ(quick_->CurrentUpgrade(), roots_[1]);
    quick_->OnClick();
    EXPECT_TRUE(tree_->HasUpgrade(roots_[1]));
    EXPECT_EQ(score_.Value(), 10);
    EXPECT_EQ(tree_->energy, 10);

    // Stale: the asset is still offered, but the tree bought it since.
    quick_->upgrade = roots_[2];
    roots_[2]->Select();
    score_.SetPoints(1000);
    // Set again, because the purchase and the new points can make the panel choose an offer of its
    // own.
    quick_->upgrade = roots_[2];
    quick_->OnClick();
    // The press pays 300 for the copy's step from level 1 to 2, while the asset that was offered
    // keeps level 1.
    EXPECT_EQ(Own(*roots_[2]).Level(), 2);
    EXPECT_EQ(roots_[2]->Level(), 1);
    EXPECT_EQ(score_.Value(), 1000 - 300);

    Own(*roots_[2]).SetLevel(Own(*roots_[2]).maxLevel);
    // Put on offer by hand, to reach the case of a press on an upgrade with no level left to buy.
    quick_->upgrade = &Own(*roots_[2]);
    const int before = score_.Value();
    quick_->OnClick();
    EXPECT_EQ(Own(*roots_[2]).Level(), Own(*roots_[2]).maxLevel);
    EXPECT_EQ(score_.Value(), before);
    // The press also moves the panel on from an offer that can no longer be bought.
    EXPECT_NE(quick_->CurrentUpgrade(), &Own(*roots_[2]));
}

TEST_F(Panels, TheBannerNamesEachPurchase) {
    Engine::SceneObject& object = Create("Banner");
    object.SetActive(false);
    auto& banner = object.AddComponent<UpgradeSelectionDisplay>();
    banner.title = &Label(object, "Title");
    object.SetActive(true);
    // The banner hides itself on starting and stays hidden until a purchase shows it.
    EXPECT_FALSE(object.ActiveSelf());
    tannins_->Select();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(banner.title->text, "Tannins");
}

}  // namespace

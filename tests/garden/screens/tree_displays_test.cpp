/*
 * Checks the displays that describe a tree and the garden: the level badge, the life cycle panel,
 * the bonuses, the goal counter and a score's maximum. They read from the fixture's energy score,
 * the hub's current tree and saved values in PersistentData. Each display gets its references
 * while inactive and reads its sources when activated. The badge and the life cycle panel also
 * follow changes while shown, so several tests hide and show a display to tell a fresh read from a
 * live update.
 */
#include <memory>
#include <string>
#include <vector>

#include "../hub/hub_fixture.h"

#include "engine/scene/cloner.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/application/persistent_data.h"
#include "garden/screens/garden_displays.h"
#include "garden/screens/tree_level_display.h"
#include "garden/screens/tree_lifecycle_display.h"

namespace {

namespace PersistentData = Ostrello::PersistentData;

/// The tree displays over a garden of two plots, the first planted with the fixture's seed of two
/// levels (the second costs 600).
class TreeDisplays : public Testing::HubTest {
protected:
    TreeDisplays() {
        Open({0, 10});
        hub_->StartGame();
        // Stays with the first plot's tree. After another plot is selected, `hub_->CurrentSeed()`
        // gives a different one.
        tree_ = hub_->CurrentSeed();
    }
    // Adds a named child with one component and returns that component; the parent's scene object
    // owns both.
    template <class T>
    T& Child(Engine::SceneObject& parent, const std::string& name) {
        return parent.CreateChild(name).AddComponent<T>();
    }
    // Returns the badge wired but not activated, so a test can still prepare the score or the
    // levels before the first read.
    TreeLevelDisplay& Badge() {
        auto& badge = Make<TreeLevelDisplay>("Badge");
        Engine::SceneObject& object = badge.GetSceneObject();
        badge.energyScore = &score_;
        badge.icon = &Child<Engine::UiImage>(object, "Icon");
        badge.background = &Child<Engine::UiImage>(object, "Background");
        badge.progress = &Child<Engine::Slider>(object, "Progress");
        badge.highlight = &object.CreateChild("Highlight");
        badge.availableColor = Engine::Color{1, 0.6f, 0.2f, 1};
        badge.unavailableColor = Engine::Color{0.5f, 0.5f, 0.5f, 1};
        return badge;
    }

    TreeData* tree_ = nullptr;
};

TEST_F(TreeDisplays, TheBadgeFillsTowardTheNextLevelAndGlowsOnceItIsAffordable) {
    auto icon = std::make_unique<Engine::Sprite>();
    levels_[0]->icon = icon.get();
    TreeLevelDisplay& badge = Badge();
    badge.GetSceneObject().SetActive(true);
    EXPECT_EQ(badge.icon->sprite.Get(), icon.get());
    EXPECT_TRUE(badge.progress->GetSceneObject().ActiveSelf());

    struct Case {
        int energy;
        float fill;
        bool affordable;
    };
    // The bar is energy over cost: 300 / 600 = 0.5. The pair 599 and 600 pins the border, where
    // having exactly the cost already counts as affordable.
    for (const Case& row : {Case{300, 0.5f, false}, Case{599, 599.0f / 600, false}, Case{600, 1, true}}) {
        SCOPED_TRACE(row.energy);
        score_.SetPoints(row.energy);
        EXPECT_FLOAT_EQ(badge.progress->Value(), row.fill);
        EXPECT_EQ(badge.highlight->ActiveSelf(), row.affordable);
        EXPECT_EQ(badge.background->color, row.affordable ? badge.availableColor : badge.unavailableColor);
    }

    // At the last level the bar goes, and energy changes leave the badge as it is.
    tree_->GrowToNextOperation();
    EXPECT_FALSE(badge.progress->GetSceneObject().ActiveSelf());
    // 2000 would have paid for the earlier level, so a badge that still compared energy with a
    // cost would light up here.
    score_.SetPoints(2000);
    EXPECT_FALSE(badge.highlight->ActiveSelf());

    // Shown again for a tree with a next level, the bar comes back with that tree's progress.
    badge.GetSceneObject().SetActive(false);
    hub_->SelectLevel(1);
    hub_->StartGame();
    // Set while the badge is hidden, so the 150 / 600 = 0.25 below has to be read on activation.
    score_.SetPoints(150);
    badge.GetSceneObject().SetActive(true);
    EXPECT_TRUE(badge.progress->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(badge.progress->Value(), 0.25f);

    // Hidden, it no longer follows the tree it showed.
    badge.GetSceneObject().SetActive(false);
    // This takes the second tree to its last level, which would remove the bar if the badge still
    // listened. ActiveSelf reads the bar's own flag, so it can be checked although the badge
    // around it is hidden.
    hub_->CurrentSeed()->GrowToNextOperation();
    EXPECT_TRUE(badge.progress->GetSceneObject().ActiveSelf());
}

TEST_F(TreeDisplays, TheLifeCyclePanelShowsTheAgeTheStagesAndTheButtonThatBuysTheNextLevel) {
    auto& stageTemplate = Template("Stage").AddComponent<TreeLifecycleStageDisplay>();
    Engine::SceneObject& stage = stageTemplate.GetSceneObject();
    stageTemplate.activeGroup = &stage.CreateChild("Done");
    stageTemplate.progressGroup = &stage.CreateChild("Progress");
    stageTemplate.progressImage = &stageTemplate.progressGroup->AddComponent<Engine::UiImage>();
    stageTemplate.iconGroup = &stage.AddComponent<Engine::CanvasGroup>();
    stageTemplate.levelText = &Child<Engine::Text>(stage, "Level");
    stageTemplate.icon = &Child<Engine::UiImage>(stage, "Icon");
    stageTemplate.energyScore = &score_;

    auto& panel = Make<TreeLifecycleDisplay>("Life Cycle");
    Engine::SceneObject& object = panel.GetSceneObject();
    panel.hideOnCreated = false;
    panel.ageDisplayText = &Child<Engine::Text>(object, "Age");
    panel.purchaseNextLevelButton = &Child<Engine::Button>(object, "Grow");
    panel.purchaseButtonSparkles = &object.CreateChild("Sparkles");
    panel.nextLevelEnergyText = &Child<Engine::Text>(object, "Price");
    panel.energyScore = &score_;
    panel.stageTemplate = &stageTemplate;
    panel.stagesLayout = &object.CreateChild("Stages");
    levels_[1]->energyCost = 12500;
    // The maximum is raised before any points are set, so that the 12500 used further down lies
    // within it.
    score_.maxValue = 20000;
    score_.SetPoints(5000);
    object.SetActive(true);

    EXPECT_EQ(panel.ageDisplayText->text, "Day 1");
    EXPECT_EQ(panel.nextLevelEnergyText->text, "12,500");
    EXPECT_FALSE(panel.purchaseNextLevelButton->Interactable());
    EXPECT_FALSE(panel.purchaseButtonSparkles->ActiveSelf());
    std::vector<TreeLifecycleStageDisplay*> stages;
    panel.stagesLayout->GetComponentsInChildren(stages);
    ASSERT_EQ(stages.size(), 2u);
    struct Look {
        std::string level;
        bool done, current;
        float alpha;
    };
    // Reads through the pointers in `stages`, and is called again after the purchase. Buying a
    // level therefore has to update the existing stages and not replace them.
    auto expect = [&](const std::vector<Look>& looks) {
        for (std::size_t i = 0; i < looks.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(stages[i]->levelText->text, looks[i].level);
            EXPECT_EQ(stages[i]->activeGroup->ActiveSelf(), looks[i].done);
            EXPECT_EQ(stages[i]->progressGroup->ActiveSelf(), looks[i].current);
            EXPECT_FLOAT_EQ(stages[i]->iconGroup->alpha, looks[i].alpha);
        }
    };
    // Stage 1 is the current one and shows progress toward the next level, 5000 / 12500 = 0.4.
    // Stage 2 has not been reached and is dimmed to 0.8.
    expect({{"1", false, true, 1}, {"2", false, false, 0.8f}});
    EXPECT_FLOAT_EQ(stages[0]->progressImage->fillAmount, 0.4f);

    // Energy that exactly pays lets the button buy the level, with sparkles.
    score_.SetPoints(12500);
    EXPECT_TRUE(panel.purchaseNextLevelButton->Interactable());
    EXPECT_TRUE(panel.purchaseButtonSparkles->ActiveSelf());
    EXPECT_FLOAT_EQ(stages[0]->progressImage->fillAmount, 1);
    panel.TriggerNextLevel();
    EXPECT_EQ(tree_->growthLevel, 1);
    // The level costs exactly what was there: 12500 - 12500 = 0.
    EXPECT_EQ(score_.Value(), 0);

    // At the last level there is nothing to buy, and no stage grows.
    EXPECT_FALSE(panel.purchaseNextLevelButton->GetSceneObject().ActiveSelf());
    expect({{"1", true, false, 1}, {"2", true, false, 1}});

    // Shown again, the row is built anew; a day later the tree is a day older.
    object.SetActive(false);
    clock_.Advance(24 * 3600);
    object.SetActive(true);
    Step();
    EXPECT_EQ(panel.ageDisplayText->text, "Day 2");
    // A new list, because the stages fetched before were replaced when the panel reopened. The
    // count of 2 also shows that the old row is gone; left in place, it would make four.
    std::vector<TreeLifecycleStageDisplay*> rebuilt;
    panel.stagesLayout->GetComponentsInChildren(rebuilt);
    EXPECT_EQ(rebuilt.size(), 2u);
}

TEST_F(TreeDisplays, BonusesShowOnlyTheFactorsThatDoSomething) {
    Ostrello::Entity breeze;
    // No "Energy" entry, so that factor has nothing to show. "Time" is a whole number beside a
    // fractional "Speed", and the labels follow suit: "x2" and "x1.5".
    breeze.data = {{"Speed", 1.5f}, {"Time", 2}};
    breeze.OnAfterDeserialize();
    struct Case {
        std::string plot;
        int recycle;
        std::vector<Ostrello::Entity*> bonuses;
        std::vector<std::string> shown;  // recycle, energy, speed, time; empty when hidden
    };
    const std::vector<Case> cases = {
        {"none", 1, {}, {"", "", "", ""}},
        {"recycled twice, in a breeze", 3, {&breeze}, {"x3", "", "x1.5", "x2"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.plot);
        // A multiplier of 1 changes nothing and is hidden, while 3 shows as "x3".
        PersistentData::SetInt("LevelMultiplier0", row.recycle);
        Plot(0).bonuses.assign(row.bonuses.begin(), row.bonuses.end());
        auto& display = Make<BonusesDisplay>("Bonuses");
        std::vector<Engine::Text*> labels;
        for (const char* name : {"Recycle", "Energy", "Speed", "Time"})
            labels.push_back(&Child<Engine::Text>(display.GetSceneObject().CreateChild(name), "Label"));
        display.recycleDisplay = labels[0];
        display.energyDisplay = labels[1];
        display.speedDisplay = labels[2];
        display.timeDisplay = labels[3];
        display.GetSceneObject().SetActive(true);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            bool shown = !row.shown[i].empty();
            EXPECT_EQ(labels[i]->GetSceneObject().Parent()->ActiveSelf(), shown) << i;
            if (shown) {
                EXPECT_EQ(labels[i]->text, row.shown[i]);
            }
        }
    }
}

TEST_F(TreeDisplays, TheGoalCounterCountsFinishedTreesInGoals) {
    SavePlanetScore goal;
    auto& display = Make<SavePlanetScoreDisplay>("Goal");
    display.score = &goal;
    display.goalFill = &display.GetSceneObject().AddComponent<Engine::UiImage>();
    display.text = &Child<Engine::Text>(display.GetSceneObject(), "Count");
    struct Case {
        int finished;
        float fill;
        std::string goals;
    };
    // With a goal of 8 trees, 17 finished make 17 / 8 = 2 whole goals and 1 / 8 of the next. At
    // exactly 16 the bar is back at 0 and not full.
    for (const Case& row : {Case{5, 5.0f / 8, "0"}, Case{16, 0, "2"}, Case{17, 1.0f / 8, "2"}}) {
        SCOPED_TRACE(row.finished);
        // The multiplier stands at 1 before any recycling, so it is always one more than the trees
        // it accounts for.
        PersistentData::SetInt("LevelMultiplier1", row.finished + 1);  // recycled trees count
        display.GetSceneObject().SetActive(true);
        EXPECT_EQ(goal.Value(), row.finished);
        EXPECT_FLOAT_EQ(display.goalFill->fillAmount, row.fill);
        EXPECT_EQ(display.text->text, row.goals);
        // Hidden at the end of each row, so that the next activation reads the count anew.
        display.GetSceneObject().SetActive(false);
    }
    // A goal of no trees shows nothing rather than dividing by it.
    goal.savePlanetValue = 0;
    // A marker text: finding it unchanged shows that the display left the label alone, which the
    // old "2" could not have told from a fresh result.
    display.text->text = "kept";
    display.GetSceneObject().SetActive(true);
    EXPECT_EQ(display.text->text, "kept");
}

TEST_F(TreeDisplays, AScoresMaximumShowsAfterItsPrefix) {
    score_.maxValue = 12500;
    auto& object = Create("Limit");
    // Switched off before the components are added, so the display does not start until its score
    // and prefix are set.
    object.SetActive(false);
    auto& text = object.AddComponent<Engine::Text>();
    // The display gets no reference to a label; it writes to the Text on its own object, so the
    // two have to sit together.
    auto& display = object.AddComponent<ScoreMaxDisplay>();
    display.score = &score_;
    display.prefix = "/ ";
    object.SetActive(true);
    EXPECT_EQ(text.text, "/ 12,500");
}

}  // namespace

/*
 * Checks the tap controls of the tree screen: nutrient buttons, the combo display, the charge
 * sliders, the tallies and the container that hides them all at the end. The fixture plants a tree
 * on a single plot, and tree_ is that plot's own copy, which the tests change to drive the
 * controls. Controls are made on inactive objects, given their fields, and then activated, since
 * they read their setup when they start. Some react to an event or a call at once, others in their
 * next frame, so where a Step stands, or is missing, is part of what is tested.
 */
#include <memory>
#include <string>
#include <vector>

#include "hub_fixture.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "garden/hub/nutrient_button.h"
#include "garden/hub/nutrient_displays.h"
#include "garden/hub/time_charge_display.h"

namespace {

/// The tree screen's tap controls over a planted plot.
class TapControls : public Testing::HubTest {
protected:
    TapControls() {
        for (const char* trigger : {"Show", "Add", "Bump", "Hide"}) {
            Engine::AnimatorParameter parameter;
            parameter.name = trigger;
            parameter.type = Engine::AnimatorParameterType::Trigger;
            controller_.parameters.push_back(parameter);
        }
        // A single state without transitions never uses up a trigger, so a raised one stays
        // readable through GetBool until the test resets it.
        controller_.layers.emplace_back().states.emplace_back().name = "Idle";
        auto& time = Own(std::make_unique<TimeUpgrade>(), "Time", 501);
        time.showInTree = false;
        // Added before StartGame, because planting copies the seed data and a later change here
        // would not reach the planted tree.
        data_->defaultUpgrades.emplace_back(&time);
        Open({0});
        hub_->StartGame();
        tree_ = hub_->CurrentSeed();
    }
    Engine::Animator& Animate(Engine::SceneObject& object) {
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(&controller_);
        return animator;
    }
    // Makes a working button for a nutrient. The engine button and the animator are added before
    // activation, as the control finds them on its own object. It may have switched that object
    // off by the time this returns, if the nutrient is still locked.
    NutrientButton& Button(NutrientEntity& nutrient) {
        auto& button = Make<NutrientButton>(nutrient.name);
        button.GetSceneObject().AddComponent<Engine::Button>();
        Animate(button.GetSceneObject());
        button.key = &nutrient;
        button.combo = &combo_;
        button.GetSceneObject().SetActive(true);
        Step();
        return button;
    }

    Engine::AnimatorController controller_;
    TreeData* tree_ = nullptr;
};

TEST_F(TapControls, ANutrientsButtonShowsOnceUnlockedAndTapsWhileChargesLast) {
    NutrientButton& light = Button(*nutrients_[0]);  // owned from the start
    NutrientButton& water = Button(*nutrients_[1]);
    EXPECT_TRUE(light.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(water.GetSceneObject().ActiveSelf());

    tree_->timeResource = 2;
    // The button updates its state once a frame, so a changed charge shows after a Step.
    Step();
    EXPECT_TRUE(light.button->Interactable());
    light.AddNutrient();
    EXPECT_EQ(combo_.counter, 1);
    // The tap costs one charge; the tolerance leaves room for a little recharging.
    EXPECT_NEAR(tree_->timeResource, 1, 0.01f);
    EXPECT_EQ(tree_->GetNutrient("Light")->Count(), 1);
    tree_->timeResource = 0.99f;  // more than one charge is needed, also after this frame's recharge
    Step();
    EXPECT_FALSE(light.button->Interactable());
    // Two fingers in one frame, with one charge left: the second tap finds none to spend.
    tree_->timeResource = 1.5f;
    Step();
    // No frame passes between these taps, so the button cannot turn itself off in time and the tap
    // has to check the charges itself. The first leaves 0.5 of 1.5, too little for the second, and
    // the count goes from 1 to 2, not 3.
    light.AddNutrient();
    light.AddNutrient();
    EXPECT_EQ(tree_->GetNutrient("Light")->Count(), 2);

    // Buying the water's root shows its button with an animation.
    roots_[1]->Select();
    // The button's object was inactive and got no frames, so it must have heard of the purchase by
    // event to switch itself on; hence no Step before this.
    EXPECT_TRUE(water.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(water.animator->Enabled());
    EXPECT_TRUE(water.animator->GetBool("Show"));
}

// A new combo and a new step are added; a tap that climbs toward the next step bumps.
TEST_F(TapControls, TheComboDisplayAddsBumpsAndHidesBeforeTheComboLapses) {
    auto& display = Make<NutrientComboDisplay>("Combo");
    Engine::SceneObject& object = display.GetSceneObject();
    Engine::Animator& animator = Animate(object);
    auto& text = object.CreateChild("Counter").AddComponent<Engine::Text>();
    auto& fill = object.CreateChild("Fill").AddComponent<Engine::UiImage>();
    display.combo = &combo_;
    display.counterText = &text;
    display.counterFill = &fill;
    object.SetActive(true);
    // The hide comes half a second before the combo lapses, so a timeout of 2 s puts it at 1.5 s.
    combo_.timeout = 2;

    struct Case {
        const char* trigger;
        std::string shown;
        bool textShown;
    };
    // The first tap opens the combo and is added, the second and third climb toward the next step
    // and bump, and the fourth reaches x2 and is added again. The text stays hidden while the
    // multiplier is 1.
    const std::vector<Case> taps = {
        {"Add", "x1", false}, {"Bump", "x1", false}, {"Bump", "x1", false}, {"Add", "x2", true}};
    for (const Case& tap : taps) {
        SCOPED_TRACE(tap.shown + tap.trigger);
        // Nothing else clears these triggers, so one left from the row before would let this row
        // pass wrongly.
        animator.ResetTrigger("Add");
        animator.ResetTrigger("Bump");
        combo_.Increment();
        EXPECT_TRUE(animator.GetBool(tap.trigger));
        EXPECT_EQ(text.text, tap.shown);
        EXPECT_EQ(text.GetSceneObject().ActiveSelf(), tap.textShown);
        EXPECT_FLOAT_EQ(fill.fillAmount, combo_.CounterPercent());
        Step();
    }
    Step(40);  // 1.33 s: the hide is due 1.5 s after the last tap
    EXPECT_FALSE(animator.GetBool("Hide"));
    // With the Step after the last tap this makes 51 frames, or 1.7 s: past the hide at 1.5 s but
    // short of the lapse at 2 s.
    Step(10);
    EXPECT_TRUE(animator.GetBool("Hide"));

    // After a lapse, the first tap of a new combo is added, though its step and fill are those shown.
    combo_.Reset();
    combo_.countUntilMultiplier = 4;
    combo_.Increment();
    // Three seconds outlast the timeout of 2 s, so the next tap starts again at counter 1, with
    // the same x1 and quarter fill as before. Comparing the shown values alone would miss it.
    Step(90);
    animator.ResetTrigger("Add");
    combo_.Increment();
    EXPECT_TRUE(animator.GetBool("Add"));
}

TEST_F(TapControls, ChargesShowAsSlidersAndTheMarkerOnlyBelowTheLastLevel) {
    auto& display = Make<TimeChargeDisplay>("Charges");
    Engine::SceneObject& container = display.GetSceneObject().CreateChild("Container");
    std::vector<Engine::Slider*> sliders;
    // Six sliders for at most four charges, so that the surplus ones can be seen to hide.
    for (int i = 0; i < 6; ++i) {
        Engine::SceneObject& each = container.CreateChild("Charge " + std::to_string(i));
        Engine::SceneObject& fillObject = each.CreateChild("Fill");
        auto& fillRect = fillObject.AddComponent<Engine::RectTransform>();
        fillObject.AddComponent<Engine::UiImage>();
        auto& slider = each.AddComponent<Engine::Slider>();
        // The display colours the image on this rect, so a slider needs it set.
        slider.fillRect = &fillRect;
        sliders.push_back(&slider);
    }
    auto& marker = Create("Affordable");
    auto& glow = Create("Glow");
    display.container = &container;
    display.upgradeableImage = &marker;
    display.highlightObjects = {&glow};
    display.energyScore = &score_;
    display.GetSceneObject().SetActive(true);
    ASSERT_EQ(display.fills.size(), 6u);

    display.UpdateSlices(2.5f, 4);
    // Slider i shows the charge less i, held between 0 and 1: 2.5 gives 1, 1, 0.5 and 0. A full
    // slider takes the enabled colour, a partly filled one the disabled colour.
    const std::vector<float> values = {1, 1, 0.5f, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(sliders[i]->GetSceneObject().ActiveSelf());
        EXPECT_FLOAT_EQ(sliders[i]->Value(), values[i]);
    }
    auto colour = [&](std::size_t i) { return sliders[i]->fillRect->GetComponent<Engine::UiImage>()->color; };
    EXPECT_EQ(colour(1), display.enabledColor);
    EXPECT_EQ(colour(2), display.disabledColor);
    EXPECT_FALSE(sliders[4]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(glow.ActiveSelf());
    // The highlight objects show only when the charges reach the maximum.
    display.UpdateSlices(4, 4);
    EXPECT_TRUE(glow.ActiveSelf());

    // The marker: the time upgrade's next level is affordable, and there is a next level.
    TimeUpgrade* time = tree_->GetTimeUpgrade();
    ASSERT_EQ(display.timeUpgrade.Get(), time);
    struct Case {
        int energy;
        int level;
        bool marked;
    };
    // The next level costs 1000 at level 1, so 1000 is just enough and 999 is not. At the top
    // level the same 1000 marks nothing, as there is no level left to buy.
    for (const Case& row : {Case{1000, 1, true}, Case{999, 1, false}, Case{1000, time->maxLevel, false}}) {
        SCOPED_TRACE(row.energy + row.level);
        score_.SetPoints(row.energy);
        time->SetLevel(row.level);
        Step();
        EXPECT_EQ(marker.ActiveSelf(), row.marked);
    }
    Ostrello::ContextManager upgrades;
    display.upgradeContext = &upgrades;
    // A click puts the tree's time upgrade into the upgrade context, where other screens can pick
    // it up.
    display.OnClick();
    EXPECT_EQ(upgrades.GetContext<TimeUpgrade>(), time);
}

TEST_F(TapControls, TalliesGrowWithTheNutrientsShareAndHideLockedOnes) {
    auto& tallies = Make<NutrientTalliesDisplay>("Tallies");
    std::vector<NutrientCounterDisplay*> counters;
    for (NutrientEntity* nutrient : {nutrients_[0], nutrients_[1]}) {
        Engine::SceneObject& object = tallies.GetSceneObject().CreateChild(nutrient->name);
        // Gives the object a rect as its transform, which the cast further down relies on and
        // whose width the display sets.
        object.AddComponent<Engine::RectTransform>();
        auto& counter = object.AddComponent<NutrientCounterDisplay>();
        counter.entity = nutrient;
        counter.countText = &object.CreateChild("Count").AddComponent<Engine::Text>();
        tallies.counterDisplays.emplace_back(&counter);
        counters.push_back(&counter);
    }
    // Each tap spends a charge, so 50 taps need a good supply; without it the later ones would not
    // count.
    tree_->timeResource = 100;
    for (int i = 0; i < 50; ++i) tree_->AddNutrient("Light");
    tallies.GetSceneObject().SetActive(true);
    auto* rect = dynamic_cast<Engine::RectTransform*>(&counters[0]->GetTransform());
    // The share is taken of no fewer than 100 taps, so 50 out of 50 counts as a half and not as
    // the whole: 80 + 90 = 170.
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 80 + 180 * 0.5f);  // 50 of at least a hundred taps
    EXPECT_EQ(counters[0]->countText->text, "50");
    // Water's root has not been bought, so its counter hides.
    EXPECT_FALSE(counters[1]->GetSceneObject().ActiveSelf());
}

TEST_F(TapControls, TheControlsGoAwayOnceTheTreeIsComplete) {
    auto& controls = Make<NutrientControls>("Controls");
    controls.GetSceneObject().SetActive(true);
    EXPECT_TRUE(controls.GetSceneObject().ActiveSelf());
    // The level is set before the event, since the controls look at it when they hear the event to
    // see whether the tree is complete.
    tree_->growthLevel = 1;
    tree_->onLevelChanged.Raise();
    EXPECT_FALSE(controls.GetSceneObject().ActiveSelf());
    controls.GetSceneObject().SetActive(true);  // a complete tree puts them away at once
    EXPECT_FALSE(controls.GetSceneObject().ActiveSelf());
}

}  // namespace

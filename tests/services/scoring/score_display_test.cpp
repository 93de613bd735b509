/*
 * Checks the interface components that follow a Score, a ComboScoring or a Ranking: texts,
 * sliders, a badge, the rank bar and the rank-up panel. A test makes them from content or by hand,
 * changes the source and reads what they show. Changes reach them through the source's events, so
 * many results are there without a frame; frames are stepped for first updates and animations.
 * Components that read their source when they start sit on an inactive object until it is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/content_library.h"
#include "engine/registration.h"
#include "engine/scene/cloner.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/application/persistent_data.h"
#include "foundation/ui/fill_display.h"
#include "services/scoring/combo_display.h"
#include "services/scoring/combo_scoring.h"
#include "services/scoring/rank_display.h"
#include "services/scoring/ranking.h"
#include "services/scoring/score.h"
#include "services/scoring/score_display.h"
#include "services/scoring/score_slider.h"
#include "services/services_fixture.h"

namespace {

using Ostrello::ScoreDisplay;

/// The text a display shows, without the filler that pads a shorter one.
std::string Shown(const Engine::Text& text) { return text.text.substr(0, text.text.find('\0')); }

class ScoreDisplayTest : public Testing::ServicesTest {
protected:
    ScoreDisplayTest() {
        // The importers have to be in the library before content is loaded, or the controller
        // below could not be read.
        Engine::AddEngineImporters(library_);
        // Declares the parameters that the displays set. The only state has no transitions, so
        // nothing in the controller uses up a trigger before a test reads it.
        library_.Load({{"animation/counter.yaml", R"(AnimatorController:
  parameters: [{name: Bump, type: Trigger}, {name: Filling, type: Bool}, {name: RankUp, type: Trigger}]
  layers: [{name: Base, defaultState: Idle, states: [{name: Idle}]}]
)"}});
    }
    Engine::Animator& Animated(Engine::SceneObject& object) {
        auto& animator = object.AddComponent<Engine::Animator>();
        // The library finds content by its path without the file extension.
        animator.SetController(library_.Find<Engine::AnimatorController>("animation/counter"));
        return animator;
    }

    // A failed ASSERT leaves only this helper; the test that called it runs on.
    void Load(const Engine::ContentFiles& files) {
        library_.Load(files);
        ASSERT_EQ(library_.ErrorCount(), 0);
    }
    // The path must have been loaded before, as the template is used without a check.
    Engine::SceneObject& Place(const std::string& path) {
        return Engine::Instantiate(*library_.Template(path));
    }

    Engine::ContentLibrary library_;
};

TEST_F(ScoreDisplayTest, ContentBindsADisplayAndASliderThatFollowTheScore) {
    // The key is "Score" followed by the id 21, so the score reads these 40 points when it is
    // loaded.
    Ostrello::PersistentData::SetInt("Score21", 40);
    Load({{"assets/scores/coins.yaml", "Score: {id: 21, maxValue: 1000}"},
          {"templates/ui/coins.yaml", R"(name: Coins
components:
  - RectTransform: {}
  - Text: {}
  - ScoreDisplay: {scoreObject: assets/scores/coins, format: "{0:N0}"}
  - Slider: {maxValue: 1000}
  - ScoreSlider: {score: assets/scores/coins}
)"}});
    auto& coins = *library_.Find<Ostrello::Score>("assets/scores/coins");
    coins.Load();
    Engine::SceneObject& shown = Place("templates/ui/coins");
    auto& text = *shown.GetComponent<Engine::Text>();
    auto& slider = *shown.GetComponent<Engine::Slider>();
    EXPECT_FLOAT_EQ(slider.Value(), 40);  // from its creation
    Step();
    EXPECT_EQ(Shown(text), "40");
    coins.AddPoints(1210);
    // 40 and 1210 make 1250, which the score holds at its maxValue of 1000; the format adds the
    // separator.
    EXPECT_EQ(Shown(text), "1,000");
    EXPECT_FLOAT_EQ(slider.Value(), 1000);
    coins.SetPoints(0);
    EXPECT_EQ(Shown(text), "");  // zero shows nothing

    // Destroyed, they no longer follow.
    world_->Destroy(shown);
    Step();
    coins.SetPoints(5);
    // Both components have taken their handlers off the score, so a change can no longer reach
    // destroyed objects.
    EXPECT_EQ(coins.onPointsChanged().Count(), 0u);
}

TEST_F(ScoreDisplayTest, TheCountRoundsTowardTheTargetAndRestartsFromTheNumberShown) {
    Ostrello::Score score;
    score.id = 3;
    score.saveOnChange = false;
    Engine::SceneObject& object = Create("Score");
    // Inactive until the display has its score and animator, so that it starts following the right
    // source.
    object.SetActive(false);
    object.AddComponent<Engine::RectTransform>();
    auto& text = object.AddComponent<Engine::Text>();
    auto& animator = Animated(object);
    auto& display = object.AddComponent<ScoreDisplay>();
    display.format = "{0}";
    display.scoreObject = &score;
    display.animate = true;
    display.animator = &animator;
    object.SetActive(true);
    Step();
    EXPECT_EQ(Shown(text), "");

    score.SetPoints(50);
    // Setting the points starts the count at once, with no frame in between.
    EXPECT_TRUE(animator.GetBool("Bump"));
    EXPECT_EQ(Shown(text), "1");  // the first frame counts, rounded up
    std::vector<int> counted{display.DisplayScore()};
    // The limit of 70 steps, 3.5 seconds, ends the loop even if the count never reaches 50.
    for (int i = 0; i < 70 && display.DisplayScore() != 50; ++i) {
        Step(1, 0.05);
        counted.push_back(display.DisplayScore());
    }
    // The number shown never goes back on its way up.
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    EXPECT_EQ(counted.back(), 50);
    EXPECT_NEAR(static_cast<double>(counted.size()), 40, 2);  // about two seconds of 0.05

    score.SetPoints(0);
    // Half a second, a quarter of the full count, so the number is still on its way from 50 down
    // to 0.
    Step(10, 0.05);
    const int midway = display.DisplayScore();
    EXPECT_LT(midway, 50);
    score.SetPoints(100);  // again from the number shown
    Step(1, 0.05);
    // Starting again from 0 would put the number below midway.
    EXPECT_GE(display.DisplayScore(), midway);
    // 2.5 seconds, more than the two that a count takes.
    Step(50, 0.05);
    EXPECT_EQ(Shown(text), "100");

    // A new source takes the subscription with it.
    Ostrello::Score other;
    other.id = 4;
    other.saveOnChange = false;
    other.SetPoints(7);
    display.SetScore(&other);
    // A new source is shown at once, without counting, although animate is still on.
    EXPECT_EQ(Shown(text), "7");
    EXPECT_EQ(score.onPointsChanged().Count(), 0u);
    EXPECT_EQ(other.onPointsChanged().Count(), 1u);
    display.animate = false;
    other.SetPoints(8);
    EXPECT_EQ(Shown(text), "8");
}

TEST_F(ScoreDisplayTest, ComboDisplaysShowTheCountRaiseTheMaximumAndTheReset) {
    Ostrello::Score score;
    score.saveOnChange = false;
    Ostrello::ComboScoring combo;
    combo.score = &score;
    // A low maximum, so that a few increments reach it.
    combo.maxCombo = 3;
    Engine::SceneObject& object = Create("Combo");
    object.SetActive(false);
    object.AddComponent<Engine::RectTransform>();
    auto& text = object.AddComponent<Engine::Text>();
    auto& display = object.AddComponent<Ostrello::ComboDisplay>();
    display.format = "x{0}";
    display.combo = &combo;
    auto& events = object.AddComponent<Ostrello::ComboEvents>();
    events.combo = &combo;
    int maxed = 0, reset = 0;
    events.onComboMaxed.AddListener([&] { ++maxed; });
    events.onComboReset.AddListener([&] { ++reset; });
    object.SetActive(true);
    Engine::SceneObject& badge = Create("Badge");
    badge.SetActive(false);
    // The badge holds the component that switches it, which has to follow the combo while its own
    // object is inactive.
    auto& activate = badge.AddComponent<Ostrello::ComboActivate>();
    activate.combo = &combo;
    badge.SetActive(true);
    Engine::SceneObject& meter = Create("Meter");
    meter.SetActive(false);
    meter.AddComponent<Engine::RectTransform>();
    auto& slider = meter.AddComponent<Engine::Slider>();
    slider.maxValue = 3;
    // Starts at a wrong value, so the 0 checked below can only come from the combo.
    slider.SetValueWithoutNotify(3);
    meter.AddComponent<Ostrello::ComboSlider>().combo = &combo;
    meter.SetActive(true);
    EXPECT_FLOAT_EQ(slider.Value(), 0) << "the slider shows the count from its creation";
    Step();

    combo.IncrementCombo(2);
    EXPECT_EQ(Shown(text), "x2");
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    // At 2 of 3 the badge stays off; it shows only at the maximum.
    EXPECT_FALSE(badge.ActiveSelf());
    combo.IncrementCombo(1);
    // The count is already 3 and is held there, so the maximum is not announced again.
    combo.IncrementCombo(1);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(maxed, 1);  // once, not again while it stays there
    combo.Cancel();
    EXPECT_EQ(reset, 1);
    EXPECT_EQ(Shown(text), "x3");  // the last count stays
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    combo.IncrementCombo(3);
    // After the reset, going from 0 to 3 in one step counts as reaching the maximum anew.
    EXPECT_EQ(maxed, 2);
}

TEST_F(ScoreDisplayTest, TheRankBarFillsRankByRankAndStopsFullAtTheLast) {
    Ostrello::Score score;
    score.id = 12;
    Ostrello::Ranking ranking;
    ranking.name = "levels";
    ranking.score = &score;
    ranking.ranks = {{"Seedling", 100, {}, 0}, {"Sapling", 250, {}, 0}};
    Engine::AssetHooks::Loaded(ranking);
    // Set before the display exists, so the bar has to start at 50 of 100 without an event.
    score.SetPoints(50);

    Engine::SceneObject& object = Create("Rank");
    object.SetActive(false);
    object.AddComponent<Engine::RectTransform>();
    auto& animator = Animated(object);
    Engine::SceneObject& bar = Create("Bar");
    bar.AddComponent<Engine::RectTransform>();
    auto& fill = bar.AddComponent<Ostrello::FillDisplay>();
    auto& icon = bar.AddComponent<Engine::UiImage>();
    auto& rank = object.AddComponent<Ostrello::RankDisplay>();
    rank.ranking = &ranking;
    rank.slider = &fill;
    rank.icon = &icon;
    rank.animateTime = 1;
    object.SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(fill.MaxValue(), 100);
    EXPECT_FLOAT_EQ(fill.Value(), 50);

    // 180 lies in the second rank, from 100 to 250, so the bar must first fill up to 100.
    score.SetPoints(180);
    EXPECT_TRUE(animator.GetBool("Filling"));
    // After half a second the bar is still inside the first rank. The time of one second goes to
    // each rank's stretch, not to the whole change.
    Step(10, 0.05);
    EXPECT_GT(fill.Value(), 50);
    EXPECT_LT(fill.Value(), 100);
    EXPECT_FLOAT_EQ(fill.MaxValue(), 100);
    // At 1.1 seconds the first stretch is over and the bar takes on the limits of the second rank.
    Step(12, 0.05);
    EXPECT_FLOAT_EQ(fill.MinValue(), 100);  // the second rank, from where the bar stopped
    EXPECT_FLOAT_EQ(fill.MaxValue(), 250);
    // Another 1.25 seconds are enough to finish the second stretch, after which the animator is
    // told that filling has ended.
    Step(25, 0.05);
    EXPECT_FLOAT_EQ(fill.Value(), 180);
    EXPECT_FALSE(animator.GetBool("Filling"));

    // Past the last rank's limit the bar stops full, even without an animation.
    rank.animateTime = 0;
    score.SetPoints(900);
    Step();
    // 900 is held at the last rank's limit, as there is no further rank to move on to.
    EXPECT_FLOAT_EQ(fill.Value(), 250);
    EXPECT_FLOAT_EQ(fill.MaxValue(), 250);
}

TEST_F(ScoreDisplayTest, ARankUpIsAnnouncedOnce) {
    Ostrello::Score score;
    score.id = 12;
    score.saveOnChange = false;
    Ostrello::Ranking ranking;
    ranking.name = "levels";
    ranking.score = &score;
    ranking.ranks = {{"Seedling", 100, {}, 0}, {"Sapling", 250, {}, 0}};
    Engine::AssetHooks::Loaded(ranking);

    Engine::SceneObject& panel = Create("RankUp");
    panel.AddComponent<Engine::RectTransform>();
    Engine::SceneObject& title = Create("Title");
    title.AddComponent<Engine::RectTransform>();
    auto& header = title.AddComponent<Engine::Text>();
    auto& display = panel.AddComponent<Ostrello::RankUpDisplay>();
    display.ranking = &ranking;
    display.header = &header;
    display.hideOnCreated = false;
    Step();
    display.Check();  // the first rank is never announced
    EXPECT_EQ(header.text, "");
    // 120 is past the first limit of 100, so the rank moves from index 0 to 1.
    score.SetPoints(120);
    display.Check();
    EXPECT_EQ(header.text, "Sapling");
    // The announced index is stored under the ranking's name followed by the score's id, here
    // "levels" and 12.
    EXPECT_EQ(Ostrello::PersistentData::GetInt("levels12"), 1);
    // Emptied so that a second announcement would be seen; the stored index already equals the
    // current rank, so none comes.
    header.text.clear();
    display.Check();
    EXPECT_EQ(header.text, "");
}

}  // namespace

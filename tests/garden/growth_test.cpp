/*
 * Checks how a tree's growth follows its level: at once for a restored tree, after a wait for a
 * planted seed, and gradually after a level-up. Plant builds a tree with a GrowthController but
 * runs no frame; the tests then move time on with Step and Seconds. LevelUp changes the shared
 * data_ and raises its event, which the growth answers from the size it has reached. The last two
 * tests cover the showcase animation with its animator, and the events that fire at growth
 * thresholds.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tree_fixture.h"

#include "engine/animation/animator_controller.h"
#include "garden/tree/growth_animation.h"
#include "garden/tree/growth_controller.h"
#include "garden/tree/growth_events.h"
#include "services/events/event_handler_basic.h"

namespace {

class Growth : public Testing::TreeTest {
protected:
    Growth() {
        auto& segment = Bind<TreeBranch>(u'F');
        segment.sizeRange = {1, 1};
        // Levels count from 0: level 0 grows the tree to 0.4, level 1 to 0.7 and level 2 to 1.
        first_ = &Level(5, 0.4f);
        Level(5, 0.7f);
        Level(5, 1);
        completed_ = std::make_unique<Ostrello::GlobalEvent>();
        completed_->name = "Tree Grown";
        heard_ = std::make_unique<Ostrello::EventHandlerBasic>(*completed_);
        // Counts the raises instead of setting a flag, as the tests must tell one announcement
        // from several.
        heard_->Initialize(Create("Tutorial"), {[this](const std::any&) { ++raised_; }});
    }

    /// A planted tree, not played, with its seed object and its growth.
    GrowthController& Plant(bool newSeed) {
        TreeController& tree = Place(Testing::Repeat("F[+F]", 4));
        tree.simulate = false;
        seed_ = &Create("Seed");
        seed_->SetParent(&tree.GetSceneObject());
        GrowthController& growth = tree.GetSceneObject().AddComponent<GrowthController>();
        growth.newSeed = newSeed;
        growth.seed = seed_;
        growth.treeInitialGrowthCompleteEvent = completed_.get();
        tree_ = &tree;
        return growth;
    }
    void LevelUp() {
        // The level changes before the event, so that a listener reading growthLevel finds the new
        // one.
        ++data_->growthLevel;
        data_->onLevelChanged.Raise();
    }
    // Rounds to whole frames of 1/30 s, as a plain cast could lose a frame when the product falls
    // just under a whole number; 9.9 s is 297 frames.
    void Seconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 30)), 1.0 / 30); }

    GrowOperation* first_;
    // Declared before heard_, which is built on it, and so destroyed after it.
    std::unique_ptr<Ostrello::GlobalEvent> completed_;
    std::unique_ptr<Ostrello::EventHandlerBasic> heard_;
    int raised_ = 0;
    Engine::SceneObject* seed_ = nullptr;
    TreeController* tree_ = nullptr;
};

TEST_F(Growth, ARestoredTreeTakesItsSizeAtOnce) {
    data_->growthLevel = 1;
    Plant(false);
    Step(2);  // the tree grows in its first frame, the growth follows in the next
    EXPECT_FLOAT_EQ(tree_->growth, 0.7f);
    EXPECT_LT(tree_->tree.back()->growth, 1);  // the parts were grown to it, not left whole
    EXPECT_FALSE(seed_->ActiveSelf());
    EXPECT_EQ(raised_, 1);
}

TEST_F(Growth, APlantedSeedWaitsThenGrowsToItsFirstLevel) {
    Plant(true);
    Step(2);
    EXPECT_FLOAT_EQ(tree_->growth, 0.001f);
    // The seed waits about 4 s and then grows for 10 s. Nothing has moved at 3.9 s; 5.2 s later
    // about 5.1 s of growth have passed, and 0.4 * 0.51 is about 0.2.
    Seconds(3.9);
    EXPECT_FLOAT_EQ(tree_->growth, 0.001f);
    EXPECT_TRUE(seed_->ActiveSelf());
    Seconds(5.2);  // half way through the growth
    EXPECT_NEAR(tree_->growth, 0.2f, 0.01f);
    EXPECT_FALSE(seed_->ActiveSelf());
    EXPECT_EQ(raised_, 0);
    Seconds(5.2);
    EXPECT_FLOAT_EQ(tree_->growth, 0.4f);
    EXPECT_EQ(raised_, 1);
}

TEST_F(Growth, ALevelUpGrowsOnFromTheGrowthReachedSoFar) {
    Plant(false);
    Step(2);
    LevelUp();
    Seconds(5);
    // Half of the 10 s from 0.4 to 0.7 gives 0.4 + 0.3 / 2 = 0.55.
    EXPECT_NEAR(tree_->growth, 0.55f, 0.005f);
    LevelUp();  // restarts toward 1 from about 0.55
    Seconds(5);
    // The new growth takes its own 10 s, and half of the remaining 0.45 on top of 0.55 gives
    // 0.775.
    EXPECT_NEAR(tree_->growth, 0.775f, 0.005f);
    Seconds(5.1);
    EXPECT_FLOAT_EQ(tree_->growth, 1);
    EXPECT_EQ(raised_, 1);
}

// A level-up in the seed's first 14 seconds replaces its growth; the seed still goes and the first
// growth is still announced, once, when the replacing growth ends.
TEST_F(Growth, ALevelUpDuringTheSeedAnimationStillEndsIt) {
    Plant(true);
    Step(2);
    Seconds(2);
    LevelUp();
    EXPECT_FALSE(seed_->ActiveSelf());
    Seconds(9.9);
    EXPECT_EQ(raised_, 0);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(tree_->growth, 0.7f);
    EXPECT_EQ(raised_, 1);
    LevelUp();
    Seconds(11);
    EXPECT_EQ(raised_, 1);
}

TEST_F(Growth, AShowcaseGrowsFromNothingToWholeAndAnAnimatorFollows) {
    TreeController& tree = Place("FF");
    tree.simulate = false;
    tree.GetSceneObject().AddComponent<GrowthAnimation>().animationTime = 2;
    auto& animator = tree.GetSceneObject().AddComponent<Engine::Animator>();
    Engine::AnimatorController states;
    states.parameters.push_back({.name = "Growth"});
    animator.SetController(&states);
    tree.GetSceneObject().AddComponent<GrowthAnimator>().tree = &tree;
    Step();
    Seconds(1);
    // One frame moves the growth by 1/60, about 0.017, so the tolerance allows for one frame more
    // or less.
    EXPECT_NEAR(tree.growth, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Growth"), tree.growth);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(tree.growth, 1);
}

TEST_F(Growth, GrowthEventsFireOnceTheirThresholdIsPassed) {
    struct Row {
        std::vector<float> thresholds;
        std::vector<float> calls;
        std::vector<float> fired;
    };
    // The outcome is as if just the last fired threshold were remembered. In the third row the
    // second 0.6 fires 0.2 again, which makes 0.2 the last one, so 0.5 fires again too.
    const Row rows[] = {
        {{0.5f}, {0.5f}, {}},                                    // strictly above
        {{0.2f}, {0.6f, 0.6f}, {0.2f}},                          // the last fired is not fired again
        {{0.2f, 0.5f}, {0.6f, 0.6f}, {0.2f, 0.5f, 0.2f, 0.5f}},  // but the one before it is
        {{0.2f, 0.5f}, {0.3f, 0.6f}, {0.2f, 0.5f}},
    };
    for (const Row& row : rows) {
        auto& controller = Create("Events").AddComponent<GrowthEventController>();
        std::vector<float> fired;
        controller.events.reserve(row.thresholds.size());  // a copied event leaves its listeners behind
        for (float threshold : row.thresholds) {
            GrowthEvent& event = controller.events.emplace_back();
            event.growth = threshold;
            event.onGrowthReached.AddListener([&fired, threshold] { fired.push_back(threshold); });
        }
        for (float call : row.calls) GrowthEventController::SetAllGrowth(call);
        EXPECT_EQ(fired, row.fired);
        // The listeners hold a reference to this row's fired, so the controller must go before the
        // row ends and before the next row calls SetAllGrowth.
        world_->DestroyImmediate(controller.GetSceneObject());
    }
}

}  // namespace

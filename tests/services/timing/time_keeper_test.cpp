/*
 * Checks the clocks that scale game time globally or per object, the actions delayed on them, and
 * the weighted controls that take over a scale for a while. An object's multiplier works on top of
 * the global scale, and the global scale also changes the physics step. Controls sit in one static
 * list for all keepers, so the tests check both the scale each keeper ends up with and what
 * remains in the list. Unless a step length is given, a frame lasts 1/30 second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "foundation/application/application_manager.h"
#include "services/services_fixture.h"
#include "services/timing/global_time.h"
#include "services/timing/scene_object_time.h"
#include "services/timing/time_scale_control.h"

namespace {

using Engine::Log::Level;
using Ostrello::GlobalTime;
using Ostrello::SceneObjectTime;
using Ostrello::TimeScaleControl;

class TimeKeeperTest : public Testing::ServicesTest {
protected:
    // The unscaled physics step is recorded before a test changes the global scale, since the
    // scaled steps are derived from it.
    TimeKeeperTest() { GlobalTime::RecordDefaultDeltaTime(); }

    SceneObjectTime& Clock(float multiplier = 1) {
        auto& clock = Create("Clock").AddComponent<SceneObjectTime>();
        clock.timeScaleMultiplier = multiplier;
        return clock;
    }
    // The object is inactive while the fields are filled in, because the control acts on its
    // keeper as soon as it is activated. The keeper is a plain Engine::Object, so a test can also
    // pass something that is not a clock.
    TimeScaleControl& Control(Engine::Object& keeper, int weight, float scale, float seconds = 1) {
        Engine::SceneObject& object = Create("Control");
        object.SetActive(false);
        auto& control = object.AddComponent<TimeScaleControl>();
        control.timeObject = &keeper;
        control.weight = weight;
        control.scale = scale;
        control.controlTime = seconds;
        object.SetActive(true);
        return control;
    }

    GlobalTime global_;
};

TEST_F(TimeKeeperTest, TheGlobalScaleCarriesThePhysicsStep) {
    EXPECT_FLOAT_EQ(GlobalTime::defaultDeltaTime(), 0.02f);
    // The physics step is 0.02 times the scale: 0.01 at 0.5, and 0.03 once the increment has
    // raised the scale to 1.5.
    global_.SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.01f);
    global_.IncrementTimeScale(1);
    EXPECT_FLOAT_EQ(global_.TimeScale(), 1.5f);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.03f);
}

TEST_F(TimeKeeperTest, AnObjectsClockMultipliesTheGlobalOne) {
    global_.SetTimeScale(0.5f);
    SceneObjectTime& clock = Clock(2);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 1);
    std::vector<float> ran;
    // The delay of 4 is counted on the object's clock. A frame of 0.1 s adds 0.1 to that clock but
    // 0.05 to game time, so the action is due after 40 frames, at game time 2.
    clock.InvokeAction([&] { ran.push_back(static_cast<float>(Engine::Time::GameTime())); }, 4);
    Step(3, 0.1);
    EXPECT_NEAR(clock.Time(), 0.3f, 1e-5);  // 0.1 s a frame, times 0.5, times 2
    Step(140, 0.1);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_NEAR(ran[0], 2.0f, 0.06f);  // two seconds of game time

    // A multiplier of 0 keeps this clock at zero, so the action never comes due however many
    // frames pass.
    SceneObjectTime& stopped = Clock(0);
    bool never = false;
    stopped.InvokeAction([&] { never = true; }, 1);
    Step(60);
    EXPECT_FALSE(never);
    EXPECT_EQ(stopped.Time(), 0);
}

TEST_F(TimeKeeperTest, IdsNameOnePendingActionAndFreeWhenItEnds) {
    SceneObjectTime& clock = Clock();
    int runs = 0;
    clock.InvokeAction([&] { ++runs; }, 0, "tick");
    EXPECT_EQ(runs, 0);  // never inside the call
    // A duplicate id is rejected while the first action is pending. Had the second been accepted,
    // its 10 would show in the count below.
    EXPECT_THROW(clock.InvokeAction([&] { runs += 10; }, 0, "tick"), std::invalid_argument);
    Step(2);
    EXPECT_EQ(runs, 1);
    clock.InvokeAction([&] { ++runs; }, 0.5f, "tick");  // free again
    clock.CancelAction("tick");
    // Cancelling an id that was never used has no effect and does not throw.
    clock.CancelAction("unknown");
    Step(30);
    EXPECT_EQ(runs, 1);

    // Deactivating the object drops its pending actions and their ids.
    clock.InvokeAction([&] { ++runs; }, 0.5f, "tick");
    clock.GetSceneObject().SetActive(false);
    clock.GetSceneObject().SetActive(true);
    // Reusing the id here would throw if it were still taken. The result of 101 is the earlier 1
    // plus 100, so the action dropped by deactivation never ran.
    clock.InvokeAction([&] { runs += 100; }, 0.1f, "tick");
    Step(30);
    EXPECT_EQ(runs, 101);

    int global = 0;
    global_.InvokeAction([&] { ++global; }, 0.2f, "later");
    // Cancelling frees the id at once, so the same name is accepted on the next line and only the
    // second action runs.
    global_.CancelAction("later");
    global_.InvokeAction([&] { ++global; }, 0.2f, "later");
    Step(10);
    EXPECT_EQ(global, 1);
}

TEST_F(TimeKeeperTest, AnimationsReachTheirTargetAndReplaceEachOther) {
    SceneObjectTime& clock = Clock();
    clock.scaleChangeDelay = 0.5f;
    Step();
    clock.AnimateTimeScale(3);
    EXPECT_GT(clock.timeScaleMultiplier, 1);  // the first step comes at once, by this frame's time
    // These frames add 0.4 s, less than the 0.5 s the change takes, so the multiplier is still
    // between 1 and 3.
    Step(8, 0.05);
    const float midway = clock.timeScaleMultiplier;
    EXPECT_GT(midway, 1);
    EXPECT_LT(midway, 3);
    clock.AnimateTimeScale(0);  // from where it has got to
    Step(1, 0.05);
    EXPECT_LT(clock.timeScaleMultiplier, midway);
    Step(20, 0.05);
    // Exact equality is intended: the animation has to finish on its target, not merely close to
    // it.
    EXPECT_EQ(clock.timeScaleMultiplier, 0);

    clock.scaleChangeDelay = 0;
    clock.AnimateTimeScale(2);
    EXPECT_EQ(clock.timeScaleMultiplier, 2);  // at once
}

TEST_F(TimeKeeperTest, TheGlobalScaleAnimatesAwayFromAStandstill) {
    // At scale 0 no scaled time passes, so an animation advanced by scaled time alone would never
    // get started.
    global_.SetTimeScale(0);
    global_.AnimateTimeScale(1);
    Step(150);  // scaled time runs slowly while the scale is low
    EXPECT_FLOAT_EQ(global_.TimeScale(), 1);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(TimeKeeperTest, ControlsStackByWeightAndHandTheScaleOn) {
    SceneObjectTime& clock = Clock();
    TimeScaleControl& first = Control(clock, 0, 0.5f, 10);
    EXPECT_FLOAT_EQ(clock.timeScaleMultiplier, 0.5f);
    // Between equal weights the newer control wins. As controls are disabled, the scale goes from
    // 0.25 to 0.5, then 4, and back to 1 when none is left.
    TimeScaleControl& second = Control(clock, 0, 0.25f, 10);
    EXPECT_FLOAT_EQ(clock.timeScaleMultiplier, 0.25f);
    TimeScaleControl& lower = Control(clock, -1, 4, 10);
    EXPECT_FLOAT_EQ(clock.timeScaleMultiplier, 0.25f);  // waits below
    second.SetEnabled(false);
    EXPECT_FLOAT_EQ(clock.timeScaleMultiplier, 0.5f);
    first.SetEnabled(false);
    EXPECT_FLOAT_EQ(clock.timeScaleMultiplier, 4);
    lower.SetEnabled(false);
    EXPECT_FLOAT_EQ(clock.timeScaleMultiplier, 1);
    EXPECT_TRUE(TimeScaleControl::timeControls().empty());
}

TEST_F(TimeKeeperTest, ControlsLeaveAfterTheirTimeAndEachKeeperGetsItsOwnScaleBack) {
    SceneObjectTime& slow = Clock();
    SceneObjectTime& fast = Clock();
    Control(slow, 0, 0.5f, 0.5f);
    // The fast clock's control has a weight between the slow clock's two. When the slow clock's
    // top control ends, the next in the list belongs to the other keeper and must be passed over.
    Control(fast, 1, 2, 10);
    Control(slow, 2, 0.1f, 0.2f);
    EXPECT_FLOAT_EQ(slow.timeScaleMultiplier, 0.1f);
    world_->GetTime().timeScale = 0;  // the control time is real time
    Step(9);                          // 0.3 s: the top one has gone
    EXPECT_FLOAT_EQ(fast.timeScaleMultiplier, 2);
    EXPECT_FLOAT_EQ(slow.timeScaleMultiplier, 0.5f);  // its own highest remaining control
    // This makes 0.6 s in all, past the 0.5 s of the slow clock's last control, so only the fast
    // clock's control remains listed.
    Step(9);
    EXPECT_FLOAT_EQ(slow.timeScaleMultiplier, 1);
    EXPECT_EQ(TimeScaleControl::timeControls().size(), 1u);
}

TEST_F(TimeKeeperTest, AControlWithoutAKeeperChangesNothing) {
    Engine::SceneObject& notAKeeper = Create("Rock");
    SceneObjectTime& clock = Clock();
    Control(clock, 0, 0.5f, 10);
    // The stray control outweighs the valid one, so the clock keeping 0.5 and the list holding one
    // entry show that it never joined.
    TimeScaleControl& stray = Control(notAKeeper, 5, 3, 10);
    EXPECT_TRUE(log_.Contains(Level::Error, "Cannot convert"));
    EXPECT_FALSE(stray.timeObject);
    EXPECT_FLOAT_EQ(clock.timeScaleMultiplier, 0.5f);
    EXPECT_EQ(TimeScaleControl::timeControls().size(), 1u);
}

}  // namespace

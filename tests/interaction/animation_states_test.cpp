#include <cmath>

#include <gtest/gtest.h>

#include "interaction_fixture.h"

#include "engine/animation/animator.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/event_system.h"
#include "interaction/input/input_controller.h"

namespace {

using Engine::Log::Level;

class AnimationStates : public Testing::InteractionTest {
protected:
    /// Runs frames of a tenth of a second for `seconds`.
    void Run(double seconds) { Step(static_cast<int>(std::lround(seconds * 10)), 0.1); }
};

TEST_F(AnimationStates, AStateBlocksInputForItsLengthAndShowsItsPartAndDrawsItsParameters) {
    Engine::SceneObject& input = Spawn("templates/input/controller-alone");
    auto& system = *input.GetComponent<Engine::EventSystem>();
    Engine::SceneObject& busy = Spawn("templates/anim/busy");
    auto& animator = *busy.GetComponent<Engine::Animator>();
    Engine::Transform& arm = busy.Find("Body/Arm")->GetTransform();
    Step(1, 0.1);
    EXPECT_FALSE(system.Enabled()) << "entering the state blocked the UI";
    EXPECT_EQ(arm.LocalScale(), Engine::Vector3(0)) << "hidden while the state plays";
    EXPECT_EQ(animator.GetInteger("Random"), 1) << "the randomizer never repeats the value it found";
    EXPECT_GE(animator.GetFloat("Offset"), 2);
    EXPECT_LE(animator.GetFloat("Offset"), 3);
    EXPECT_TRUE(log_.Contains(Level::Error, "Need more than one state to use state randomizer"));

    Run(0.5);
    EXPECT_TRUE(system.Enabled()) << "the block lasted one pass of the state";
    EXPECT_EQ(arm.LocalScale(), Engine::Vector3(1)) << "shown again once the state was left";
    animator.SetTrigger("Again");
    Step(1, 0.1);
    EXPECT_EQ(animator.GetInteger("Random"), 0) << "with two values the parameter alternates";
}

TEST_F(AnimationStates, StatesSwitchOffTheirAnimatorWhenLeftAndTheirObjectWhenPlayedThrough) {
    Engine::SceneObject& fade = Spawn("templates/anim/fade");
    auto& stopping = *Spawn("templates/anim/stop").GetComponent<Engine::Animator>();
    Step(1, 0.1);
    Step(1, 0.4);  // exactly one pass
    EXPECT_TRUE(fade.ActiveSelf());
    EXPECT_TRUE(stopping.Enabled()) << "its state has not been left yet";
    Step(1, 0.1);
    EXPECT_FALSE(fade.ActiveSelf()) << "past its first pass the state deactivates its object";
    EXPECT_FALSE(stopping.Enabled()) << "leaving the state switched the animator off";
}

}  // namespace

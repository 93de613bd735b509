/*
 * Checks what closes and opens the input gate, and what the different input sources report through
 * it. Most gate tests spawn a controller with its event system, then hold the gate with block
 * objects from the content or with timed calls to Disable. The static InputController flag and the
 * event system's enabled state are checked separately, since a block may hold one without the
 * other. The later tests feed raw input into the engine's input state, step a frame and read the
 * sources.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "interaction_fixture.h"
#include "support/log_capture.h"

#include "engine/input/input_state.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/events/event_system.h"
#include "interaction/input/accelerometer_input.h"
#include "interaction/input/control_input.h"
#include "interaction/input/gated_input.h"
#include "interaction/input/input_behaviour.h"
#include "interaction/input/input_controller.h"
#include "interaction/input/scripted_input.h"

namespace {

using Ostrello::InputController;

class InputGateTest : public Testing::InteractionTest {
protected:
    // The input state is added to the world as a system, so keys, pointers and tilt set on it by a
    // test take part in the frames that follow.
    InputGateTest() : input_(world_->RunStatic<Engine::InputState>()) { world_->AddSystem(input_); }

    // Spawns a controller and runs its first frame, so the tests start after its start-up work. It
    // also fills controller_ and system_, which stay null in tests that never call it.
    Engine::SceneObject& Controller(const std::string& path = "templates/input/controller") {
        Engine::SceneObject& object = Spawn(path);
        controller_ = object.GetComponent<InputController>();
        system_ = object.GetComponent<Engine::EventSystem>();
        Step();
        return object;
    }
    // Runs frames of 0.1 seconds: 4.5 becomes 45 frames. Rounding instead of truncating keeps a
    // product just below a whole number from losing a frame.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 10)), 0.1); }

    Engine::InputState& input_;
    InputController* controller_ = nullptr;
    Engine::EventSystem* system_ = nullptr;
};

// Outer holds both the input flag and the UI, while Inner holds the flag alone. Ending Outer first
// therefore brings the UI back but leaves the gate shut until Inner ends too.
TEST_F(InputGateTest, NestedBlocksOpenTheGateOnlyWhenTheLastEnds) {
    Controller();
    Engine::SceneObject& blocks = Spawn("templates/input/blocks");
    Engine::SceneObject& outer = *blocks.Find("Outer");
    Engine::SceneObject& inner = *blocks.Find("Inner");
    outer.SetActive(true);
    inner.SetActive(true);
    EXPECT_FALSE(InputController::InputEnabled());
    EXPECT_FALSE(system_->Enabled());
    outer.SetActive(false);
    EXPECT_FALSE(InputController::InputEnabled()) << "the inner block still holds";
    EXPECT_TRUE(system_->Enabled()) << "only the outer block held the UI";
    inner.SetActive(false);
    EXPECT_TRUE(InputController::InputEnabled());
}

// The block is active before a controller exists. The controller's first frame must not reset the
// flag to open, or a block that begins with the scene would be lost.
TEST_F(InputGateTest, ABlockEnabledWithTheSceneOutlastsTheControllersFirstFrame) {
    Engine::SceneObject& blocks = Spawn("templates/input/blocks");
    blocks.Find("Inner")->SetActive(true);
    Controller();
    EXPECT_FALSE(InputController::InputEnabled());
    blocks.Find("Inner")->SetActive(false);
    EXPECT_TRUE(InputController::InputEnabled());
}

// No controller is spawned, so there is no event system to ask. SystemEnabled then answers true,
// which leaves the flag to decide.
TEST_F(InputGateTest, WithoutAnEventSystemTheGateIsTheFlagAlone) {
    EXPECT_TRUE(InputController::SystemEnabled());
    InputController::SetInputEnabled(false);
    EXPECT_FALSE(InputController::InputEnabled());
    InputController::SetInputEnabled(true);
    EXPECT_TRUE(InputController::InputEnabled());
}

TEST_F(InputGateTest, ALongerTimedBlockSupersedesAndAShorterOneIsIgnored) {
    // Without a dispatcher the controller's own frame ends the block on the real clock.
    Testing::LogCapture log;
    Controller("templates/input/controller-alone");
    // Counted from here, this block would end at 2 seconds. The call for 5 made at 1 second moves
    // the end to 6, and the call for 1 would end at 2, so it changes nothing. The checks fall on
    // either side of the end: at 5.5 seconds the UI is off, at 6.1 it is on.
    controller_->Disable(2);
    EXPECT_FALSE(system_->Enabled());
    StepSeconds(1);
    controller_->Disable(5);  // ends 6 seconds after the first
    controller_->Disable(1);  // ignored
    StepSeconds(4.5);
    EXPECT_FALSE(system_->Enabled());
    StepSeconds(0.6);
    EXPECT_TRUE(system_->Enabled());
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0) << "doing without a dispatcher is no error";
}

TEST_F(InputGateTest, TimedBlocksCountRealTimeAndIgnoreBadTimes) {
    Controller("templates/input/controller-alone");
    Engine::Time::SetTimeScale(0);
    // NaN and negative times are ignored altogether: the UI stays on and no end time is set that
    // could interfere with the valid block below.
    controller_->Disable(NAN);
    controller_->Disable(-1);
    EXPECT_TRUE(system_->Enabled());
    controller_->Disable(1);
    StepSeconds(1.1);
    EXPECT_TRUE(system_->Enabled()) << "a stopped game clock does not hold the block";
    controller_->Disable(1);
    EXPECT_FALSE(system_->Enabled()) << "a new block after the old one ended is accepted";
}

// The timed block and the input block hold the UI independently. Each is ended once while the
// other still holds, and the UI returns only after both have let go.
TEST_F(InputGateTest, TheEndOfATimedBlockLeavesAnInputBlocksHoldOnTheUi) {
    Controller("templates/input/controller-alone");
    Engine::SceneObject& blocks = Spawn("templates/input/blocks");
    controller_->Disable(1);
    blocks.Find("Outer")->SetActive(true);
    blocks.Find("Outer")->SetActive(false);
    EXPECT_FALSE(system_->Enabled()) << "the timed block still holds";
    blocks.Find("Outer")->SetActive(true);
    StepSeconds(1.5);
    EXPECT_FALSE(system_->Enabled()) << "the input block still holds";
    blocks.Find("Outer")->SetActive(false);
    EXPECT_TRUE(system_->Enabled());
}

TEST_F(InputGateTest, GatedSourcesCloseAxesAndButtonsButNotThePointer) {
    Controller();
    auto& standard = Asset<Ostrello::StandardInput>("assets/input/standard");
    auto& virtualInput = Asset<Ostrello::CrossPlatformUserInput>("assets/input/virtual");
    Engine::VirtualInput().SetAxis("Horizontal", 1);
    Engine::VirtualInput().Press("Fire1");
    input_.PointerDown(0, {30, 40});
    Step();
    EXPECT_TRUE(standard.GetButton("Fire1"));
    EXPECT_FLOAT_EQ(virtualInput.GetAxis("Horizontal"), 1);
    // Either answer will do, so the check does not depend on whether the press is still in its
    // first frame.
    EXPECT_TRUE(virtualInput.GetButtonDown("Fire1") || virtualInput.GetButton("Fire1"));

    Engine::SceneObject& blocks = Spawn("templates/input/blocks");
    blocks.Find("Inner")->SetActive(true);
    // No frame runs between the block's activation and these reads, so the sources must consult
    // the gate when they are asked, not once a frame.
    EXPECT_FALSE(standard.GetButton("Fire1"));
    EXPECT_FLOAT_EQ(virtualInput.GetAxis("Horizontal"), 0);
    EXPECT_FALSE(virtualInput.GetButton("Fire1"));
    EXPECT_EQ(standard.mousePosition(), Engine::Vector3(30, 40, 0));
}

// Down and up are true only in the frame of the change, while held lasts from press to release.
// Pressing a button that is already held must not produce a second down.
TEST_F(InputGateTest, TheBehavioursButtonIsDownForOneFrameAndHeldUntilReleased) {
    Engine::SceneObject& object = Spawn("templates/input/scripted");
    auto& buttons = *object.GetComponent<Ostrello::InputBehaviour>();
    Step();
    buttons.SetButtonDown("Fire1");
    EXPECT_TRUE(buttons.GetButtonDown("Fire1"));
    Step();
    buttons.SetButtonDown("Fire1");  // held: the press does not restart
    EXPECT_FALSE(buttons.GetButtonDown("Fire1"));
    EXPECT_TRUE(buttons.GetButton("Fire1"));
    buttons.SetButtonUp("Fire1");
    EXPECT_TRUE(buttons.GetButtonUp("Fire1"));
    EXPECT_FALSE(buttons.GetButton("Fire1"));
    EXPECT_FALSE(buttons.GetButtonUp("Other")) << "a fresh button is up, but was not released now";
    EXPECT_FLOAT_EQ(buttons.GetAxis("Horizontal"), 0);
    // This source has no pointer to report, so asking for its position throws instead of returning
    // a made-up place.
    EXPECT_THROW(buttons.mousePosition(), std::logic_error);
}

TEST_F(InputGateTest, AHandlerRaisesItsActionWhenItsEngineButtonGoesDown) {
    Engine::SceneObject& object = Spawn("templates/input/scripted");
    auto& buttons = *object.GetComponent<Ostrello::InputBehaviour>();
    // The key goes into the engine's input state, and the frame that follows lets the handler in
    // the content turn it into the named action on the same InputBehaviour.
    input_.KeyDown(Engine::KeyCode::Space);
    Step();
    EXPECT_TRUE(buttons.GetButtonDown("Jumped"));
}

TEST_F(InputGateTest, ScriptedInputReadsItsListsAndRejectsOtherNames) {
    Engine::SceneObject& object = Spawn("templates/input/scripted");
    auto& scripted = *object.GetComponent<Ostrello::ScriptedInput>();
    EXPECT_FLOAT_EQ(scripted.GetAxisRaw("Horizontal"), 0.5f);
    EXPECT_TRUE(scripted.GetButtonDown("Fire1"));
    EXPECT_FALSE(scripted.GetButtonUp("Fire1"));
    EXPECT_TRUE(scripted.GetButtonUp("Jump"));
    // A name missing from the lists is an error here, not a silent zero, so a misspelt axis in a
    // test shows up at once.
    EXPECT_THROW(scripted.GetAxis("Vertical"), std::out_of_range);

    Ostrello::ControlInput control;
    control.power = 2;
    EXPECT_EQ(control.GetTranslatedInput(scripted), Engine::Vector3(-1, 0, 0));
}

TEST_F(InputGateTest, TiltReadsZeroUprightAndFallsBackToTheEngineAxes) {
    auto& tilt = Asset<Ostrello::AccelerometerInput>("assets/input/tilt");
    input_.SetAcceleration(Engine::Vector3(0, -1, 0));
    Step();
    for (const char* axis : {"XAxis", "YAxis", "ZAxis"}) EXPECT_NEAR(tilt.GetAxis(axis), 0, 1e-6) << axis;
    // Only the tilt axes are accepted as names; an engine axis name is refused even though the
    // fallback below reads that very axis.
    EXPECT_THROW(tilt.GetAxis("Horizontal"), std::invalid_argument);

    input_.SetAcceleration(Engine::Vector3(1, 0, 0));  // lying on its right side
    Step();
    EXPECT_NEAR(tilt.GetAxis("XAxis"), 0.5f, 1e-6);
    EXPECT_NEAR(tilt.GetAxis("YAxis"), -0.5f, 1e-6);

    auto& held = Asset<Ostrello::AccelerometerInput>("assets/input/tilt-held");
    // An empty value means that there is no sensor. The two assets differ in what they do then:
    // one reads the engine's axis, driven here by the right arrow, and the other keeps its values.
    // The second is first read after the sensor has gone, so what it keeps is its starting 0.
    input_.SetAcceleration(std::nullopt);
    input_.KeyDown(Engine::KeyCode::RightArrow);
    Step(10);
    EXPECT_GT(tilt.GetAxis("XAxis"), 0) << "without a sensor: the engine's Horizontal";
    EXPECT_FLOAT_EQ(held.GetAxis("XAxis"), 0) << "or the values as they were";
}

}  // namespace

/*
 * Drives on-screen controls and checks what game code would read from the virtual input. Pointer
 * handlers are called directly with one event owned by the fixture, and the named button or axis
 * is read straight afterwards. Taps depend on time, so those tests step the world by chosen
 * durations between calls. Key captures are reached through the key state instead, and the input
 * limiter through the copy of a control that it hands back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interaction_fixture.h"

#include "engine/animation/animator.h"
#include "engine/input/input_state.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/pointer_event_data.h"
#include "interaction/control/dragable.h"
#include "interaction/userinput/control_capture.h"
#include "interaction/userinput/input_limiter.h"
#include "interaction/userinput/virtual_controls.h"

namespace {

using namespace Ostrello::Control::UserInput;

class VirtualControls : public Testing::InteractionTest {
protected:
    // Takes the world's own input state and adds it as a system, so that stepping the world also
    // advances the keys pressed through input_.
    VirtualControls() : input_(world_->RunStatic<Engine::InputState>()) { world_->AddSystem(input_); }
    Engine::InputState& input_;
    Engine::PointerEventData event_;
};

TEST_F(VirtualControls, AGroupPressesItsButtonOnlyWhileEnoughMembersAreHeld) {
    auto& group = Create("Group").AddComponent<ButtonGroup>();
    // Each Add or Remove compares the new count with this: 1 of 2 leaves the button up, 2 presses
    // it, and falling back to 1 releases it.
    group.activateCount = 2;
    group.Add();
    EXPECT_FALSE(Engine::VirtualInput().GetButton("Fire1"));
    group.Add();
    EXPECT_TRUE(Engine::VirtualInput().GetButton("Fire1"));
    group.Remove();
    EXPECT_FALSE(Engine::VirtualInput().GetButton("Fire1"));
    EXPECT_EQ(group.pressedCount, 1);
}

TEST_F(VirtualControls, TwoQuickPressesAreADoubleTapAndAThirdIsAnother) {
    auto& button = Create("Double").AddComponent<DoubleTapButton>();
    button.inputName = "Dash";
    int doubleTaps = 0;
    button.onDoubleTap.AddListener([&] { ++doubleTaps; });
    // At 0.05 s the first press is as near to time zero as the later taps are to each other, so a
    // last-press time that started at zero would make it a double tap.
    Step(1, 0.05);
    button.OnPointerDown(event_);
    EXPECT_EQ(doubleTaps, 0) << "a first press, even this early, is not a double tap";
    button.OnPointerUp(event_);
    Step(1, 0.05);
    button.OnPointerDown(event_);
    EXPECT_EQ(doubleTaps, 1);
    EXPECT_TRUE(Engine::VirtualInput().GetButton("Dash"));
    button.OnPointerUp(event_);
    EXPECT_FALSE(Engine::VirtualInput().GetButton("Dash"));
    // The third press pairs with the second, so a double tap does not use up its last press. The
    // press after a further 0.2 s comes too late to pair.
    Step(1, 0.05);
    button.OnPointerDown(event_);
    EXPECT_EQ(doubleTaps, 2);
    Step(1, 0.2);
    button.OnPointerDown(event_);
    EXPECT_EQ(doubleTaps, 2);
    button.SetAxisNegativeState();
    EXPECT_FLOAT_EQ(Engine::VirtualInput().GetAxisRaw("Dash"), -1);
}

TEST_F(VirtualControls, ATapButtonClicksOnlyWhenReleasedQuickly) {
    auto& button = Create("Tap").AddComponent<TapButton>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // 0.2 s is too long for a tap and 0.1 s is short enough.
    for (double held : {0.2, 0.1}) {
        button.OnPointerDown(event_);
        Step(1, held);
        button.OnPointerClick(event_);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(VirtualControls, ASwipeStepsTheAxisOfItsLongerSide) {
    auto& pad = Create("Pad").AddComponent<SwipePad>();
    struct Row {
        Engine::Vector2 delta;
        float horizontal;
        float vertical;
    };
    // (3, 1) steps the horizontal axis, (1, 0) is too short to step, and a tie such as (2, 2) goes
    // to the vertical. The step is 1 or -1 however long the swipe. One pad serves all rows, so
    // each row also shows that the axis set by the row before is back at zero.
    for (const Row& row : {Row{{3, 1}, 1, 0}, Row{{1, 0}, 0, 0}, Row{{0, -2}, 0, -1}, Row{{2, 2}, 0, 1},
                           Row{{-5, 1}, -1, 0}}) {
        event_.delta = row.delta;
        pad.OnDrag(event_);
        EXPECT_FLOAT_EQ(Engine::VirtualInput().GetAxisRaw("Horizontal"), row.horizontal) << row.delta.x;
        EXPECT_FLOAT_EQ(Engine::VirtualInput().GetAxisRaw("Vertical"), row.vertical) << row.delta.y;
    }
}

TEST_F(VirtualControls, AKeyPressGoesToTheTopCaptureOfItsKey) {
    Engine::SceneObject& captures = Spawn("templates/userinput/captures");
    std::vector<std::string> raised;
    for (const char* name : {"First", "Second"})
        captures.Find(name)->GetComponent<ControlCapture>()->onCapture.AddListener(
            [&raised, name] { raised.push_back(name); });
    // Key down and key up each get a step of their own, so that the next call counts as a new
    // press.
    auto press = [&] {
        input_.KeyDown(Engine::KeyCode::Escape);
        Step();
        input_.KeyUp(Engine::KeyCode::Escape);
        Step();
    };
    Step();
    press();
    captures.Find("Second")->SetActive(false);
    press();
    world_->DestroyImmediate(*captures.Find("First")->GetComponent<ControlCapture>());
    press();  // the stack's last capture is gone: nothing is raised
    captures.Find("Second")->SetActive(true);
    press();
    // Four presses raise three captures: Second on top, First once Second is inactive, none while
    // First is destroyed and Second still inactive, then Second again.
    EXPECT_EQ(raised, (std::vector<std::string>{"Second", "First", "Second"}));
}

TEST_F(VirtualControls, ALimitShowsACopyWhosePressEndsIt) {
    Engine::SceneObject& limits = Spawn("templates/userinput/limiter");
    Engine::SceneObject& overlay = *limits.Find("Overlay");
    auto& limiter = *overlay.GetComponent<InputLimiter>();
    Step();
    EXPECT_FALSE(overlay.ActiveSelf()) << "hidden from the first frame";

    int clicked = 0;
    Engine::Button& copy =
        limiter.Limit(*limits.Find("Choice")->GetComponent<Engine::Button>(), [&] { ++clicked; });
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_EQ(copy.GetSceneObject().Parent(), &overlay);
    EXPECT_EQ(copy.GetTransform().Position(), Engine::Vector3(3, 4, 0)) << "no camera: where the original is";
    EXPECT_NE(copy.GetComponent<Engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Engine::Animator>()->Controller().Get(), limiter.inputAnimator.Get());
    copy.Press();
    EXPECT_EQ(clicked, 1) << "the caller's call runs after the limit ends";
    EXPECT_FALSE(overlay.ActiveSelf());
    // The copy is gone after this step, so the reference to it must not be used any more.
    Step();
    EXPECT_EQ(overlay.ChildCount(), 0u);

    // For a draggable piece the release ends the limit, and the call to run afterwards may be left
    // out.
    auto& piece = limiter.Limit(*limits.Find("Piece")->GetComponent<Ostrello::Control::Dragable>());
    piece.OnRelease();
    EXPECT_FALSE(overlay.ActiveSelf());
}

}  // namespace

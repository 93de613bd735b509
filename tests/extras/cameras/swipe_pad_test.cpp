/*
 * Drives a swipe pad with simulated fingers and reads back the virtual axes and button it writes.
 * Finger positions go to the input state, a stepped frame turns them into movement, and the pad's
 * own pointer handlers only mark where a touch begins and ends.
 */
#include "camera_fixture.h"

#include "engine/input/input_state.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/events/pointer_event_data.h"
#include "extras/cameras/swipe_pad.h"

namespace {

class Pad : public Testing::CameraTest {
protected:
    Pad() {
        world_->AddSystem(world_->RunStatic<Engine::InputState>());
        auto& object = Create("Pad");
        pad_ = &object.AddComponent<SwipePad>();
        pad_->zoomKey = "Zoom";
        Step();
    }
    float Axis(const char* name) const { return Engine::VirtualInput().GetAxis(name); }

    SwipePad* pad_;
    // Passed as constructed, without a position: the movement comes from the input state.
    Engine::PointerEventData event_;
};

// The axes hold this frame's movement as a fraction of the 540 x 960 screen.
TEST_F(Pad, ADragWritesTheFramesMovementAndAPinchTheZoom) {
    Engine::InputState& input = Engine::Input::State();
    input.PointerDown(0, {100, 100});
    Step();
    pad_->OnPointerDown(event_);
    EXPECT_TRUE(Engine::VirtualInput().GetButton("Touching"));
    Step();
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0);  // measured from the press

    // 54 of 540 pixels across and 96 of 960 along the height are a tenth each.
    input.PointerMove(0, {154, 196});
    Step();
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0.1f);
    EXPECT_FLOAT_EQ(Axis("Vertical"), 0.1f);
    Step();
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0);  // still, this frame

    // A second finger: the pinch alone counts. Moving 54 pixels apart zooms in.
    input.PointerDown(1, {254, 196});
    // Lets the second finger rest for a frame, so that the next one measures only its move.
    Step();
    input.PointerMove(1, {308, 196});
    Step();
    EXPECT_FLOAT_EQ(Axis("Zoom"), -0.2f);
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0);
    input.PointerUp(1, {308, 196});
    Step();
    // From 154 to 100 is 54 pixels back, hence -0.1.
    input.PointerMove(0, {100, 196});
    Step();
    EXPECT_FLOAT_EQ(Axis("Zoom"), 0);
    EXPECT_FLOAT_EQ(Axis("Horizontal"), -0.1f);

    pad_->OnPointerUp(event_);
    EXPECT_FALSE(Engine::VirtualInput().GetButton("Touching"));
    // No frame runs after the release, so the handler itself must clear the -0.1.
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(Axis("Vertical"), 0);
}

}  // namespace

#include <cmath>

#include "camera_fixture.h"

#include "engine/input/virtual_input.h"
#include "extras/cameras/camera_controller.h"
#include "extras/cameras/camera_hub.h"

namespace {

class CameraRig : public Testing::CameraTest {};

// A flick glides on after the finger lifts, slows down by the same rule either way, then eases to
// the nearest plot, which is selected; the camera never leaves its bounds.
TEST_F(CameraRig, TheHubCameraGlidesAfterASwipeAndSettlesOnTheNearestPlot) {
    Open({0, 10, 20});
    auto& rig = Rig();
    auto& camera = rig.AddComponent<CameraHub>();
    camera.levelContext = levelContext_.get();
    camera.bounds = {0, 20};
    camera.scrollSpeed = 300;
    Engine::VirtualInputRegistry& input = Engine::VirtualInput();

    struct Case {
        float axis;  // a swipe to the left moves the camera right
        float settlesAt;
    };
    const std::vector<Case> cases = {{-0.02f, 10}, {0.02f, 0}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.settlesAt);
        input.Press("Touching");
        input.SetAxis("Horizontal", row.axis);
        Step(10);
        EXPECT_TRUE(camera.floating);
        input.Release("Touching");
        input.SetAxis("Horizontal", 0);
        float released = rig.GetTransform().Position().x;
        Step();
        EXPECT_NE(rig.GetTransform().Position().x, released);  // it glides on
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            float x = rig.GetTransform().Position().x;
            ASSERT_GE(x, 0);
            ASSERT_LE(x, 20);
        }
        EXPECT_FALSE(camera.floating);
        EXPECT_NEAR(rig.GetTransform().Position().x, row.settlesAt, 0.01f);
        EXPECT_EQ(hub_->SelectedLevel()->GetTransform().Position().x, row.settlesAt);
    }

    // A hard swipe stops at the bounds.
    input.Press("Touching");
    input.SetAxis("Horizontal", -1);
    Step(10);
    EXPECT_FLOAT_EQ(rig.GetTransform().Position().x, 20);
    input.Release("Touching");
}

// The game camera sits over the selected plot at the level's offset, its camera at the level's
// size behind it; a level-up glides both there over `moveTime` and ends on them.
TEST_F(CameraRig, TheGameCameraFollowsTheTreesLevel) {
    levels_[0]->cameraOffset = 3;
    levels_[0]->cameraSize = 4;
    levels_[1]->cameraOffset = 8;
    levels_[1]->cameraSize = 10;
    Open({0, 10});
    hub_->SelectLevel(1);
    hub_->StartGame();
    auto& rig = Rig();
    Engine::SceneObject& pivot = *rig.Find("Pivot");
    pivot.SetActive(false);
    auto& controller = pivot.AddComponent<CameraController>();
    controller.cam = rigCamera_;
    controller.cameraZoomFinishedEvent = zoomFinished_.get();
    pivot.SetActive(true);

    EXPECT_EQ(pivot.GetTransform().Position(), (Engine::Vector3{10, 3, 0}));
    EXPECT_FLOAT_EQ(controller.targetZPos, 4);
    Step(10);
    EXPECT_EQ(zoomed_.count, 0);
    Step(10);
    EXPECT_EQ(zoomed_.count, 1);  // half a second after the placement
    Step(300);
    EXPECT_NEAR(rigCamera_->GetTransform().LocalPosition().z, -4, 0.05f);

    hub_->CurrentSeed()->growthLevel = 1;
    hub_->CurrentSeed()->onLevelChanged.Raise();
    Step(45);  // one and a half seconds of three
    EXPECT_GT(pivot.GetTransform().Position().y, 3);
    EXPECT_LT(pivot.GetTransform().Position().y, 8);
    EXPECT_EQ(zoomed_.count, 1);
    Step(47);
    EXPECT_EQ(pivot.GetTransform().Position(), (Engine::Vector3{10, 8, 0}));
    EXPECT_FLOAT_EQ(controller.targetZPos, 10);
    EXPECT_EQ(zoomed_.count, 2);
    Step(300);
    EXPECT_NEAR(rigCamera_->GetTransform().LocalPosition().z, -10, 0.05f);

    // Left in the middle of a glide, it moves the rig no further.
    hub_->CurrentSeed()->growthLevel = 0;
    hub_->CurrentSeed()->onLevelChanged.Raise();
    Step(45);
    controller.SetEnabled(false);
    pivot.GetTransform().SetPosition({0, 20, 0});
    Step(120);
    EXPECT_EQ(pivot.GetTransform().Position(), (Engine::Vector3{0, 20, 0}));
    EXPECT_EQ(zoomed_.count, 2);

    // Once disabled it no longer hears the tree.
    hub_->CurrentSeed()->onLevelChanged.Raise();
    Step(120);
    EXPECT_EQ(zoomed_.count, 2);
}

}  // namespace

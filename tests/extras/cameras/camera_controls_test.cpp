/*
 * Tests components that act on a camera: one swaps its culling mask while active, one switches
 * post-processing by a stored setting, and one scales an object by its distance. Components are
 * added to inactive objects, given their fields, and only then activated, because activation is
 * what makes them read those fields. The expected values are then read from the camera or the
 * object's transform.
 */
#include <string>
#include <vector>

#include "camera_fixture.h"

#include "extras/cameras/camera_controls.h"
#include "foundation/application/persistent_data.h"

namespace {

class CameraControls : public Testing::CameraTest {
protected:
    Engine::Camera& Main() {
        auto& main = Create("Main Camera");
        main.tag = "MainCamera";
        auto& camera = main.AddComponent<Engine::Camera>();
        camera.cullingMask = 1;
        return camera;
    }
    // Returns the control still inactive, with its mask set, so that the test decides when it
    // takes hold of the camera.
    CameraCullControl& Control(const std::string& name, int mask) {
        auto& object = Create(name);
        object.SetActive(false);
        auto& control = object.AddComponent<CameraCullControl>();
        control.cullingMask = mask;
        return control;
    }
};

// Two screens that hide the world overlap; whichever order they close in, the camera ends up
// drawing what it drew before the first.
TEST_F(CameraControls, CullingMasksComeBackInEitherOrder) {
    Engine::Camera& camera = Main();
    CameraCullControl& first = Control("First", 2);
    CameraCullControl& second = Control("Second", 4);
    struct Case {
        CameraCullControl* closesFirst;
        int maskBetween;
    };
    // Closing the first leaves the second's 4 in force; closing the second gives back the first's
    // 2.
    const std::vector<Case> cases = {{&first, 4}, {&second, 2}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.maskBetween);
        first.GetSceneObject().SetActive(true);
        Step();
        EXPECT_EQ(camera.cullingMask, 2);
        second.GetSceneObject().SetActive(true);
        Step();
        EXPECT_EQ(camera.cullingMask, 4);
        EXPECT_EQ(CameraCullControl::CurrentControl(), &second);
        // The second control took over the first's 2 as its default, not the camera's own 1. If
        // the first closes before it, restoring that 2 would leave the wrong mask, and the last
        // check of the round catches this.
        EXPECT_EQ(second.defaultMask, 2);
        row.closesFirst->GetSceneObject().SetActive(false);
        EXPECT_EQ(camera.cullingMask, row.maskBetween);
        first.GetSceneObject().SetActive(false);
        second.GetSceneObject().SetActive(false);
        EXPECT_EQ(camera.cullingMask, 1);
    }
}

TEST_F(CameraControls, PostProcessingIsOffWhileTheStoredValueIsOne) {
    Engine::Camera& camera = Main();
    struct Case {
        const char* stored;  // null: nothing stored
        bool defaultValue;
        bool processing;
    };
    // The default counts only when nothing is stored, and true then acts like a stored 1. A stored
    // 0 or 2 leaves the effects on even with the default set.
    const std::vector<Case> cases = {{nullptr, false, true},
                                     {nullptr, true, false},
                                     {"1", false, false},
                                     {"0", true, true},
                                     {"2", true, true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.stored ? row.stored : "none") + (row.defaultValue ? " default on" : ""));
        // The rows share one key, so it is cleared first; a null row must really find nothing
        // stored.
        Ostrello::PersistentData::DeleteKey("Effects");
        if (row.stored) Ostrello::PersistentData::SetInt("Effects", std::stoi(row.stored));
        auto& object = Create("Effects");
        object.SetActive(false);
        auto& control = object.AddComponent<PostProcessingCameraControl>();
        control.prefsKey = "Effects";
        control.defaultValue = row.defaultValue;
        control.cam = &camera;
        object.SetActive(true);  // checks at creation
        EXPECT_EQ(camera.postProcessing, row.processing);
    }
}

TEST_F(CameraControls, AScalerKeepsItsSizeOnTheScreen) {
    // The camera stands 12 units back, so a multiplier of 0.5 gives 12 * 0.5 = 6 on each axis.
    Main().GetTransform().SetLocalPosition({0, 0, -12});
    auto& object = Create("Sun");
    object.SetActive(false);
    object.AddComponent<CameraScaler>().multiplier = 0.5f;
    object.SetActive(true);
    EXPECT_EQ(object.GetTransform().LocalScale(), (Engine::Vector3{6, 6, 6}));
}

}  // namespace

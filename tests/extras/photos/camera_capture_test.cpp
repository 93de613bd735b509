#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "../red_world.h"
#include "platform/temporary_folder.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/transform.h"
#include "extras/photos/camera_capture.h"
#include "platform/file_io.h"

namespace {

/// The red world and a capture camera drawing it into a texture.
class Capture : public Testing::RedWorld {
protected:
    Capture() {
        world_->SetPlaying(true);
        target_.width = 64;
        target_.height = 32;
        auto& object = scene_->CreateObject("Capture Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        object.SetActive(false);
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.orthographicSize = 0.2f;  // red to the edges
        camera.targetTexture = &target_;
        capture_ = &object.AddComponent<Ostrello::CameraCapture>();
    }
    void Step() {
        clock_.Advance(1.0 / 30);
        world_->Step(1.0 / 30);
    }
    Engine::Vector4 Centre() {
        Engine::Image pixels = target_.ReadPixels();
        return Testing::At(pixels, target_.width / 2, target_.height / 2);
    }

    Engine::RenderTexture target_;
    Ostrello::CameraCapture* capture_ = nullptr;
};

// With no delay the camera has drawn when the call returns; with a delay it draws that many
// frames later. Either way its object is as active as it was before.
TEST_F(Capture, TheCameraDrawsOnceAfterItsDelay) {
    struct Case {
        int frameDelay;
        bool wasActive;
    };
    for (const Case& row : {Case{0, false}, Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(row.frameDelay);
        Engine::SceneObject& object = capture_->GetSceneObject();
        object.SetActive(row.wasActive);
        capture_->frameDelay = row.frameDelay;
        capture_->Capture();
        for (int frame = 0; frame < row.frameDelay; ++frame) {
            EXPECT_TRUE(object.ActiveSelf());
            Step();
        }
        EXPECT_EQ(object.ActiveSelf(), row.wasActive);
        EXPECT_TRUE(Testing::Near(Centre(), Testing::red));
        EXPECT_EQ(capture_->screenshotCamera.Get(), object.GetComponent<Engine::Camera>());
    }
}

// The screenshot replaces the file each time, at the target's size of the moment.
TEST_F(Capture, TheScreenshotIsThePictureOfTheTargetAtItsSize) {
    Testing::TemporaryFolder folder;
    capture_->Capture();
    capture_->filePath = (folder.Path() / capture_->filename).string();
    capture_->debug = true;
    for (Engine::Vector2Int size : {Engine::Vector2Int{64, 32}, Engine::Vector2Int{20, 40}}) {
        target_.width = size.x;
        target_.height = size.y;
        capture_->Capture();
        capture_->SaveScreenShot();
        EXPECT_EQ(capture_->screenShot.width, size.x);
        EXPECT_EQ(capture_->screenShot.channels, 3);
        Engine::FileResult file = Engine::ReadFile(folder.Path() / "screen_capture.png");
        auto bytes = std::vector<std::uint8_t>(file.contents.begin(), file.contents.end());
        std::optional<Engine::Image> picture = Engine::DecodePicture(bytes, "screenshot");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, size.x);
        EXPECT_EQ(picture->height, size.y);
        EXPECT_TRUE(Testing::Near(picture->Pixel(size.x / 2, size.y / 2), Testing::red));
    }
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Took screenshot to: "));
}

}  // namespace

#include <memory>
#include <string>

#include "../red_world.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/render/shader_program.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/ui_image.h"
#include "extras/cameras/screen_grab.h"
#include "platform/file_io.h"

namespace {

std::unique_ptr<Engine::Shader> ShippedBackdrop() {
    Engine::FileResult file = Engine::ReadFile(AMBERGROVE_SOURCE_DIR "/content/shaders/backdrop.glsl");
    return Engine::Shader::FromBytes("shaders/backdrop.glsl", file.contents);
}

/// The red world seen by the main camera.
class Backdrop : public Testing::RedWorld {
protected:
    Backdrop() {
        auto& camera = scene_->CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>().orthographicSize = 0.4f;  // red to the edges
        // Passes that halve the colour, so that their number shows.
        shader_ = ShippedBackdrop();
        blur_.shader = shader_.get();
        blur_.SetColor("tint", Engine::Color{0, 0, 0, 1});
        blur_.SetFloat("amount", 0.5f);
    }
    ScreenGrab& Grab(int passes) {
        auto& object = scene_->CreateObject("Backdrop");
        object.SetActive(false);
        auto& image = object.AddComponent<Engine::RawImage>();
        auto& grab = object.AddComponent<ScreenGrab>();
        grab.image = &image;
        grab.blurMaterial = &blur_;
        grab.passes = passes;
        object.SetActive(true);
        return grab;
    }
    static Engine::Vector4 Centre(Engine::RenderTexture& texture) {
        Engine::Image pixels = texture.ReadPixels();
        return Testing::At(pixels, texture.width / 2, texture.height / 2);
    }

    std::unique_ptr<Engine::Shader> shader_;
    Engine::Material blur_;
};

// Each pass blurs twice, so two passes that halve leave a sixteenth; with no pass the
// picture shows as it was drawn.
TEST_F(Backdrop, TheWorldIsDrawnOnceAndBlurredByItsPasses) {
    struct Case {
        int passes;
        float red;
    };
    for (const Case& row : {Case{0, 1}, Case{2, 1.0f / 16}}) {
        SCOPED_TRACE(row.passes);
        ScreenGrab& grab = Grab(row.passes);
        Engine::RenderTexture* shared = ScreenGrab::SharedTexture();
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->width, 540);
        EXPECT_EQ(grab.image->texture.Get(), shared);
        EXPECT_EQ(grab.captureCamera.Get(), Engine::Camera::Main());
        EXPECT_TRUE(Testing::Near(Centre(*shared), {row.red, 0, 0, 1}, 0.01f));
    }
    EXPECT_EQ(Engine::Camera::Main()->targetTexture.Get(), nullptr);  // back on the screen
}

// A backdrop shown before there is anything to draw with does not stay empty, which would show
// the screens under it: it is taken in the first frame that has a device.
TEST_F(Backdrop, ABackdropShownWithoutADeviceIsTakenOnceThereIsOne) {
    Engine::GraphicsContext& context = Engine::GraphicsContext::Current();
    Engine::GraphicsDevice* device = context.device;
    context.device = nullptr;
    ScreenGrab& grab = Grab(0);
    world_->Step(1.0f / 30);
    EXPECT_EQ(grab.image->texture.Get(), nullptr);
    context.device = device;
    world_->Step(1.0f / 30);
    ASSERT_NE(ScreenGrab::SharedTexture(), nullptr);
    EXPECT_EQ(grab.image->texture.Get(), ScreenGrab::SharedTexture());
    EXPECT_TRUE(Testing::Near(Centre(*ScreenGrab::SharedTexture()), Testing::red, 0.01f));
}

// The game's backdrop program compiles; its blur keeps a flat picture as it was, and its tint
// draws it toward a colour.
TEST_F(Backdrop, TheShippedBackdropBlursAndTints) {
    ASSERT_FALSE(shader_->Program()->IsPlaceholder());
    blur_.SetFloat("spread", 0.004f);
    blur_.SetFloat("amount", 0);
    Engine::Material blend;
    blend.shader = shader_.get();
    blend.SetColor("tint", Engine::Color{1, 1, 1, 1});
    blend.SetFloat("amount", 0.5f);
    ScreenGrab& grab = Grab(1);  // without a blend material its last step is a plain copy
    EXPECT_TRUE(Testing::Near(Centre(*ScreenGrab::SharedTexture()), Testing::red, 0.02f));
    grab.blendMaterial = &blend;
    Engine::RenderTexture* blended = grab.BlurTexture(*ScreenGrab::SharedTexture());
    EXPECT_TRUE(Testing::Near(Centre(*blended), {1, 0.5f, 0.5f, 1}, 0.02f));
}

}  // namespace

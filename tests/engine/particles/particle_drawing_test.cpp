/*
 * Draws particles through the render system into a small texture and checks single pixels of the
 * result. The fixture sets up a world with one camera and one effect object, and the tests place
 * particles with SetParticles instead of emitting them. Draw() renders a frame and copies the
 * target into image_, which is what Pixel() reads, so every change needs a new Draw() before it
 * can be checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/render_fixture.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/registration.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "support/log_capture.h"

namespace {

// A picture whose left half is red and right half green.
constexpr const char* HalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)"
    R"(<rect width="32" height="32" fill="#ff0000"/><rect x="32" width="32" height="32" fill="#00ff00"/></svg>)";

/// Particles placed by hand in a system that never plays, seen by a camera two units high drawing
/// 64 x 64 pixels: 32 pixels a unit, the origin at pixel (32, 32).
class ParticleDrawing : public Testing::RenderTest {
public:
    // The world goes first because its camera points to target_ and its material may point to
    // halves_. Both members are declared after world_, so the default order would destroy them
    // while the world still refers to them.
    ~ParticleDrawing() override { world_.reset(); }

protected:
    ParticleDrawing() : clock_({0, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        world_ = std::make_unique<Engine::World>(clock_);
        scene_ = &world_->CreateScene("Particles");
        Engine::GraphicsContext::Current().device = &Device();
        target_.width = 64;
        target_.height = 64;
        auto& cameraObject = scene_->CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        // This is half the height of the view: 2 units over 64 pixels give the 32 pixels a unit
        // used below.
        camera.orthographicSize = 1;
        camera.backgroundColor = Engine::Color::Black;
        camera.targetTexture = &target_;

        auto& effect = scene_->CreateObject("Effect");
        system_ = &effect.AddComponent<Engine::ParticleSystem>();
        system_->main.playOnStart = false;
        renderer_ = &effect.AddComponent<Engine::ParticleSystemRenderer>();
    }
    static Engine::Particle At(Engine::Vector3 position, float size, Engine::Color32 color) {
        Engine::Particle particle;
        particle.position = position;
        particle.startSize = Engine::Vector3(size);
        particle.startColor = color;
        return particle;
    }
    // The tests count rows upwards: a point at y = 0.5 is looked up at 32 + 16 = 48.
    Engine::Vector4 Pixel(int x, int y) { return Testing::At(image_, x, y); }
    void Draw() {
        Engine::RenderSystem::Current().DrawFrame();
        image_ = target_.ReadPixels(true);
    }
    // The material gets a plain pointer, so halves_ has to keep the sprite alive for as long as
    // frames are drawn.
    void UseHalves() {
        halves_ = Engine::Sprite::FromBytes("art/halves.svg", HalvesSvg);
        renderer_->GetMaterial().mainTexture = halves_.get();
    }

    Testing::LogCapture log_;
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::World> world_;
    Engine::Scene* scene_;
    Engine::RenderTexture target_;
    Engine::ParticleSystem* system_;
    Engine::ParticleSystemRenderer* renderer_;
    std::unique_ptr<Engine::Sprite> halves_;
    Engine::Image image_;
};

TEST_F(ParticleDrawing, ParticlesAreDrawnWhereTheyAreInOneBatch) {
    std::vector<Engine::Particle> particles = {At({-0.5f, 0.5f, 0}, 0.5f, {255, 0, 0, 255}),
                                               At({0.5f, -0.5f, 0}, 0.5f, {0, 0, 255, 255})};
    system_->SetParticles(particles, 2);
    system_->GetTransform().SetPosition({0.25f, 0, 0});  // local space: the particles follow
    Draw();
    // The first particle ends up at x = -0.5 + 0.25 = -0.25, which is column 32 - 8 = 24. The
    // second lands at x = 0.75, y = -0.5, which is pixel (56, 16).
    EXPECT_TRUE(Testing::Near(Pixel(24, 48), Testing::red));
    EXPECT_TRUE(Testing::Near(Pixel(56, 16), Testing::blue));
    // Column 12 would be red if the system's move were ignored: the quad would then cover columns
    // 8 to 24 instead of 16 to 32.
    EXPECT_TRUE(Testing::Near(Pixel(12, 48), Testing::black));
    EXPECT_TRUE(Testing::Near(Pixel(32, 32), Testing::black));
    EXPECT_EQ(Engine::RenderSystem::Current().DrawCallsLastFrame(), 1);
    Engine::Bounds bounds = renderer_->GetBounds();
    // The first particle's centre is at x = -0.25 and its top edge at y = 0.75. Bounds built from
    // centres alone would fail both checks.
    EXPECT_LT(bounds.Min().x, -0.25f);
    EXPECT_GT(bounds.Max().y, 0.75f);

    renderer_->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Testing::Near(Pixel(24, 48), Testing::black));
}

TEST_F(ParticleDrawing, ANegativeWidthMirrorsThePictureAndThePivotMovesTheQuad) {
    UseHalves();
    Engine::Particle mirrored = At({0, 0, 0}, 1, {255, 255, 255, 255});
    mirrored.startSize.x = -1;
    system_->SetParticles(std::span(&mirrored, 1), 1);
    Draw();
    // The quad covers columns 16 to 48, and the picture has red on the left. Green at column 24
    // therefore means it was flipped, not dropped for its negative width.
    EXPECT_TRUE(Testing::Near(Pixel(24, 32), Testing::green));
    EXPECT_TRUE(Testing::Near(Pixel(40, 32), Testing::red));

    renderer_->pivot = {0, 0.5f, 0};  // the quad now sits above its particle
    renderer_->renderMode = Engine::ParticleRenderMode::Flat;
    Draw();
    EXPECT_TRUE(Testing::Near(Pixel(24, 40), Testing::green));
    // With size 1 the pivot lifts the quad by half a unit, or 16 pixels, to rows 32 to 64. Row 24
    // was covered before and is now empty.
    EXPECT_TRUE(Testing::Near(Pixel(24, 24), Testing::black));
}

TEST_F(ParticleDrawing, TheSheetFrameChoosesTheTileAndATurnFollowsTheRotation) {
    UseHalves();
    system_->textureSheet.enabled = true;
    system_->textureSheet.numTilesX = 2;
    // With two tiles across, frame 1 is the right half of the picture, so the whole quad turns
    // green.
    system_->textureSheet.startFrame = 1;
    Engine::Particle particle = At({0, 0, 0}, 1, {255, 255, 255, 255});
    system_->SetParticles(std::span(&particle, 1), 1);
    Draw();
    EXPECT_TRUE(Testing::Near(Pixel(24, 32), Testing::green));
    EXPECT_TRUE(Testing::Near(Pixel(40, 32), Testing::green));

    system_->textureSheet.enabled = false;
    particle.rotation.z = 90;  // a quarter turn: the halves now lie above and below each other
    system_->SetParticles(std::span(&particle, 1), 1);
    Draw();
    Engine::Vector4 above = Pixel(32, 40);
    Engine::Vector4 below = Pixel(32, 24);
    // Either direction of turn is accepted. What matters is that the colours above and below
    // differ, which an unturned quad would not show in a single column.
    EXPECT_TRUE(Testing::Near(above, Testing::red) || Testing::Near(above, Testing::green));
    EXPECT_FALSE(Testing::Near(above, below));
}

}  // namespace

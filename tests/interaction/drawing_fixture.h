/*
 * Builds a world whose camera draws into a small offscreen texture, so that tests can check
 * pixels. The constructor registers types, creates the world and scene, hands the shared render
 * system and graphics context what they need, and loads content once the preference store is in
 * place. Step advances clock and world with per-frame drawing off; Frame turns drawing on for a
 * single step and reads the texture back.
 */
#pragma once

#include <memory>
#include <string>

#include "render/render_fixture.h"
#include "support/log_capture.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/registration.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"
#include "foundation/registration.h"
#include "interaction/registration.h"
#include "platform/clock.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"
#include "services/registration.h"
#include "test_content.h"

namespace Testing {

/// The interaction content in a world drawn on the shared offscreen device by a camera two units
/// high onto 64 x 64 pixels: 32 pixels a unit, the origin at pixel (32, 32).
class InteractionDrawingTest : public RenderTest, protected TestContent {
public:
    // Members are destroyed in reverse order of declaration, which would take the texture, store
    // and folder before the world. Resetting the world here lets its objects end while those still
    // exist.
    ~InteractionDrawingTest() override { world_.reset(); }

protected:
    InteractionDrawingTest()
        : clock_({Engine::TimeSpan::TicksPerSecond * 1'000'000, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        Ostrello::RegisterInteractionTypes();
        world_ = std::make_unique<Engine::World>(clock_);
        scene_ = &world_->CreateScene("Drawing", 0);
        world_->AddSystem(Engine::RenderSystem::Current());
        // Frame alone turns this on, so frames run through Step cost no drawing.
        Engine::RenderSystem::Current().drawEveryFrame = false;
        Engine::GraphicsContext::Current().device = &Device();
        store_ = std::make_unique<Engine::PreferenceStore>(folder_.Path(), clock_);
        // The store is handed over as a raw pointer; store_ keeps the ownership and has to outlive
        // its use.
        Ostrello::PersistentData::UseStore(store_.get());
        LoadContent();
        target_.width = 64;
        target_.height = 64;
        auto& cameraObject = scene_->CreateObject("Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera_ = &cameraObject.AddComponent<Engine::Camera>();
        // This is half the height of the view: 1 gives two units over 64 pixels, hence 32 pixels a
        // unit.
        camera_->orthographicSize = 1;
        camera_->backgroundColor = Engine::Color::Black;
        camera_->targetTexture = &target_;
    }

    void Step(int count = 1, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the world steps, so the frame already sees the new time.
            clock_.Advance(seconds);
            world_->Step(seconds);
        }
    }
    /// Runs a frame and draws it.
    Engine::Image Frame() {
        Engine::RenderSystem& drawing = Engine::RenderSystem::Current();
        drawing.drawEveryFrame = true;
        clock_.Advance(1.0 / 30);
        world_->Step(1.0 / 30);
        drawing.drawEveryFrame = false;
        return target_.ReadPixels(true);
    }

    LogCapture log_;
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::World> world_;
    Engine::Scene* scene_;
    TemporaryFolder folder_;
    std::unique_ptr<Engine::PreferenceStore> store_;
    Engine::RenderTexture target_;
    Engine::Camera* camera_;
};

}  // namespace Testing

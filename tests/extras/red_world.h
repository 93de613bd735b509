/*
 * Sets up a world whose one scene holds a red square, with the graphics context pointed at the
 * test device, so derived fixtures can add their own objects and check drawn pixels.
 */
#pragma once

#include <memory>

#include "engine/world_fixture.h"
#include "render/render_fixture.h"

#include "engine/graphics/graphics_context.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "extras/registration.h"
#include "foundation/registration.h"
#include "services/registration.h"

namespace Testing {

/// A world holding a red square at the origin, drawn on the shared offscreen device.
class RedWorld : public RenderTest {
public:
    // Members are destroyed in reverse order, so without this reset red_ would go before world_,
    // while the square's renderer still points at it.
    ~RedWorld() override { world_.reset(); }

protected:
    RedWorld() : clock_({0, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        RegisterExtrasTypes();
        world_ = std::make_unique<Engine::World>(clock_);
        scene_ = &world_->CreateScene("Red");
        Engine::GraphicsContext::Current().device = &Device();
        red_ = Engine::Sprite::FromBytes(
            "art/red.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" )"
            R"(height="100" fill="#ff0000"/></svg>)");
        scene_->CreateObject("Red").AddComponent<Engine::SpriteRenderer>().sprite = red_.get();
    }

    LogCapture log_;
    // Declared before world_, which is constructed with it, so the clock is also destroyed after
    // the world.
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::World> world_;
    Engine::Scene* scene_;
    // Keeps ownership of the sprite; the renderer is given only the raw pointer.
    std::unique_ptr<Engine::Sprite> red_;
};

}  // namespace Testing

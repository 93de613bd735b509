/*
 * Keeps one device for a suite and turns a DrawQueue into pixels a test can check.
 */
#include "render/render_fixture.h"

#include <cstdlib>

#include "engine/render/projection.h"
#include "engine/render/render_target.h"
#include "support/resident_libraries.h"

namespace Testing {

// Shared by all derived suites, so each must release it before the next creates its own: a second
// device is refused.
std::unique_ptr<Engine::GraphicsDevice> RenderTest::device_;

void RenderTest::SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    device_ = Engine::GraphicsDevice::Create({.windowSize = {64, 64}, .visible = false});
    KeepLoadedLibrariesResident();
}

void RenderTest::TearDownTestSuite() { device_.reset(); }

// A fatal failure here makes googletest skip the test body, so Device() is not used on a null
// pointer.
void RenderTest::SetUp() { ASSERT_NE(device_, nullptr) << "no OpenGL ES 3 device on the offscreen driver"; }

Engine::Image RenderTest::Render(Engine::DrawQueue& queue, Engine::Vector2Int size, int samples,
                                 Engine::Vector4 background, std::optional<Engine::Matrix4> viewProjection) {
    Engine::RenderTarget target(*device_, size, samples);
    globals.Set("viewProjection",
                viewProjection.value_or(Engine::OrthographicProjection(
                    0, static_cast<float>(size.x), 0, static_cast<float>(size.y), -100, 100)));
    device_->SetTarget(&target);
    device_->Clear(background);
    lastDrawCalls = device_->Submit(queue, globals);
    // The target is a local, so the device must leave it before this function returns.
    device_->SetTarget(nullptr);
    return target.ReadPixels();
}

// Image rows start at the top: in a 16 high image, y 0 reads row 15.
Engine::Vector4 At(const Engine::Image& image, int x, int y) { return image.Pixel(x, image.height - 1 - y); }

bool Near(Engine::Vector4 a, Engine::Vector4 b, float tolerance) {
    for (int c = 0; c < 4; ++c)
        if (std::abs(a[c] - b[c]) > tolerance) return false;
    return true;
}

}  // namespace Testing

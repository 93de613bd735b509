#include "render/render_fixture.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

#include "engine/render/projection.h"
#include "engine/render/render_target.h"

namespace Testing {

std::unique_ptr<Engine::GraphicsDevice> RenderTest::device_;

namespace {

// The GL driver is loaded by SDL and unloaded again when the device closes. Keeping every library
// loaded until the process ends lets the leak checker name the driver's own leaks, which the
// sanitizer build's suppressions file then names precisely.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] == '/')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

void RenderTest::SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    device_ = Engine::GraphicsDevice::Create({.windowSize = {64, 64}, .visible = false});
    KeepLibrariesLoaded();
}

void RenderTest::TearDownTestSuite() { device_.reset(); }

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
    device_->SetTarget(nullptr);
    return target.ReadPixels();
}

Engine::Vector4 At(const Engine::Image& image, int x, int y) { return image.Pixel(x, image.height - 1 - y); }

bool Near(Engine::Vector4 a, Engine::Vector4 b, float tolerance) {
    for (int c = 0; c < 4; ++c)
        if (std::abs(a[c] - b[c]) > tolerance) return false;
    return true;
}

}  // namespace Testing

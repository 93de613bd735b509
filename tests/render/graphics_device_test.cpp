/*
 * Checks that a device opens with the expected sizes and that a failed Create returns nullptr and
 * logs an error. The last test stands outside the fixture because it needs a process with no
 * device open.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/graphics_device.h"
#include "render/render_fixture.h"
#include "support/log_capture.h"

namespace {

using Engine::GraphicsDevice;

class GraphicsDeviceTest : public Testing::RenderTest {};

TEST_F(GraphicsDeviceTest, OpensAHiddenWindowWithItsPixelSize) {
    EXPECT_EQ(Device().WindowSize(), Engine::Vector2Int(64, 64));
    // Dense displays can have more pixels than window units, so only a lower bound holds.
    Engine::Vector2Int pixels = Device().DrawableSize();
    EXPECT_GE(pixels.x, 64);
    EXPECT_GE(pixels.y, 64);
    EXPECT_NE(Device().NativeWindow(), nullptr);
    EXPECT_GE(Device().MaxSamples(), 4);
}

TEST_F(GraphicsDeviceTest, RefusesASecondDevice) {
    Testing::LogCapture log;
    EXPECT_EQ(GraphicsDevice::Create({.visible = false}), nullptr);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "already open"));
}

TEST(GraphicsDeviceWithoutDisplay, FailsWithAMessage) {
    Testing::LogCapture log;
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::unique_ptr<GraphicsDevice> device = GraphicsDevice::Create({.visible = false});
    // Restored before the checks, since the variable applies to the whole process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_EQ(device, nullptr);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "no display"));
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/graphics_device.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"

namespace {

using Engine::ScreenOrientation;
using Engine::Vector2Int;

// The loop sleeps out what is left of a frame at the target rate, and not at all once a frame has
// taken longer than that.
TEST(WindowTest, TheLoopSleepsOutTheRestOfAFrameAtTheTargetRate) {
    struct Row {
        int rate;
        double spent;
        double wait;
    };
    for (Row row : {Row{30, 0.010, 1.0 / 30 - 0.010}, Row{60, 0.0, 1.0 / 60}, Row{60, 0.020, 0},
                    Row{0, 0.5, 0.5}, Row{-5, 0.25, 0.75}}) {
        Engine::ScreenState screen;
        screen.targetFrameRate = row.rate;
        EXPECT_NEAR(screen.FrameWait(100, 100 + row.spent), row.wait, 1e-9) << row.rate << " " << row.spent;
    }
}

TEST(WindowTest, OrientationRequestsReshapeTheWindow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<Engine::Window> window =
        Engine::Window::Open({.size = Vector2Int(270, 480), .visible = false});
    ASSERT_NE(window, nullptr);
    auto size = [&] { return window->Device().WindowSize(); };
    EXPECT_EQ(size(), Vector2Int(270, 480));
    struct Case {
        ScreenOrientation asked;
        Vector2Int shape;
    };
    // Flat and unknown orientations keep the shape the window has.
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, {480, 270}},  {ScreenOrientation::FaceUp, {480, 270}},
        {ScreenOrientation::LandscapeRight, {480, 270}}, {ScreenOrientation::Portrait, {270, 480}},
        {ScreenOrientation::Unknown, {270, 480}},        {ScreenOrientation::PortraitUpsideDown, {270, 480}}};
    for (const Case& c : cases) {
        window->SetOrientation(c.asked);
        EXPECT_EQ(size(), c.shape) << static_cast<int>(c.asked);
    }
}

// The smallest window still has somewhere to draw. A test of its own, so that each process opens
// one window: the software driver, unloaded with a window and loaded again, leaks out of sight of
// the leak checker's list of libraries.
TEST(WindowTest, TheSmallestWindowStillHasSomewhereToDraw) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<Engine::Window> window =
        Engine::Window::Open({.size = Vector2Int(1, 1), .visible = false});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DrawableSize(), Vector2Int(1, 1));
}

}  // namespace

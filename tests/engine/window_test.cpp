#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/graphics_device.h"
#include "engine/window/window.h"

namespace {

using Engine::ScreenOrientation;
using Engine::Vector2Int;

TEST(WindowTest, OrientationRequestsReshapeTheWindowAndAnySizeDraws) {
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
    window.reset();

    // The smallest window still has somewhere to draw.
    window = Engine::Window::Open({.size = Vector2Int(1, 1), .visible = false});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DrawableSize(), Vector2Int(1, 1));
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/render/draw_queue.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/property_table.h"

namespace Testing {

inline const Engine::Vector4 red{1, 0, 0, 1};
inline const Engine::Vector4 green{0, 1, 0, 1};
inline const Engine::Vector4 blue{0, 0, 1, 1};
inline const Engine::Vector4 black{0, 0, 0, 1};

/// A hidden device on the offscreen video driver, shared by a suite's tests.
class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    Engine::GraphicsDevice& Device() { return *device_; }

    /// Draws `queue` on a target cleared to `background`, by default with world units as pixels
    /// from the bottom-left; returns the pixels, rows from the top.
    Engine::Image Render(Engine::DrawQueue& queue, Engine::Vector2Int size, int samples = 1,
                         Engine::Vector4 background = {0, 0, 0, 1},
                         std::optional<Engine::Matrix4> viewProjection = std::nullopt);

    /// Globals of the last Render: `viewProjection` for its size.
    Engine::PropertyTable globals;
    int lastDrawCalls = 0;

private:
    static std::unique_ptr<Engine::GraphicsDevice> device_;
};

/// The pixel at world position (x, y) of a Render's result, y counted from the bottom.
Engine::Vector4 At(const Engine::Image& image, int x, int y);
/// Whether two colours agree to within `tolerance` in every channel.
bool Near(Engine::Vector4 a, Engine::Vector4 b, float tolerance = 2.0f / 255.0f);

}  // namespace Testing

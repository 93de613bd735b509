/*
 * Draws small scenes into offscreen targets and checks single pixels, pixel counts or the number
 * of draw calls. Most tests fill a DrawQueue, hand it to the fixture's Render and look pixels up
 * with At and Near, where y counts from the bottom. The device is shared by the whole suite, while
 * `globals` and `lastDrawCalls` start fresh in each test object. Tests that call SetTarget
 * themselves set it back to nullptr before they end, because the next test draws with the same
 * device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_queue.h"
#include "engine/render/mesh_buffer.h"
#include "engine/render/projection.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"
#include "render/render_fixture.h"

namespace {

using Engine::DrawQueue;
using Engine::DrawState;
using Engine::Vector2;
using Engine::Vector4;
using Testing::At;
using Testing::Near;

using Testing::black;
using Testing::blue;
using Testing::green;
using Testing::red;

// Corners run counter-clockwise from the bottom left. Texture v runs against y: it is 1 on the
// bottom edge and 0 on the top. Every z is 0, so sorting between rectangles comes from `state`,
// not from the vertices.
void AddRect(DrawQueue& queue, const DrawState& state, Vector2 min, Vector2 max, Vector4 color) {
    std::uint32_t packed = Engine::PackColor(color);
    auto out = queue.AddQuads(state, 1);
    out[0] = {{min.x, min.y, 0}, {0, 1}, packed};
    out[1] = {{max.x, min.y, 0}, {1, 1}, packed};
    out[2] = {{max.x, max.y, 0}, {1, 0}, packed};
    out[3] = {{min.x, max.y, 0}, {0, 0}, packed};
}

// A program whose colour comes from the properties alone.
constexpr std::string_view tintSource = R"(
--- vertex
uniform mat4 viewProjection;
uniform mat4 modelMatrix;
in vec3 position;
void main() { gl_Position = viewProjection * modelMatrix * vec4(position, 1.0); }
--- fragment
uniform vec4 tint;
uniform float strength;
out vec4 fragment;
void main() { fragment = vec4(tint.rgb * strength, 1.0); }
)";

class DrawingTest : public Testing::RenderTest {};

// A pixel is covered when its centre lies inside: pixel 23 has its centre at 23.5, within 8 to 24,
// and pixel 24 at 24.5 has not. The four black probes sit just outside the left, right, top and
// bottom edges.
TEST_F(DrawingTest, AQuadCoversItsPixelsInItsColour) {
    DrawQueue queue;
    AddRect(queue, {}, {8, 4}, {24, 12}, red);
    Engine::Image image = Render(queue, {32, 16});
    EXPECT_TRUE(Near(At(image, 8, 4), red));
    EXPECT_TRUE(Near(At(image, 23, 11), red));
    EXPECT_TRUE(Near(At(image, 7, 4), black));
    EXPECT_TRUE(Near(At(image, 24, 11), black));
    EXPECT_TRUE(Near(At(image, 8, 12), black));
    EXPECT_TRUE(Near(At(image, 8, 3), black));
    EXPECT_EQ(lastDrawCalls, 1);
}

// Both rectangles cover the same area, so pixel (4, 4) shows whichever was drawn last. The first
// added is red and the second green, so `onTop` tells which of the two states must draw later.
TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthAndKeepsAddingOrderForTies) {
    struct Case {
        DrawState first, second;
        Vector4 onTop;
    };
    // Only the last row compares two identical states, so there nothing but the order of adding
    // can decide.
    const Case cases[] = {
        {{.layer = 1}, {.layer = 0}, red},                // a higher layer draws later
        {{.order = 0}, {.order = 1}, green},              // so does a higher order
        {{.depth = 1.0f}, {.depth = 5.0f}, red},          // the nearer (smaller depth) draws later
        {{.layer = 2, .depth = 9}, {.layer = 2}, green},  // ties keep the order of adding
        {{}, {}, green},
    };
    for (const Case& c : cases) {
        DrawQueue queue;
        AddRect(queue, c.first, {0, 0}, {8, 8}, red);
        AddRect(queue, c.second, {0, 0}, {8, 8}, green);
        EXPECT_TRUE(Near(At(Render(queue, {8, 8}), 4, 4), c.onTop))
            << "layers " << c.first.layer << "/" << c.second.layer << " orders " << c.first.order << "/"
            << c.second.order << " depths " << c.first.depth << "/" << c.second.depth;
    }
}

// Each case queues ten rectangles with `base` and then one with `second`. One call means the
// eleventh joined the batch, two that its state split it off.
TEST_F(DrawingTest, NeighboursThatShareStateAreOneDrawCall) {
    Engine::ShaderProgram tint = Engine::ShaderProgram::FromSource(Device(), tintSource, "tint.glsl");
    Engine::PropertyTable material;
    material.Set("tint", Vector4(0, 0, 1, 1));
    material.Set("strength", 1.0f);
    Engine::PropertyTable sameBlock;
    sameBlock.Set("strength", 1.0f);
    // A copy has equal values at another address, so the case that uses it passes only if blocks
    // are compared by content and not by pointer.
    Engine::PropertyTable equalBlock = sameBlock;
    Engine::PropertyTable otherBlock;
    otherBlock.Set("strength", 0.5f);

    struct Case {
        const char* what;
        DrawState second;
        int calls;
    };
    // The states hold pointers to the program and the tables, so those must outlive each Render
    // below.
    const DrawState base{.program = &tint, .material = &material, .block = &sameBlock};
    const Case cases[] = {
        {"the same state", base, 1},
        {"an equal block", {.program = &tint, .material = &material, .block = &equalBlock}, 1},
        {"another depth, adjacent once sorted",
         {.program = &tint, .material = &material, .block = &sameBlock, .depth = -1},
         1},
        {"another block value", {.program = &tint, .material = &material, .block = &otherBlock}, 2},
        {"another program", {}, 2},
        {"a scissor",
         {.program = &tint,
          .material = &material,
          .block = &sameBlock,
          .scissor = Engine::PixelRect{0, 0, 4, 4}},
         2},
    };
    for (const Case& c : cases) {
        DrawQueue queue;
        for (int i = 0; i < 10; ++i) AddRect(queue, base, {0, 0}, {2, 2}, red);
        AddRect(queue, c.second, {2, 2}, {4, 4}, red);
        Render(queue, {8, 8});
        EXPECT_EQ(lastDrawCalls, c.calls) << c.what;
    }
}

// The tint program never reads the vertex colour, so the black given to AddRect cannot reach the
// picture. The first rectangle takes green from its material over the global red, the second takes
// blue from its block over that green, and the third has neither and falls back to red. `strength`
// is set only in the globals, so all three also show a value falling through.
TEST_F(DrawingTest, ABlockOverridesTheMaterialWhichOverridesTheGlobals) {
    Engine::ShaderProgram tint = Engine::ShaderProgram::FromSource(Device(), tintSource, "tint.glsl");
    Engine::PropertyTable material;
    material.Set("tint", green);
    Engine::PropertyTable block;
    block.Set("tint", blue);
    DrawQueue queue;
    AddRect(queue, {.program = &tint, .material = &material}, {0, 0}, {4, 4}, black);
    AddRect(queue, {.program = &tint, .material = &material, .block = &block}, {4, 0}, {8, 4}, black);
    AddRect(queue, {.program = &tint}, {0, 4}, {4, 8}, black);
    // Setting these after the rectangles are queued is early enough, because the globals are
    // handed over at Submit, inside Render.
    globals.Set("strength", 1.0f);
    globals.Set("tint", red);
    // Render sets only the projection, so the globals above stay.
    Engine::Image image = Render(queue, {8, 8});
    EXPECT_TRUE(Near(At(image, 1, 1), green));
    EXPECT_TRUE(Near(At(image, 5, 1), blue));
    EXPECT_TRUE(Near(At(image, 1, 5), red));
}

// The rectangle is a corner and a size, not two corners: starting at 2 with size 4 it keeps pixels
// 2 to 5, so 5 is red while 1 and 6 stay black.
TEST_F(DrawingTest, AScissorKeepsDrawsInsideItsRectangle) {
    DrawQueue queue;
    AddRect(queue, {.scissor = Engine::PixelRect{2, 2, 4, 4}}, {0, 0}, {8, 8}, red);
    Engine::Image image = Render(queue, {8, 8});
    EXPECT_TRUE(Near(At(image, 2, 2), red));
    EXPECT_TRUE(Near(At(image, 5, 5), red));
    EXPECT_TRUE(Near(At(image, 1, 2), black));
    EXPECT_TRUE(Near(At(image, 6, 5), black));
}

TEST_F(DrawingTest, MeshesAreDrawnThroughTheirTransformAndTheDepthTest) {
    Engine::MeshBuffer near(Device());
    Engine::MeshBuffer far(Device());
    // Two triangles sharing the diagonal from corner 0 to corner 2 make a square from -1 to 1 at
    // height `z`.
    auto square = [](float z, Vector4 color) {
        Engine::MeshData data;
        data.positions = {{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}};
        data.colors.assign(4, color);
        data.indices = {0, 1, 2, 2, 3, 0};
        return data;
    };
    near.Update(square(0.5f, green));
    far.Update(square(-0.5f, red));
    DrawQueue queue;
    // The near one is added first and sorts first; the depth test still keeps it in front.
    Engine::Matrix4 place = glm::translate(Engine::Matrix4(1.0f), Engine::Vector3(8, 8, 0)) *
                            glm::scale(Engine::Matrix4(1.0f), Engine::Vector3(4, 4, 1));
    queue.AddMesh({.depthTest = true}, near, place);
    // The extra scale is applied before `place`, so the square grows about its own centre: -1..1
    // becomes -2..2, then -8..8, then 0..16, the whole target. The near square covers only 4 to
    // 12, so (8, 8) tests the overlap and the two corner probes see the far one alone. The z scale
    // is 1, which keeps the far square at -0.5.
    queue.AddMesh({.depthTest = true}, far,
                  place * glm::scale(Engine::Matrix4(1.0f), Engine::Vector3(2, 2, 1)));
    Engine::Image image = Render(queue, {16, 16});
    EXPECT_TRUE(Near(At(image, 8, 8), green));
    EXPECT_TRUE(Near(At(image, 1, 1), red));
    EXPECT_TRUE(Near(At(image, 0, 15), red));
}

// The camera sits at the origin looking down negative z, so moving the mesh by `-distance` puts it
// in front. With a 90 degree view the visible width is twice the distance. The mesh has no
// colours, and counting white pixels relies on such vertices drawing white.
TEST_F(DrawingTest, APerspectiveCameraShrinksWhatIsFarther) {
    Engine::MeshBuffer mesh(Device());
    Engine::MeshData data;
    data.positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    data.indices = {0, 1, 2, 2, 3, 0};
    mesh.Update(data);
    auto covered = [&](float distance) {
        DrawQueue queue;
        queue.AddMesh({}, mesh, glm::translate(Engine::Matrix4(1.0f), Engine::Vector3(0, 0, -distance)));
        Engine::Image image = Render(queue, {32, 32}, 1, black,
                                     Engine::PerspectiveProjection(glm::radians(90.0f), 1.0f, 0.1f, 100.0f));
        int count = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) count += Near(At(image, x, y), Vector4(1)) ? 1 : 0;
        return count;
    };
    // At distance 2 the square spans half the view across: 16 x 16 pixels.
    EXPECT_NEAR(covered(2), 256, 40);
    // Here the view is 8 units across, so the 2 unit square takes 8 x 8 pixels. The margins let
    // one extra row and column of edge pixels pass: 9 x 9 = 81 here and 17 x 17 = 289 above.
    EXPECT_NEAR(covered(4), 64, 20);
}

// The edge from (0, 0) to (32, 32) cuts through the 32 pixels on the diagonal. With four samples
// such a pixel is partly covered and resolves to a grey, and 24 of them are enough. With one
// sample a pixel is either covered or not, so no grey may appear.
TEST_F(DrawingTest, MultisamplingGivesADiagonalEdgeIntermediateValues) {
    auto diagonal = [](DrawQueue& queue) {
        auto out = queue.AddQuads({}, 1);
        std::uint32_t white = Engine::PackColor(Vector4(1));
        out[0] = {{0, 0, 0}, {0, 0}, white};
        out[1] = {{32, 0, 0}, {0, 0}, white};
        out[2] = {{32, 32, 0}, {0, 0}, white};
        out[3] = {{32, 32, 0}, {0, 0}, white};  // a triangle below the diagonal
    };
    auto intermediates = [](const Engine::Image& image) {
        int count = 0;
        // Steps over whole four-channel pixels and reads just the first channel, which is enough
        // because the picture is white on black.
        for (std::size_t i = 0; i < image.pixels.size(); i += 4)
            count += image.pixels[i] > 20 && image.pixels[i] < 235 ? 1 : 0;
        return count;
    };
    DrawQueue queue;
    diagonal(queue);
    EXPECT_GE(intermediates(Render(queue, {32, 32}, 4)), 24);
    EXPECT_EQ(intermediates(Render(queue, {32, 32}, 1)), 0);
}

// A target destroyed while draws go to it leaves the device drawing into the window, not into
// freed memory.
TEST_F(DrawingTest, ADestroyedTargetIsNoLongerTheDevicesTarget) {
    Engine::RenderTarget kept(Device(), {8, 8});
    // Four samples make this a target that needs resolving when the device leaves it, which must
    // not be tried once it is destroyed.
    auto gone = std::make_unique<Engine::RenderTarget>(Device(), Engine::Vector2Int{8, 8}, 4);
    Device().SetTarget(gone.get());
    Device().Clear(black);
    // The device was given a plain pointer, so destroying the target has to clear that pointer
    // too.
    gone.reset();
    EXPECT_EQ(Device().Target(), nullptr);
    Device().SetTarget(&kept);  // nothing left to resolve
    EXPECT_EQ(Device().Target(), &kept);
    Device().SetTarget(nullptr);
}

// The source is red on its left half and black on its right. With `amount` at 1 the program gives
// 1 - c, so red (1, 0, 0) turns to cyan (0, 1, 1) and black to white, while the copy without a
// program keeps the colours.
TEST_F(DrawingTest, CopiesATargetThroughAProgram) {
    constexpr std::string_view invert = R"(
--- vertex
in vec3 position;
in vec2 uv0;
out vec2 uv;
void main() { uv = uv0; gl_Position = vec4(position.xy, 0.0, 1.0); }
--- fragment
uniform sampler2D sourceTexture;
uniform float amount;
in vec2 uv;
out vec4 fragment;
void main() { vec4 c = texture(sourceTexture, uv); fragment = vec4(mix(c.rgb, 1.0 - c.rgb, amount), 1.0); }
)";
    Engine::ShaderProgram program = Engine::ShaderProgram::FromSource(Device(), invert, "invert.glsl");
    ASSERT_FALSE(program.IsPlaceholder());
    Engine::RenderTarget source(Device(), {8, 8}, 4);
    Engine::RenderTarget plain(Device(), {8, 8});
    Engine::RenderTarget inverted(Device(), {8, 8});
    DrawQueue queue;
    AddRect(queue, {}, {0, 0}, {4, 8}, red);
    // This test submits by itself instead of through Render, so it must set the projection that
    // maps one unit to one pixel.
    globals.Set("viewProjection", Engine::OrthographicProjection(0, 8, 0, 8));
    Device().SetTarget(&source);
    Device().Clear(black);
    Device().Submit(queue, globals);
    Engine::PropertyTable properties;
    properties.Set("amount", 1.0f);
    // Both copies run while the multisampled source is still the current target, so its samples
    // must be resolved before they can be read as a texture.
    Device().Copy(source, &plain);
    Device().Copy(source, &inverted, &program, &properties);
    EXPECT_EQ(Device().Target(), &source);  // a copy leaves the target as it was
    Device().SetTarget(nullptr);
    Engine::Image copy = plain.ReadPixels(Engine::PixelFormat::Rgb8);
    EXPECT_EQ(copy.channels, 3);
    // Near compares alpha as well, so a three-channel image has to report an alpha of 1 here.
    EXPECT_TRUE(Near(At(copy, 1, 1), red));
    EXPECT_TRUE(Near(At(copy, 6, 6), black));
    Engine::Image image = inverted.ReadPixels();
    EXPECT_TRUE(Near(At(image, 1, 1), {0, 1, 1, 1}));
    EXPECT_TRUE(Near(At(image, 6, 6), {1, 1, 1, 1}));
    // Sampling a texture while drawing into it is undefined in OpenGL, so copying a target onto
    // itself has to be refused.
    EXPECT_THROW(Device().Copy(source, &source), std::invalid_argument);
}

}  // namespace

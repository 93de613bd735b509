/*
 * Renders small pictures from a texture atlas and checks single pixels of the result, for plain
 * sprites, batching and nine-slice panels. SetUp builds the atlas from two painted pictures and
 * links it to a material and a draw state. A test then looks up a region, passes its uv to a
 * SpriteBatcher that writes into a DrawQueue, and renders that queue to an image. Paint counts y
 * from the top, while sprite positions and probes count it from the bottom. Table-driven tests
 * make a new queue and batcher for each case, so no quads carry over.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "engine/render/sprite_batcher.h"
#include "engine/render/texture_atlas.h"
#include "render/render_fixture.h"

namespace {

using Engine::Image;
using Engine::Vector2;
using Engine::Vector4;
using Testing::At;
using Testing::Near;

using Testing::black;
using Testing::blue;
using Testing::green;
using Testing::red;

/// A picture of `size` whose pixels come from `colorAt(x, y)`, y from the top.
template <class ColorAt>
Image Paint(Engine::Vector2Int size, ColorAt colorAt) {
    // Filled gives the buffer its full length first, because the loops below write by index and
    // count on four bytes per pixel.
    Image image = Image::Filled(size, Vector4(0));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            Vector4 color = colorAt(x, y);
            // The cast cuts off the fraction: a channel of 1 becomes 255, while 0.5 would become
            // 127.
            for (int c = 0; c < 4; ++c)
                image.pixels[(static_cast<std::size_t>(y) * size.x + x) * 4 + c] =
                    static_cast<std::uint8_t>(color[c] * 255);
        }
    return image;
}

class SpriteBatcherTest : public Testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::vector<Engine::NamedImage> pictures{
            // Red above green: shows which way up a sprite is.
            {"flag", Paint({8, 8}, [](int, int y) { return y < 4 ? red : green; })},
            // Three bands of 4 pixels each way: red corners, green edges, a blue middle.
            {"panel", Paint({12, 12}, [](int x, int y) {
                 // Counts in how many directions the pixel lies in an outer band. Pixel (5, 0) has
                 // x / 4 == 1 and y / 4 == 0, which gives 1, an edge; (0, 0) gives 2, a corner;
                 // (5, 5) gives 0, the middle.
                 int edges = (x / 4 == 1 ? 0 : 1) + (y / 4 == 1 ? 0 : 1);
                 return edges == 2 ? red : edges == 1 ? green : blue;
             })}};
        // The atlas needs the device, so it is built after the base SetUp and kept in an optional
        // until then. Nearest filtering without mipmaps keeps neighbouring colours from blending,
        // so a probe right beside a colour border still reads a pure colour.
        atlas_.emplace(Engine::TextureAtlas::Build(
            Device(), pictures, 2, 4096, {.filter = Engine::TextureFilter::Nearest, .mipmaps = false}));
        // The material is given the texture's address and the state the material's, so the atlas
        // has to be in place first and must not be rebuilt afterwards without setting the texture
        // again.
        material_.Set("mainTexture", &atlas_->GetTexture());
        state_ = {.material = &material_};
    }

    std::optional<Engine::TextureAtlas> atlas_;
    Engine::PropertyTable material_;
    Engine::DrawState state_;
};

TEST_F(SpriteBatcherTest, DrawsASpriteFromTheAtlasWithPivotRotationAndScale) {
    const Engine::AtlasRegion& flag = *atlas_->Find("flag");
    struct Case {
        const char* what;
        Engine::SpriteQuad sprite;
        Vector2 redAt, greenAt, emptyAt;
    };
    // With the pivot in the middle, an 8 x 8 flag at (16, 16) covers y 12 to 20: green below 16,
    // red above it, nothing at 21. Scaled twice it reaches from 8 to 24, so 25 is empty. A
    // positive quarter turn is counter-clockwise and takes the red half from the top to the left,
    // hence red at x 14 and green at x 18.
    const Case cases[] = {
        {"upright, pivot in the middle",
         {.uv = flag.uv, .size = {8, 8}, .position = {16, 16}},
         {16, 18},
         {16, 14},
         {16, 21}},
        {"pivot at the bottom-left",
         {.uv = flag.uv, .size = {8, 8}, .position = {4, 4}, .pivot = {0, 0}},
         {8, 10},
         {8, 6},
         {8, 13}},
        {"scaled twice",
         {.uv = flag.uv, .size = {8, 8}, .position = {16, 16}, .scale = {2, 2}},
         {16, 22},
         {16, 10},
         {16, 25}},
        {"a quarter turn",
         {.uv = flag.uv, .size = {8, 8}, .position = {16, 16}, .rotation = std::numbers::pi_v<float> / 2},
         {14, 16},
         {18, 16},
         {21, 16}},
    };
    for (const Case& c : cases) {
        Engine::DrawQueue queue;
        Engine::SpriteBatcher batcher(queue);
        batcher.SetState(state_);
        batcher.Draw(c.sprite);
        Image image = Render(queue, {32, 32});
        EXPECT_TRUE(Near(At(image, static_cast<int>(c.redAt.x), static_cast<int>(c.redAt.y)), red)) << c.what;
        EXPECT_TRUE(Near(At(image, static_cast<int>(c.greenAt.x), static_cast<int>(c.greenAt.y)), green))
            << c.what;
        EXPECT_TRUE(Near(At(image, static_cast<int>(c.emptyAt.x), static_cast<int>(c.emptyAt.y)), black))
            << c.what;
    }
}

TEST_F(SpriteBatcherTest, ManySpritesOfOneAtlasAreOneDrawCall) {
    const Engine::AtlasRegion& flag = *atlas_->Find("flag");
    Engine::DrawQueue queue;
    Engine::SpriteBatcher batcher(queue);
    batcher.SetState(state_);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            batcher.Draw({.uv = flag.uv,
                          .size = {2, 2},
                          .position = {static_cast<float>(column * 3), static_cast<float>(row * 3)}});
    Render(queue, {32, 32});
    // The device's draw count and the queue's command count are checked separately: a hundred
    // sprites with the same state must merge while being queued, and must stay merged when
    // rendered.
    EXPECT_EQ(lastDrawCalls, 1);
    EXPECT_EQ(queue.Commands().size(), 1u);
}

TEST_F(SpriteBatcherTest, ANineSlicePanelKeepsItsCornersAndStretchesItsMiddle) {
    const Engine::AtlasRegion& panel = *atlas_->Find("panel");
    struct Probe {
        int x, y;
        Vector4 color;
    };
    struct Case {
        const char* what;
        Vector2 position, size;
        float borderScale;
        Engine::Vector2Int target;
        std::vector<Probe> probes;
    };
    // The wide panel covers x 4 to 43 and y 4 to 23. Its borders of 4 put the corners at x 4 to 7
    // and 40 to 43, so the probes sit on the first and last pixels of the bands and just outside
    // the panel. In the narrow case only the width is short: 8 + 8 fits into a height of 24, so
    // the rows keep their borders of 8 and (3, 7) is still red.
    const Case cases[] = {
        {"a wide panel",
         {4, 4},
         {40, 20},
         1,
         {48, 32},
         {
             {4, 4, red},
             {7, 7, red},
             {40, 20, red},
             {43, 23, red},
             {4, 20, red},
             {43, 4, red},  // corners
             {8, 4, green},
             {39, 7, green},
             {24, 22, green},
             {5, 14, green},
             {42, 14, green},  // edges
             {8, 8, blue},
             {39, 19, blue},
             {24, 14, blue},  // middle
             {3, 4, black},
             {44, 23, black},
             {24, 3, black},
             {24, 24, black},
         }},
        // Borders of 8 + 8 across a panel 8 wide: each becomes 4, and the middle column has no width.
        {"borders wider than the panel",
         {0, 0},
         {8, 24},
         2,
         {8, 24},
         {{0, 0, red}, {3, 7, red}, {4, 7, red}, {7, 23, red}, {3, 12, green}, {4, 12, green}}},
    };
    for (const Case& c : cases) {
        Engine::DrawQueue queue;
        Engine::SpriteBatcher batcher(queue);
        batcher.SetState(state_);
        batcher.DrawNineSlice({.uv = panel.uv,
                               .pixelSize = Vector2(panel.size),
                               .borders = Vector4(4),
                               .position = c.position,
                               .size = c.size,
                               .borderScale = c.borderScale});
        // Nine quads of four vertices are queued even when the middle column has no width. They
        // are in the queue as soon as DrawNineSlice returns, with the batcher still alive.
        EXPECT_EQ(queue.Vertices().size(), 9u * 4);
        Image image = Render(queue, c.target);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(At(image, p.x, p.y), p.color)) << c.what << " at " << p.x << ", " << p.y;
    }
}

}  // namespace

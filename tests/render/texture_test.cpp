/*
 * Tests the path of a picture from bytes or files into a texture: PNG coding, failed reads and
 * writes, SVG drawing, wrap modes, one-channel pictures, and packing into an atlas. Most texture
 * checks read texels back through Texel, which works only for textures created with keepPixels,
 * and compare them with the source Image. Where the result on the device matters, a sprite is
 * rendered and whole images are compared. Errors are expected in three forms: a logged message
 * with a false result or a placeholder, an empty packing result, or an exception for misuse and
 * for pictures that cannot fit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/image.h"
#include "engine/render/sprite_batcher.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"
#include "render/render_fixture.h"
#include "support/log_capture.h"

namespace {

using Engine::Image;
using Engine::Texture;
using Engine::TextureWrap;
using Engine::Vector2Int;
using Engine::Vector4;
using Engine::Log::Level;

// The span refers to the caller's characters without copying them, so the text has to outlive it.
// The length is carried along, so no terminator is needed.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A 4 x 3 picture whose every pixel differs.
Image Gradient() {
    // The image starts with no pixels and is filled row by row. Red identifies the column and
    // green the row, so a misplaced pixel cannot pass for another. Alpha varies by row as well;
    // the last pixel (3, 2) is 180, 200, 170, 155, so no value overflows a byte.
    Image image{4, 3, 4, {}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.pixels.insert(
                image.pixels.end(),
                {static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 100),
                 static_cast<std::uint8_t>(200 - x * 10), static_cast<std::uint8_t>(255 - y * 50)});
    return image;
}

// Owns an empty folder for the length of a test. The name is built from the running test, so it
// must be created inside a test body, and a second one in the same test would get the same path
// and wipe the first.
class TemporaryFolder {
public:
    TemporaryFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("ambergrove-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an interrupted earlier run with the same name left behind, since the
        // tests count the entries.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }
    // Counts direct children only, both files and folders; nothing inside a subfolder is included.
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_), {}));
    }

private:
    std::filesystem::path path_;
};

class TextureTest : public Testing::RenderTest {};

TEST_F(TextureTest, PngRoundTripsThroughBytesAndFiles) {
    Image original = Gradient();
    std::vector<std::uint8_t> bytes = Engine::EncodePng(original);
    ASSERT_GT(bytes.size(), 8u);
    std::optional<Image> decoded = Engine::DecodePicture(bytes, "gradient.png");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 4);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->pixels, original.pixels);

    // Decoding gives four channels whatever the file holds, so a three-channel picture comes back
    // with an alpha of 255 after each pixel.
    Image rgb{2, 1, 3, {10, 20, 30, 40, 50, 60}};
    decoded = Engine::DecodePicture(Engine::EncodePng(rgb), "rgb.png");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "photo.png";
    ASSERT_TRUE(Engine::WritePngFile(original, file));
    ASSERT_TRUE(Engine::WritePngFile(rgb, file));  // replaces the old file
    // The stream is declared after the folder, so it is closed before the folder is removed. The
    // extra parentheses in the next statement keep it from being parsed as a function declaration.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, Engine::EncodePng(rgb));
    EXPECT_EQ(folder.Entries(), 1u);  // no temporary file stays behind
}

TEST_F(TextureTest, AFailedWriteIsReportedAndLeavesNoFile) {
    TemporaryFolder folder;
    Testing::LogCapture log;
    std::filesystem::path missing = folder.Path() / "no-such-folder" / "photo.png";
    EXPECT_FALSE(Engine::WritePngFile(Gradient(), missing));
    EXPECT_TRUE(log.Contains(Level::Error, "photo.png"));
    // The missing parent folder is not created by the write either, so the temporary folder stays
    // empty.
    EXPECT_EQ(folder.Entries(), 0u);

    // The destination is a folder: the rename fails after the temporary file was written.
    std::filesystem::create_directory(folder.Path() / "taken.png");
    EXPECT_FALSE(Engine::WritePngFile(Gradient(), folder.Path() / "taken.png"));
    // The one entry is the folder taken.png itself; the temporary file has to be gone after the
    // failed rename.
    EXPECT_EQ(folder.Entries(), 1u);
}

TEST_F(TextureTest, ABrokenPictureNamesItsFileAndGivesThePlaceholder) {
    struct Case {
        const char* name;
        std::string_view bytes;
        bool svg;
    };
    const Case cases[] = {{"art/fox.png", "not a picture at all", false},
                          {"art/empty.png", "", false},
                          {"art/truncated.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", false},
                          {"art/hill.svg", "<svg><path d=", true},
                          {"art/text.svg", "just words", true}};
    for (const Case& c : cases) {
        // A new capture for each case, so a message logged for an earlier picture cannot satisfy
        // this one.
        Testing::LogCapture log;
        // The pixels are kept because the placeholder's colour is read back below, and Texel
        // throws without them.
        Texture texture =
            c.svg ? Texture::FromSvg(Device(), Bytes(c.bytes), c.name, {16, 16}, {.keepPixels = true})
                  : Texture::FromPicture(Device(), Bytes(c.bytes), c.name, {.keepPixels = true});
        EXPECT_TRUE(texture.IsPlaceholder()) << c.name;
        EXPECT_TRUE(log.Contains(Level::Error, c.name)) << c.name;
        EXPECT_EQ(texture.Texel(0, 0), Vector4(1, 0, 1, 1)) << c.name;  // magenta
    }
}

TEST_F(TextureTest, SvgIsDrawnSharplyAtTheSizeAskedFor) {
    // A circle filling the left half of a 2:1 picture.
    constexpr std::string_view svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
        R"(<circle cx="5" cy="5" r="5" fill="#ff0000"/></svg>)";
    for (int width : {40, 400}) {
        Texture texture =
            Texture::FromSvg(Device(), Bytes(svg), "circle.svg", {width, width / 2}, {.keepPixels = true});
        ASSERT_FALSE(texture.IsPlaceholder());
        EXPECT_EQ(texture.Size(), Vector2Int(width, width / 2));
        // A quarter of the width is the circle's centre both ways, as the height is half the
        // width. At width 40 the picture is 40 x 20, the centre is (10, 10) and the circle ends at
        // x 20.
        int centre = width / 4;
        EXPECT_TRUE(Testing::Near(texture.Texel(centre, centre), {1, 0, 0, 1}));
        EXPECT_EQ(texture.Texel(width * 3 / 4, centre).a, 0.0f);
        // The edge falls on the same place in proportion at both sizes.
        EXPECT_GT(texture.Texel(centre * 2 - width / 40 - 1, centre).a, 0.9f);
        // The allowance is a fortieth of the width on either side of the edge: texels 18 and 21 at
        // width 40, 189 and 210 at width 400.
        EXPECT_LT(texture.Texel(centre * 2 + width / 40, centre).a, 0.1f);
    }
    // A height of 0 is worked out from the picture's proportions: 100 * 10 / 20 = 50.
    Texture proportional = Texture::FromSvg(Device(), Bytes(svg), "circle.svg", {100, 0});
    EXPECT_EQ(proportional.Size(), Vector2Int(100, 50));
}

TEST_F(TextureTest, TexelsOutsideFollowTheWrapMode) {
    struct Case {
        TextureWrap wrap;
        int x, y;
        int expectedX, expectedY;
    };
    // The picture is 4 x 3. Repeat must map negative positions into the picture too: -1 becomes 3
    // and -4 becomes 2, where a bare % in C++ would give a negative result. Mirror repeats the
    // edge texel and has a period of twice the size: x 4 reads 3, and x 9 is 9 - 8 = 1.
    const Case cases[] = {
        {TextureWrap::Clamp, 1, 2, 1, 2},    {TextureWrap::Clamp, -3, 7, 0, 2},
        {TextureWrap::Clamp, 9, -1, 3, 0},   {TextureWrap::Repeat, 5, 3, 1, 0},
        {TextureWrap::Repeat, -1, -4, 3, 2}, {TextureWrap::Repeat, -8, 6, 0, 0},
        {TextureWrap::Mirror, 4, 3, 3, 2},   {TextureWrap::Mirror, -1, -2, 0, 1},
        {TextureWrap::Mirror, 9, 7, 1, 1},
    };
    Image gradient = Gradient();
    for (const Case& c : cases) {
        Texture texture =
            Texture::FromImage(Device(), gradient, "gradient", {.wrap = c.wrap, .keepPixels = true});
        EXPECT_EQ(texture.Texel(c.x, c.y), gradient.Pixel(c.expectedX, c.expectedY))
            << static_cast<int>(c.wrap) << " at " << c.x << ", " << c.y;
    }
    // Pixels are not kept by default, and asking for a texel then throws instead of returning a
    // made-up colour.
    Texture unkept = Texture::FromImage(Device(), gradient, "gradient");
    EXPECT_THROW(unkept.Texel(0, 0), std::logic_error);
}

// A coverage picture (one channel, as glyphs are kept) is white of that alpha: kept, updated and
// drawn, reduced through its mipmaps too, exactly as its four-channel twin.
TEST_F(TextureTest, ACoveragePictureDrawsAsWhiteOfItsAlpha) {
    Image coverage{16, 16, 1, {}};
    Image twin{16, 16, 4, {}};
    for (int i = 0; i < 256; ++i) {
        // The pattern varies along both axes, so a shifted or swapped row shows up. Texel (9, 2)
        // is i = 41 and gets (1517 + 22) % 256 = 3.
        auto alpha = static_cast<std::uint8_t>((i * 37 + (i / 16) * 11) % 256);
        coverage.pixels.push_back(alpha);
        twin.pixels.insert(twin.pixels.end(), {255, 255, 255, alpha});
    }
    Texture one = Texture::FromImage(Device(), coverage, "coverage", {.keepPixels = true});
    Texture four = Texture::FromImage(Device(), twin, "twin", {.keepPixels = true});
    Image patch{2, 1, 1, {0, 200}};
    // The patch covers (3, 5) and (4, 5), so the value 200 is read back at x 4. Texel (9, 2) lies
    // outside it and must still match the twin. A patch has to have the same number of channels as
    // its texture, or Update throws.
    one.Update({3, 5}, patch);
    four.Update({3, 5}, Image{2, 1, 4, {255, 255, 255, 0, 255, 255, 255, 200}});
    EXPECT_EQ(one.Texel(4, 5), Vector4(1, 1, 1, 200 / 255.0f));
    EXPECT_EQ(one.Texel(9, 2), four.Texel(9, 2));
    EXPECT_THROW(one.Update({0, 0}, Image{1, 1, 4, {1, 2, 3, 4}}), std::invalid_argument);

    auto draw = [&](const Texture& texture, float side) {
        Engine::PropertyTable material;
        material.Set("mainTexture", &texture);
        Engine::DrawQueue queue;
        Engine::SpriteBatcher batcher(queue);
        batcher.SetState({.material = &material});
        batcher.Draw({.size = {side, side}, .position = {12, 12}, .color = {0.2f, 0.9f, 0.5f, 1}});
        return Render(queue, {24, 24}, 1, {0.4f, 0.1f, 0.3f, 1});
    };
    // At 16 the sprite has one pixel per texel; at 7 it is reduced, which brings the mipmaps in.
    for (float side : {16.0f, 7.0f}) {
        Image fromOne = draw(one, side);
        Image fromFour = draw(four, side);
        EXPECT_EQ(fromOne.pixels, fromFour.pixels) << side;
        // Two blank images would be equal as well, so the sprite's centre must differ from a pixel
        // outside it.
        EXPECT_NE(Testing::At(fromOne, 12, 12), Testing::At(fromOne, 1, 1)) << side;
    }
}

TEST(ShelfPacker, PacksWithoutOverlapKeepingThePadding) {
    // The 60 wide picture just fits: 60 plus 2 of padding on both sides is 64. The corners come
    // back in the order of the sizes, which the checks by index rely on.
    std::vector<Vector2Int> sizes{{30, 10}, {10, 30}, {20, 20}, {5, 5}, {40, 8}, {12, 12}, {64 - 4, 3}};
    constexpr int padding = 2;
    auto corners = Engine::ShelfPacker::PackAll(sizes, {64, 80}, padding);
    ASSERT_TRUE(corners);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        Vector2Int a = (*corners)[i];
        EXPECT_GE(std::min(a.x, a.y), padding);
        EXPECT_LE(a.x + sizes[i].x + padding, 64);
        EXPECT_LE(a.y + sizes[i].y + padding, 80);
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            Vector2Int b = (*corners)[j];
            // Neighbours do not share padding, so the gap is twice as wide: a picture 30 wide at x
            // 2 lets the next one beside it start at 36 at the earliest. Being clear along one
            // axis is enough.
            bool apart = a.x + sizes[i].x + 2 * padding <= b.x || b.x + sizes[j].x + 2 * padding <= a.x ||
                         a.y + sizes[i].y + 2 * padding <= b.y || b.y + sizes[j].y + 2 * padding <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // Width 61 needs 65 with its padding, one more than there is.
    EXPECT_FALSE(Engine::ShelfPacker::PackAll(std::vector<Vector2Int>{{61, 4}}, {64, 64}, padding));
    // With padding these take 18 x 18 each, so 20 of them need 6480 texels and 64 x 64 has 4096;
    // no arrangement could hold them.
    EXPECT_FALSE(Engine::ShelfPacker::PackAll(std::vector<Vector2Int>(20, {14, 14}), {64, 64}, padding));
}

TEST_F(TextureTest, AnAtlasGivesEachPictureItsRectangleAndRepeatsItsEdges) {
    std::vector<Engine::NamedImage> pictures{{"red", Image::Filled({10, 6}, {1, 0, 0, 1})},
                                             {"blue", Image::Filled({3, 20}, {0, 0, 1, 1})},
                                             {"gradient", Gradient()}};
    Engine::TextureAtlas atlas =
        Engine::TextureAtlas::Build(Device(), pictures, 2, 4096, {.keepPixels = true});
    const Texture& texture = atlas.GetTexture();
    EXPECT_EQ(texture.Size(), Vector2Int(64, 64));
    EXPECT_EQ(atlas.Find("missing"), nullptr);
    for (const Engine::NamedImage& picture : pictures) {
        const Engine::AtlasRegion* region = atlas.Find(picture.name);
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->size, Vector2Int(picture.image.width, picture.image.height));
        // The uv rectangle is the texel rectangle divided by the texture size, 64 here: x is the
        // left edge and w the far edge in y, one past the last row.
        EXPECT_FLOAT_EQ(region->uv.x * 64, static_cast<float>(region->position.x));
        EXPECT_FLOAT_EQ(region->uv.w * 64, static_cast<float>(region->position.y + region->size.y));
        Vector2Int p = region->position;
        // The fatal form stops at the first wrong texel and so avoids one message per pixel.
        for (int y = 0; y < picture.image.height; ++y)
            for (int x = 0; x < picture.image.width; ++x)
                ASSERT_EQ(texture.Texel(p.x + x, p.y + y), picture.image.Pixel(x, y)) << picture.name;
        // The padding repeats the edge, so filtering at the border reads the picture's own colour.
        EXPECT_EQ(texture.Texel(p.x - 1, p.y - 1), picture.image.Pixel(0, 0));
        // One past the first padding column, so the second column on the right is covered as well.
        EXPECT_EQ(texture.Texel(p.x + region->size.x + 1, p.y),
                  picture.image.Pixel(picture.image.width - 1, 0));
    }
    std::vector<Engine::NamedImage> huge{{"huge", Image::Filled({100, 100}, Vector4(1))}};
    // A picture larger than the size limit makes the build throw; it is neither shrunk nor left
    // out.
    EXPECT_THROW(Engine::TextureAtlas::Build(Device(), huge, 2, 64), std::length_error);
}

}  // namespace

/*
 * Checks how text is broken into lines, aligned, sized to a box and decoded from UTF-8, and that
 * the resulting glyphs reach the screen. Most tests call LayOutText on a typeface opened in SetUp
 * and compare glyph quads, extents and flags, often against a second layout or FontFace::Measure,
 * so they do not depend on the exact metrics of the font. The drawing tests go through DrawText,
 * which lays out, batches and renders a string, and then count bright pixels. Layout y grows
 * upwards, so the top of a box is at its full height.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/font_face.h"
#include "engine/render/sprite_batcher.h"
#include "engine/render/text_layout.h"
#include "render/render_fixture.h"
#include "support/log_capture.h"

namespace {

using Engine::FontFace;
using Engine::LayOutText;
using Engine::TextAlignment;
using Engine::TextLayout;
using Engine::TextStyle;
using Engine::Vector2;
using Engine::VerticalAlignment;

constexpr std::string_view sentence = "A calm tree grows from one small seed";

/// The smallest box around a layout's glyphs: min x, min y, max x, max y.
Engine::Vector4 Ink(const TextLayout& layout) {
    // The box starts inside out so that the first glyph replaces all four values. A layout without
    // glyphs gives these start values back.
    Engine::Vector4 box(1e9f, 1e9f, -1e9f, -1e9f);
    for (const Engine::GlyphQuad& glyph : layout.glyphs) {
        box.x = std::min(box.x, glyph.min.x);
        box.y = std::min(box.y, glyph.min.y);
        box.z = std::max(box.z, glyph.max.x);
        box.w = std::max(box.w, glyph.max.y);
    }
    return box;
}

class TextLayoutTest : public Testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::optional<std::filesystem::path> file = FontFace::FindTypeface("Regular");
        // A fatal failure in SetUp keeps the test body from running, so neither the empty optional
        // nor a null font is dereferenced.
        ASSERT_TRUE(file) << "the game's typeface is not installed";
        font_ = FontFace::Open(Device(), *file, 32);
        ASSERT_NE(font_, nullptr);
    }

    /// `text` centred in a 64 x 40 box at (8, 4) of an 80 x 48 target, white on black.
    Engine::Image DrawText(const char* text) {
        // The layout is relative to the box's own corner; the offset (8, 4) is added when it is
        // drawn. The box therefore covers x 8 to 71 and y 4 to 43 of the target, with a margin
        // around it in which stray ink would show.
        TextLayout layout =
            LayOutText(*font_, text, {64, 40}, {.size = 32, .alignment = TextAlignment::Centre});
        Engine::PropertyTable material;
        material.Set("mainTexture", &font_->GetTexture());
        Engine::DrawQueue queue;
        Engine::SpriteBatcher batcher(queue);
        batcher.SetState({.material = &material});
        batcher.DrawText(layout, {8, 4}, {1, 1, 1, 1});
        return Render(queue, {80, 48});
    }

    std::unique_ptr<FontFace> font_;
};

TEST_F(TextLayoutTest, WrapsWithinTheWidthAtSpaces) {
    TextLayout layout = LayOutText(*font_, sentence, {200, 400}, {.size = 32});
    EXPECT_GT(layout.lineCount, 1);
    EXPECT_TRUE(layout.fits);
    // Glyph quads may reach one unit past the sides of the box, but the measured extent may not
    // exceed the width.
    Engine::Vector4 ink = Ink(layout);
    EXPECT_GE(ink.x, -1.0f);
    EXPECT_LE(ink.z, 201.0f);
    EXPECT_LE(ink.w, 400.0f);
    EXPECT_LE(layout.extent.x, 200.0f);
    // Spaces draw nothing: one quad per letter.
    EXPECT_EQ(layout.glyphs.size(), static_cast<std::size_t>(std::count_if(sentence.begin(), sentence.end(),
                                                                           [](char c) { return c != ' '; })));

    // Without wrapping the sentence stays on one line wider than the box. That alone clears fits;
    // brokeWord stays false because no word was split.
    TextLayout single = LayOutText(*font_, sentence, {200, 400}, {.size = 32, .wrap = false});
    EXPECT_EQ(single.lineCount, 1);
    EXPECT_FALSE(single.fits);
    EXPECT_FALSE(single.brokeWord);
    EXPECT_NEAR(single.extent.x, font_->Measure(sentence, 32).x, 0.01f);

    TextLayout broken = LayOutText(*font_, "Unbreakablewordthatisfartoolong", {100, 400}, {.size = 32});
    EXPECT_GT(broken.lineCount, 1);
    EXPECT_FALSE(broken.fits);  // a word had to be broken
    EXPECT_TRUE(broken.brokeWord);
    EXPECT_LE(Ink(broken).z, 101.0f);

    // The empty line between two newlines counts as a line too.
    EXPECT_EQ(LayOutText(*font_, "one\ntwo\n\nfour", {400, 400}, {.size = 32}).lineCount, 4);
}

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlockInTheBox) {
    const Vector2 box{400, 300};
    struct Case {
        TextAlignment alignment;
        VerticalAlignment vertical;
        float left, top;  // where the text's extent should start
    };
    // The extent is measured, not written down, so the expected positions hold for whatever
    // metrics the typeface has.
    Vector2 extent = font_->Measure("Hello", 32);
    const Case cases[] = {
        {TextAlignment::Left, VerticalAlignment::Top, 0, box.y},
        {TextAlignment::Centre, VerticalAlignment::Middle, (box.x - extent.x) / 2, (box.y + extent.y) / 2},
        {TextAlignment::Right, VerticalAlignment::Bottom, box.x - extent.x, extent.y},
    };
    TextLayout reference = LayOutText(*font_, "Hello", box, {.size = 32});
    for (const Case& c : cases) {
        TextLayout layout = LayOutText(
            *font_, "Hello", box, {.size = 32, .alignment = c.alignment, .verticalAlignment = c.vertical});
        // The first glyph does not start exactly where the text's extent does, so its position is
        // compared with the same glyph in a left, top layout and that offset cancels out. With an
        // extent 40 high, the middle case would expect a top of (300 + 40) / 2 = 170, a shift of
        // -130.
        Vector2 shift = layout.glyphs.front().min - reference.glyphs.front().min;
        EXPECT_NEAR(shift.x, c.left, 0.01f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(shift.y, c.top - box.y, 0.01f) << static_cast<int>(c.vertical);
    }
    // Lines of a centred paragraph each sit in the middle.
    TextLayout two =
        LayOutText(*font_, "Hi\nHello there", box, {.size = 32, .alignment = TextAlignment::Centre});
    // The shift depends on the width of "Hi" alone, not on the longer line below it.
    EXPECT_NEAR(two.glyphs.front().min.x - reference.glyphs.front().min.x,
                (box.x - font_->Measure("Hi", 32).x) / 2, 0.01f);

    TextLayout spaced = LayOutText(*font_, "a\nb", box, {.size = 32, .lineSpacing = 2});
    TextLayout plain = LayOutText(*font_, "a\nb", box, {.size = 32});
    // The newline yields no glyph, so index 1 is the "b". The two letters differ in height, which
    // affects both steps equally and drops out of the difference; what remains is one extra line
    // height. LineHeight() can be used unscaled because the text size equals the size the font was
    // opened at.
    float plainStep = plain.glyphs[0].min.y - plain.glyphs[1].min.y;
    float spacedStep = spaced.glyphs[0].min.y - spaced.glyphs[1].min.y;
    EXPECT_NEAR(spacedStep - plainStep, font_->LineHeight(), 0.01f);
}

TEST_F(TextLayoutTest, BestFitChoosesTheLargestSizeThatFits) {
    const Vector2 box{240, 90};
    TextStyle style{.bestFit = true, .minSize = 8, .maxSize = 80};
    TextLayout layout = LayOutText(*font_, sentence, box, style);
    EXPECT_TRUE(layout.fits);
    EXPECT_GT(layout.size, 8.0f);
    EXPECT_LT(layout.size, 80.0f);
    EXPECT_LE(layout.extent.x, box.x + 0.01f);
    EXPECT_LE(layout.extent.y, box.y + 0.01f);
    // A size 1.5 larger must already overflow, which limits how far below the true maximum the
    // search may stop.
    EXPECT_FALSE(LayOutText(*font_, sentence, box, {.size = layout.size + 1.5f}).fits);

    // Both limits must come back exactly: the maximum when it fits, and the minimum, with fits
    // false, when even that is too large.
    EXPECT_EQ(LayOutText(*font_, "Hi", {240, 120}, style).size, 80.0f);  // short text takes the largest size
    TextLayout crowded = LayOutText(*font_, sentence, {20, 10}, style);
    EXPECT_EQ(crowded.size, 8.0f);
    EXPECT_FALSE(crowded.fits);
}

TEST_F(TextLayoutTest, NulAndMalformedBytesAreHandled) {
    using namespace std::string_view_literals;
    TextLayout plain = LayOutText(*font_, "ab", {400, 100}, {.size = 32});
    // The sv suffix keeps the length at 3; a plain literal would end at the NUL. The NUL adds
    // neither a glyph nor any advance, so "b" lands where it does in "ab".
    TextLayout withNul = LayOutText(*font_, "a\0b"sv, {400, 100}, {.size = 32});
    ASSERT_EQ(withNul.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(withNul.glyphs[1].min.x, plain.glyphs[1].min.x);
    EXPECT_FLOAT_EQ(font_->Measure("a\0b"sv, 32).x, font_->Measure("ab", 32).x);

    struct Case {
        std::string_view bytes;
        std::u32string codes;
    };
    // Malformed input gives one U+FFFD for each byte that cannot be used, so the three bytes of an
    // encoded surrogate give three, and valid text after a bad byte survives. The literal with
    // \xFF is split because the "b" would otherwise be read as another hex digit.
    const Case cases[] = {
        {"h\xC3\xA9", U"h\u00e9"},
        {"\xE2\x80\x9Cq\xE2\x80\x9D", U"\u201cq\u201d"},
        {"\xF0\x9F\x8C\xB3", U"\U0001F333"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xC3", U"\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    // The vector is reused across the cases, so DecodeUtf8 has to replace its contents, not append
    // to them.
    std::vector<char32_t> decoded;
    for (const Case& c : cases) {
        Engine::DecodeUtf8(c.bytes, decoded);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.codes);
    }
}

TEST_F(TextLayoutTest, TextIsDrawnFromTheGlyphAtlas) {
    Engine::Image image = DrawText("Seed \u00e9");
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 80; ++x) {
            bool ink = Testing::At(image, x, y).r > 0.5f;
            // The same box that DrawText uses: 8 + 64 = 72 and 4 + 40 = 44, both exclusive.
            bool inBox = x >= 8 && x < 72 && y >= 4 && y < 44;
            (inBox ? inside : outside) += ink ? 1 : 0;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

// A character first asked for after the atlas is on the device is sent to it before the next draw.
TEST_F(TextLayoutTest, ACharacterAddedLaterReachesTheAtlasOnTheDevice) {
    auto inkOf = [&](const char* text) {
        Engine::Image image = DrawText(text);
        int ink = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 80; ++x) ink += Testing::At(image, x, y).r > 0.5f ? 1 : 0;
        return ink;
    };
    // Both calls share font_. The first draw puts the atlas on the device, so the second passes
    // only if the new glyphs are sent there as well.
    EXPECT_GT(inkOf("A"), 20);
    EXPECT_GT(inkOf("\u00df\u00fe"), 40);  // neither was in the atlas when it went to the device
}

TEST_F(TextLayoutTest, AMissingFontFileIsAnError) {
    // The capture has to exist before Open is called in order to see the message.
    Testing::LogCapture log;
    EXPECT_EQ(FontFace::Open(Device(), "no/such/font.ttf", 20), nullptr);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "no/such/font.ttf"));
}

}  // namespace

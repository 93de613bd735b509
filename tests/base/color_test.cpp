/*
 * Checks float colours, their hex text and their conversion to four bytes. Parsed text is compared
 * after ToColor32, which gives exact integers. Arithmetic leaves channels outside 0..1 alone, and
 * the conversion clamps them.
 */
#include <gtest/gtest.h>

#include "base/color.h"

namespace {

using Engine::Color;
using Engine::Color32;

void ExpectColor(Color got, Color expected) {
    EXPECT_FLOAT_EQ(got.r, expected.r);
    EXPECT_FLOAT_EQ(got.g, expected.g);
    EXPECT_FLOAT_EQ(got.b, expected.b);
    EXPECT_FLOAT_EQ(got.a, expected.a);
}

TEST(Color, DefaultsAndNamedColours) {
    EXPECT_EQ(Color{}, Color::Clear);
    // The parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(Color::White, (Color{1, 1, 1, 1}));
    EXPECT_EQ(Color::Black, (Color{0, 0, 0, 1}));
}

TEST(Color, ParseHexReadsBothLengthsAndRejectsTheRest) {
    // Six digits carry no alpha, so it becomes 255; eight digits end with it, as 80 gives 128
    // below.
    auto opaque = Color::ParseHex("#FF8000");
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->ToColor32(), (Color32{255, 128, 0, 255}));
    auto translucent = Color::ParseHex("#00ff0080");
    ASSERT_TRUE(translucent);
    EXPECT_EQ(translucent->ToColor32(), (Color32{0, 255, 0, 128}));
    for (const char* bad :
         {"", "#", "FF8000", "#FF800", "#FF80000", "#GG8000", "#FF8000 ", "#ff8000aaa", " #FF8000"})
        EXPECT_FALSE(Color::ParseHex(bad)) << '"' << bad << '"';
}

TEST(Color, ArithmeticAndConversions) {
    Color a{0.2f, 0.4f, 0.6f, 1.0f};
    Color b{0.5f, 0.5f, 0.5f, 0.5f};
    ExpectColor(a + b, {0.7f, 0.9f, 1.1f, 1.5f});  // no clamping until conversion
    ExpectColor(a * b, {0.1f, 0.2f, 0.3f, 0.5f});
    ExpectColor(2.0f * b, {1, 1, 1, 1});
    ExpectColor(Color::Lerp(Color::Black, Color::White, 0.5f), {0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 3.0f), Color::White);
    // Channels are clamped, scaled by 255 and rounded: 0.5 gives 127.5 and so 128, and 0.999 gives
    // 254.7 and so 255.
    EXPECT_EQ((Color{-1.0f, 2.0f, 0.5f, 0.999f}).ToColor32(), (Color32{0, 255, 128, 255}));
    // Bytes at the ends and around the middle must survive the trip through floats unchanged.
    for (int v : {0, 1, 127, 128, 254, 255}) {
        auto byte = static_cast<std::uint8_t>(v);
        EXPECT_EQ((Color32{byte, byte, byte, byte}).ToColor().ToColor32(), (Color32{byte, byte, byte, byte}));
    }
}

}  // namespace

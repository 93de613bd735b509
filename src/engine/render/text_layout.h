#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace Engine {

class FontFace;

enum class TextAlignment : std::uint8_t { Left, Centre, Right };
/// Where a block of text sits on its point or in its box: a row and a column of three.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class FontStyle : std::uint8_t { Normal, Bold };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 32;        // the em size in box units; at the font's pixel size its glyphs are unscaled
    float lineSpacing = 1;  // times the font's line height
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wrap = true;  // breaks lines at spaces to keep within the box's width
    /// Picks the largest size from minSize to maxSize at which the text fits the box, in place of `size`.
    bool bestFit = false;
    float minSize = 12;
    float maxSize = 64;
};

/// One glyph's quad, in the box's units from its bottom-left corner, y up.
struct GlyphQuad {
    Vector2 min;
    Vector2 max;
    Vector4 uv;     // left, top, right, bottom
    int index = 0;  // of the code point in the text, so that callers can colour runs
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    float size = 0;  // the size used, which best fit chooses
    int lineCount = 0;
    Vector2 extent{0.0f};  // the widest line by the lines' height
    /// Whether the lines stay within the box and no word had to be broken.
    bool fits = true;
    /// Whether a word wider than the box had to be broken.
    bool brokeWord = false;
};

/// Lays out UTF-8 text in a box of `boxSize`, its quads drawn from the font's atlas.
/// NUL characters take no room and draw nothing.
TextLayout LayOutText(FontFace& font, std::string_view text, Vector2 boxSize, const TextStyle& style);

}  // namespace Engine

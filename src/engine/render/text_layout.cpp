/*
 * Decodes text to code points, breaks them into lines for a box and places one quad per visible
 * glyph. Breaking and placing are separate passes: LineBreaker only measures, so best fit can try
 * several sizes and throw the results away before the chosen size is broken once more and placed.
 * Both passes add up advances and kerning by the same rules, which keeps the measured widths true
 * for alignment. Lines refer to the code points by index, so the decoded vector has to outlive
 * them.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font_face.h"

namespace Engine {

namespace {

constexpr float slack = 0.01f;  // box units: rounding that still counts as fitting

// A half-open range of code points; the space or newline that ended the line is left out, and
// width ignores trailing spaces.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

/// Lines of a layout at one size, before they are placed.
struct Lines {
    std::vector<Line> lines;
    float scale = 1;
    float widest = 0;
    float height = 0;
    bool brokeWord = false;
};

class LineBreaker {
public:
    LineBreaker(FontFace& font, const std::vector<char32_t>& codes, float scale)
        : font_(font), codes_(codes), scale_(scale) {}

    // A previous of 0 means there is no left neighbour, so no kerning is added. Callers keep the
    // last non-zero code as previous, so a NUL between two letters does not part the pair.
    float Advance(char32_t previous, char32_t code) {
        if (code == 0) return 0;
        return (font_.GetGlyph(code).advance + (previous ? font_.Kerning(previous, code) : 0.0f)) * scale_;
    }

    /// Width of [begin, end) without its trailing spaces.
    float Width(std::size_t begin, std::size_t end) {
        while (end > begin && codes_[end - 1] == U' ') --end;
        float width = 0;
        char32_t previous = 0;
        for (std::size_t i = begin; i < end; ++i) {
            width += Advance(previous, codes_[i]);
            if (codes_[i] != 0) previous = codes_[i];
        }
        return width;
    }

    // Greedy: a line grows until the next visible glyph would cross maxWidth, then ends at its
    // last space, or inside the word if it has none. Empty text still gives one line, and a final
    // newline gives an empty last one.
    Lines Break(float maxWidth, bool wrap) {
        Lines result;
        result.scale = scale_;
        std::size_t begin = 0;
        std::size_t lastSpace = std::string_view::npos;
        float x = 0;
        char32_t previous = 0;
        auto push = [&](std::size_t end) { result.lines.push_back({begin, end, Width(begin, end)}); };
        for (std::size_t i = 0; i < codes_.size(); ++i) {
            char32_t code = codes_[i];
            if (code == U'\n') {
                push(i);
                begin = i + 1;
                lastSpace = std::string_view::npos;
                x = 0;
                previous = 0;
                continue;
            }
            float advance = Advance(previous, code);
            // Spaces never start a new line, so they may hang over the edge. Requiring i > begin
            // leaves at least one code point on the line, even in a box narrower than a glyph.
            if (wrap && code != U' ' && code != 0 && x + advance > maxWidth + slack && i > begin) {
                if (lastSpace != std::string_view::npos) {
                    push(lastSpace);
                    begin = lastSpace + 1;
                    while (begin < i && codes_[begin] == U' ') ++begin;
                } else {
                    push(i);  // a word wider than the box: it breaks where it must
                    begin = i;
                    result.brokeWord = true;
                }
                lastSpace = std::string_view::npos;
                // The start of the word moves to the new line, so x, previous and the kerning of
                // this glyph are worked out afresh.
                x = Width(begin, i);
                previous = 0;
                for (std::size_t k = begin; k < i; ++k)
                    if (codes_[k] != 0) previous = codes_[k];
                advance = Advance(previous, code);
                // The moved part can still be too wide when the space was at the line's start.
                // With a box of 10, a space of 1 and letters of 4, the third letter reaches 13;
                // without the space it still reaches 12, so the word is split.
                if (x + advance > maxWidth + slack && i > begin) {
                    push(i);
                    begin = i;
                    result.brokeWord = true;
                    x = 0;
                    advance = Advance(0, code);
                }
            }
            if (code == U' ') lastSpace = i;
            x += advance;
            if (code != 0) previous = code;
        }
        push(codes_.size());
        for (const Line& line : result.lines) result.widest = std::max(result.widest, line.width);
        return result;
    }

private:
    FontFace& font_;
    const std::vector<char32_t>& codes_;
    float scale_;
};

Lines Break(FontFace& font, const std::vector<char32_t>& codes, Vector2 box, const TextStyle& style,
            float size) {
    // Font measures are in pixels at PixelSize, so one factor brings them all to box units. With
    // ascent 30, descent 10 and line steps of 40, three lines are 120 high at scale 1 and 60 at
    // half.
    float scale = size / static_cast<float>(font.PixelSize());
    Lines lines = LineBreaker(font, codes, scale).Break(box.x, style.wrap);
    auto count = static_cast<float>(lines.lines.size());
    lines.height =
        (font.Ascent() + font.Descent() + (count - 1) * font.LineHeight() * style.lineSpacing) * scale;
    return lines;
}

// A broken word counts as not fitting even when the lines do, so best fit prefers a smaller size
// to a split word.
bool Fits(const Lines& lines, Vector2 box) {
    return !lines.brokeWord && lines.widest <= box.x + slack && lines.height <= box.y + slack;
}

}  // namespace

TextLayout LayOutText(FontFace& font, std::string_view text, Vector2 boxSize, const TextStyle& style) {
    std::vector<char32_t> codes;
    DecodeUtf8(text, codes);
    float size = style.size;
    if (style.bestFit) {
        // The largest size that fits, to a hundredth of the range, by bisection.
        float low = std::min(style.minSize, style.maxSize);
        float high = std::max(style.minSize, style.maxSize);
        auto fits = [&](float candidate) {
            return Fits(Break(font, codes, boxSize, style, candidate), boxSize);
        };
        if (fits(high)) {
            size = high;
        } else if (!fits(low)) {
            size = low;
        } else {
            // Here low fits and high does not, and each step keeps it so; ending on low therefore
            // gives a size that was tested. From 12 to 64, seven halvings leave a gap of about
            // 0.4.
            for (int step = 0; step < 7; ++step) {
                float middle = (low + high) / 2;
                (fits(middle) ? low : high) = middle;
            }
            size = low;
        }
    }
    Lines lines = Break(font, codes, boxSize, style, size);

    TextLayout layout;
    layout.size = size;
    layout.lineCount = static_cast<int>(lines.lines.size());
    layout.extent = {lines.widest, lines.height};
    layout.fits = Fits(lines, boxSize);
    layout.brokeWord = lines.brokeWord;
    float scale = lines.scale;
    // Height of the block's upper edge above the box's bottom: in a box 100 high, a block of 40
    // starts at 100, 70 or 40.
    float top = style.verticalAlignment == VerticalAlignment::Top      ? boxSize.y
                : style.verticalAlignment == VerticalAlignment::Middle ? (boxSize.y + lines.height) / 2
                                                                       : lines.height;
    float baseline = top - font.Ascent() * scale;
    float lineStep = font.LineHeight() * style.lineSpacing * scale;
    for (const Line& line : lines.lines) {
        // A line wider than the box gets a negative x unless left-aligned: 120 centred in 100
        // starts at -10.
        float x = style.alignment == TextAlignment::Left     ? 0.0f
                  : style.alignment == TextAlignment::Centre ? (boxSize.x - line.width) / 2
                                                             : boxSize.x - line.width;
        char32_t previous = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            char32_t code = codes[i];
            if (code == 0) continue;
            if (previous) x += font.Kerning(previous, code) * scale;
            const Glyph& glyph = font.GetGlyph(code);
            // Glyphs without a picture, such as spaces, only move x on, so quads can be fewer than
            // code points and index is what links them back.
            if (glyph.size.x > 0) {
                Vector2 min{x + glyph.offset.x * scale, baseline + glyph.offset.y * scale};
                layout.glyphs.push_back({min, min + glyph.size * scale, glyph.uv, static_cast<int>(i)});
            }
            x += glyph.advance * scale;
            previous = code;
        }
        baseline -= lineStep;
    }
    return layout;
}

}  // namespace Engine

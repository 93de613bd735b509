#include "engine/ui/graphics/text.h"

#include <cmath>

#include "engine/graphics/graphics_context.h"
#include "engine/render/font_face.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

constexpr float Unbounded = 1e6f;     // canvas units: a box nothing reaches
constexpr float BoldOffset = 0.035f;  // of the size: how far the second stroke of faux bold sits
constexpr bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
    type.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontStyle", &Text::fontStyle)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize);
}

TextStyle Text::Style() const {
    TextStyle style;
    style.size = fontSize;
    style.lineSpacing = lineSpacing;
    auto anchor = static_cast<int>(alignment);
    style.alignment = static_cast<TextAlignment>(anchor % 3);
    style.verticalAlignment = static_cast<VerticalAlignment>(anchor / 3);
    style.wrap = wrap;
    style.bestFit = bestFit;
    style.minSize = minSize;
    style.maxSize = maxSize;
    return style;
}

float Text::PixelsPerUnit() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

FontFace* Text::Face(float pixelsPerUnit) {
    float size = bestFit ? std::max(minSize, maxSize) : fontSize;
    return GraphicsContext::Current().Font(fontStyle == FontStyle::Bold, size * pixelsPerUnit, true);
}

void Text::Parse(const std::string& source, std::string& plain, std::vector<GlyphStyle>& styles) const {
    plain = source;
    styles.clear();
}

void Text::LayOut(Vector2 box, float pixelsPerUnit) {
    FontFace* face = Face(pixelsPerUnit);
    int pixelSize = face ? face->PixelSize() : 0;
    // The wanted key is written over a kept one, whose text keeps its room, so that an unchanged
    // text costs no allocation each frame.
    Key& key = nextKey_;
    key.source.assign(text);
    key.fontStyle = fontStyle;
    key.fontSize = fontSize;
    key.lineSpacing = lineSpacing;
    key.minSize = minSize;
    key.maxSize = maxSize;
    key.alignment = alignment;
    key.wrap = wrap;
    key.bestFit = bestFit;
    key.box = box;
    key.pixelSize = pixelSize;
    if (laidOut_ && key == key_ && face == face_) return;
    std::swap(key_, key);
    face_ = face;
    laidOut_ = true;
    Parse(text, plain_, styles_);
    layout_ = face ? LayOutText(*face, plain_, box, Style()) : TextLayout{};
}

void Text::PopulateMesh(UiMesh& mesh, Color tint, float pixelsPerUnit) {
    const Rect& area = GetRectTransform().GetRect();
    LayOut({area.width, area.height}, pixelsPerUnit);
    Vector2 origin = area.Min();
    float bold = layout_.size * BoldOffset;
    const PixelGrid grid = Grid(origin, pixelsPerUnit);
    if (grid.snaps) bold = std::max(1.0f, std::round(bold * grid.scale)) / grid.scale;
    for (const GlyphQuad& glyph : layout_.glyphs) {
        GlyphStyle style;
        if (!styles_.empty())
            style = styles_[std::min<std::size_t>(static_cast<std::size_t>(glyph.index), styles_.size() - 1)];
        Color shade = tint;
        if (style.colored) shade = {style.color.r, style.color.g, style.color.b, style.color.a * tint.a};
        auto [low, high] = grid.Place(glyph);
        low += origin;
        high += origin;
        mesh.AddRect(low, high, glyph.uv, shade);
        if (style.bold) mesh.AddRect(low + Vector2(bold, 0), high + Vector2(bold, 0), glyph.uv, shade);
    }
}

Text::PixelGrid Text::Grid(Vector2 origin, float pixelsPerUnit) const {
    PixelGrid grid;
    // Only where the element is drawn upright at the canvas's own scale, as on a screen canvas,
    // do its units map onto whole screen pixels.
    const Matrix4& m = GetTransform().LocalToWorldMatrix();
    constexpr float near = 1e-4f;
    if (!face_ || pixelsPerUnit <= 0 || std::abs(m[0][0] - pixelsPerUnit) > near * pixelsPerUnit ||
        std::abs(m[1][1] - pixelsPerUnit) > near * pixelsPerUnit || std::abs(m[0][1]) > near ||
        std::abs(m[1][0]) > near)
        return grid;
    grid.snaps = true;
    grid.scale = pixelsPerUnit;
    grid.at = {m[3][0] + origin.x * pixelsPerUnit, m[3][1] + origin.y * pixelsPerUnit};
    // Screen pixels for each pixel of the face: 1 give or take the rounding of its size, unless
    // best fit shrank the text below the face it was opened at.
    float ratio = layout_.size * pixelsPerUnit / static_cast<float>(face_->PixelSize());
    grid.native = std::abs(ratio - 1) < 0.05f;
    grid.ratio = ratio;
    return grid;
}

std::pair<Vector2, Vector2> Text::PixelGrid::Place(const GlyphQuad& glyph) const {
    if (!snaps) return {glyph.min, glyph.max};
    // Each glyph starts on a whole pixel of the screen and, at its face's own size, covers as many
    // pixels as its picture has: sampled texel for texel, it is drawn as sharp as it was rasterised.
    Vector2 corner = at + glyph.min * scale;
    Vector2 snapped{std::round(corner.x), std::round(corner.y)};
    Vector2 size = (glyph.max - glyph.min) * scale;
    size = native ? Vector2(std::round(size.x / ratio), std::round(size.y / ratio)) : size;
    Vector2 low = (snapped - at) / scale;
    return {low, low + size / scale};
}

const Texture* Text::MainTexture() { return face_ ? &face_->GetTexture() : nullptr; }

Vector2 Text::PreferredSize(float width) {
    FontFace* face = Face(PixelsPerUnit());
    if (!face) return {0, 0};
    Key key{text,      fontStyle, fontSize, lineSpacing, minSize,          maxSize,
            alignment, wrap,      bestFit,  {width, 0},  face->PixelSize()};
    if (key == measuredKey_ && measured_.x >= 0) return measured_;
    std::string plain;
    std::vector<GlyphStyle> styles;
    Parse(text, plain, styles);
    TextStyle style = Style();
    style.bestFit = false;  // what best fit settles on depends on the box: measure at the size asked for
    if (width < 0) style.wrap = false;
    TextLayout laid = LayOutText(*face, plain, {width < 0 ? Unbounded : width, Unbounded}, style);
    measuredKey_ = std::move(key);
    measured_ = {std::ceil(laid.extent.x), std::ceil(laid.extent.y)};
    return measured_;
}

void Text::GetLayoutSizes(int axis, LayoutSizes& sizes) {
    float width = axis == 1 && wrap ? GetRectTransform().Size().x : -1.0f;
    sizes.preferred = std::max(sizes.preferred, PreferredSize(width)[axis]);
}

bool Text::TakeLayoutSettings() {
    bool changed = Note(seenText_, text);
    // A text measured before there were faces to measure with, or at another scale, is measured
    // again.
    const FontFace* face = Face(PixelsPerUnit());
    const int facePixels = face ? face->PixelSize() : 0;
    return Note(seenSettings_,
                {fontStyle, fontSize, lineSpacing, minSize, maxSize, wrap, bestFit, facePixels}) ||
           changed;
}

void Text::OnEnabled() {
    Graphic::OnEnabled();
    LayoutPass::SetDirty();
}

void Text::OnDisabled() {
    Graphic::OnDisabled();
    LayoutPass::SetDirty();
}

void TextLabel::Describe(TypeBuilder<TextLabel>& type) { type.Field("richText", &TextLabel::richText); }

bool TextLabel::TakeLayoutSettings() {
    bool changed = Text::TakeLayoutSettings();
    return Note(seenRichText_, richText) || changed;
}

void TextLabel::Parse(const std::string& source, std::string& plain, std::vector<GlyphStyle>& styles) const {
    plain.clear();
    styles.clear();
    if (!richText) {
        plain = source;
        return;
    }
    std::vector<Color> colors{Color::White};
    int bold = 0;
    auto startsWith = [&](std::size_t at, std::string_view tag) {
        return source.compare(at, tag.size(), tag) == 0;
    };
    for (std::size_t i = 0; i < source.size();) {
        if (source[i] == '<') {
            std::size_t close = source.find('>', i);
            if (close != std::string::npos) {
                std::string_view tag(source.data() + i, close - i + 1);
                bool known = true;
                if (tag == "<b>") {
                    ++bold;
                } else if (tag == "</b>") {
                    bold = std::max(0, bold - 1);
                } else if (tag == "</color>") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (startsWith(i, "<color=")) {
                    std::optional<Color> parsed = Color::ParseHex(tag.substr(7, tag.size() - 8));
                    if (parsed)
                        colors.push_back(*parsed);
                    else
                        known = false;
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        if (IsLeadByte(source[i])) styles.push_back({colors.back(), colors.size() > 1, bold > 0});
        plain += source[i];
        ++i;
    }
}

}  // namespace Engine

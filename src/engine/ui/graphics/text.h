#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

class FontFace;

/// How one character of a label is drawn, as its markup says.
struct GlyphStyle {
    Color color = Color::White;
    bool colored = false;  // `color` takes the place of the text's own, under its alpha
    bool bold = false;
};

/// UTF-8 text in the element's rectangle, in the game's typeface, wrapped at spaces and aligned,
/// optionally at the largest size between two that fits. A NUL character draws nothing. The face
/// is opened near the screen's pixel size, so that text stays sharp; the layout is kept until the
/// text, its settings or its rectangle change.
class Text : public Graphic, public ILayoutSource, public ILayoutInput {
public:
    static void Describe(TypeBuilder<Text>& type);

    void PopulateMesh(UiMesh& mesh, Color tint, float pixelsPerUnit) override;
    const Texture* MainTexture() override;
    /// The room the text takes: its widest line and its lines' height, wrapped at `width` when it is
    /// not negative; in canvas units.
    Vector2 PreferredSize(float width = -1);
    /// Its preferred width unwrapped, and its preferred height wrapped at its present width.
    void GetLayoutSizes(int axis, LayoutSizes& sizes) override;
    bool TakeLayoutSettings() override;
    /// The layout as last drawn (its `size` is what best fit chose).
    const TextLayout& Layout() const { return layout_; }

    std::string text;
    std::string font = "Quicksand";  // any name gives the game's typeface
    FontStyle fontStyle = FontStyle::Normal;
    float fontSize = 40;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    float minSize = 16;
    float maxSize = 64;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// The characters to lay out, and a style for each code point of them (none: all plain).
    virtual void Parse(const std::string& source, std::string& plain, std::vector<GlyphStyle>& styles) const;

private:
    struct SizeSettings {
        FontStyle fontStyle;
        float fontSize, lineSpacing, minSize, maxSize;
        bool wrap, bestFit;
        int facePixels;  // the face measured with; none (0) until a device can make faces
        friend bool operator==(const SizeSettings&, const SizeSettings&) = default;
    };
    struct Key {
        std::string source;
        FontStyle fontStyle;
        float fontSize, lineSpacing, minSize, maxSize;
        TextAnchor alignment;
        bool wrap, bestFit;
        Vector2 box;
        int pixelSize;
        friend bool operator==(const Key&, const Key&) = default;
    };
    /// Where the element's glyphs fall on the screen's pixels, when they do.
    struct PixelGrid {
        bool snaps = false;
        bool native = false;  // drawn at the face's own pixel size
        float scale = 1;      // screen pixels to a unit
        float ratio = 1;      // screen pixels to a pixel of the face
        Vector2 at{0, 0};     // the layout's origin on the screen
        /// The glyph's corners in units from the layout's origin, moved onto whole pixels.
        std::pair<Vector2, Vector2> Place(const GlyphQuad& glyph) const;
    };
    PixelGrid Grid(Vector2 origin, float pixelsPerUnit) const;
    TextStyle Style() const;
    FontFace* Face(float pixelsPerUnit);
    float PixelsPerUnit() const;
    void LayOut(Vector2 box, float pixelsPerUnit);

    Key key_{};
    Key nextKey_{};  // storage for the key being checked
    bool laidOut_ = false;
    TextLayout layout_;
    std::string plain_;
    std::vector<GlyphStyle> styles_;
    FontFace* face_ = nullptr;
    Key measuredKey_{};
    Vector2 measured_{-1, -1};
    std::string seenText_;  // what the layout pass last saw
    SizeSettings seenSettings_{};
};

/// A text whose markup colours and embolds parts of it: `<color=#RRGGBB>...</color>` (or #RRGGBBAA)
/// and `<b>...</b>`, which may nest. Other text in angle brackets is shown as it is.
class TextLabel : public Text {
public:
    static void Describe(TypeBuilder<TextLabel>& type);

    bool TakeLayoutSettings() override;

    bool richText = true;

protected:
    void Parse(const std::string& source, std::string& plain, std::vector<GlyphStyle>& styles) const override;

private:
    bool seenRichText_ = true;
};

}  // namespace Engine

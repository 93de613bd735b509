#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/graphics/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/vertex.h"

namespace Engine {

class Camera;
class FontFace;

/// Text placed in the world and drawn by the cameras like any renderer, in the game's typeface:
/// lines broken at line feeds, aligned among themselves, and the block anchored on its object's
/// position in the object's x-y plane. Its face is opened near the size at which the drawing camera
/// shows it, so that it stays sharp; the layout is kept until the text, its settings or that face
/// change.
class TextMesh : public Renderer {
public:
    static void Describe(TypeBuilder<TextMesh>& type);

    Bounds GetBounds() override;
    void Draw(DrawContext& context) override;

    std::string text;
    float fontSize = 1;  // the em size in the object's units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;
    Color color = Color::White;

private:
    /// How many pixels an em takes where `camera` shows the object.
    float PixelsPerEm(const Camera& camera) const;
    void LayOut(FontFace& face);
    /// The block's lower-left corner relative to the object, in its units.
    Vector2 Origin() const;

    struct Key {
        std::string text;
        const FontFace* face;
        float lineSpacing;
        TextAlignment alignment;
        friend bool operator==(const Key&, const Key&) = default;
    };
    Key key_{};
    TextLayout layout_;
    float unitsPerPixel_ = 0;  // of the face the layout was made with
    std::vector<QuadVertex> quads_;
};

}  // namespace Engine

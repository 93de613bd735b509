/*
 * Draws text as one quad a glyph, with a font face chosen to suit the size the text has on screen.
 * Draw estimates the pixels an em covers, fetches a face for that, lays the text out in the face's
 * pixels and scales the quads back to local units. The layout is kept between draws and redone
 * when its key changes. Origin() and GetBounds() read that stored layout, so they describe the
 * text as last laid out.
 */
#include "engine/graphics/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/render/font_face.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float SmallestFace = 8;  // pixels an em: below this glyphs are unreadable anyway
constexpr float LargestFace = 256;

}  // namespace

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
    type.Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("fontStyle", &TextMesh::fontStyle)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("color", &TextMesh::color);
}

// With an orthographic size of 5 and a camera 1000 pixels high, 10 units are seen at 100 pixels
// each, so a font size of 0.5 at scale 1 gives 50 pixels an em.
float TextMesh::PixelsPerEm(const Camera& camera) const {
    const Transform& transform = GetTransform();
    float seenHeight = 2 * camera.orthographicSize;
    if (!camera.orthographic) {
        float distance = (camera.ViewMatrix() * Vector4(transform.Position(), 1)).z * -1;
        // The height of the view at the text's distance. The near plane is the least distance
        // used, so text at or behind the camera does not give a zero or negative height.
        seenHeight =
            2 * std::max(distance, camera.nearClipPlane) * std::tan(glm::radians(camera.fieldOfView) / 2);
    }
    float pixelsPerUnit = static_cast<float>(camera.PixelSize().y) / std::max(seenHeight, 1e-6f);
    return fontSize * std::abs(transform.LossyScale().y) * pixelsPerUnit;
}

void TextMesh::LayOut(FontFace& face) {
    Key key{text, &face, lineSpacing, alignment};
    // The face is part of the key because glyph positions are in its pixels and glyph coordinates
    // refer to its texture.
    if (key == key_) return;
    key_ = std::move(key);
    // Laid out at the face's own size, in its pixels, from the bottom of a box as wide as the
    // widest line, which a first, left-aligned layout finds.
    auto size = static_cast<float>(face.PixelSize());
    TextStyle style;
    style.size = size;
    style.lineSpacing = lineSpacing;
    style.wrap = false;
    style.verticalAlignment = VerticalAlignment::Bottom;
    float widest = LayOutText(face, text, {0, 0}, style).extent.x;
    style.alignment = alignment;
    layout_ = LayOutText(face, text, {widest, 0}, style);
    // Local units for one face pixel: font size 1 with a 32 pixel face gives 1/32, so a sharper
    // face does not make the text larger.
    unitsPerPixel_ = fontSize / size;
}

Vector2 TextMesh::Origin() const {
    // The anchor counts along rows from the upper left. Value 5 is column 2, row 1, so the origin
    // lies a full width left and half a height down, putting the middle of the right edge at the
    // object's position.
    auto corner = static_cast<int>(anchor);
    int column = corner % 3;   // left, centre, right
    int rowDown = corner / 3;  // upper, middle, lower
    Vector2 across{static_cast<float>(column) * 0.5f, static_cast<float>(2 - rowDown) * 0.5f};
    return -across * layout_.extent * unitsPerPixel_;
}

void TextMesh::Draw(DrawContext& context) {
    if (text.empty()) return;
    float pixels = std::clamp(PixelsPerEm(context.camera), SmallestFace, LargestFace);
    FontFace* face = GraphicsContext::Current().Font(fontStyle == FontStyle::Bold, pixels);
    if (!face) return;
    // Must come before Origin(), which needs the extent and scale set here.
    LayOut(*face);
    if (layout_.glyphs.empty()) return;
    Vector2 origin = Origin();
    std::uint32_t packed = PackColor({color.r, color.g, color.b, color.a});
    // Emptied rather than replaced, so its storage can serve again.
    quads_.clear();
    for (const GlyphQuad& glyph : layout_.glyphs) {
        Vector2 low = origin + glyph.min * unitsPerPixel_;
        Vector2 high = origin + glyph.max * unitsPerPixel_;
        quads_.push_back({{low.x, low.y, 0}, {glyph.uv.x, glyph.uv.w}, packed});
        quads_.push_back({{high.x, low.y, 0}, {glyph.uv.z, glyph.uv.w}, packed});
        quads_.push_back({{high.x, high.y, 0}, {glyph.uv.z, glyph.uv.y}, packed});
        quads_.push_back({{low.x, high.y, 0}, {glyph.uv.x, glyph.uv.y}, packed});
    }
    DrawState state = BaseState(context);
    state.block = Block();
    // Set after Block(), which rebuilds the table and would drop it; the state already points at
    // this table.
    drawBlock_.Set("mainTexture", &face->GetTexture());
    context.queue.AddQuads(state, quads_, GetTransform().LocalToWorldMatrix());
}

Bounds TextMesh::GetBounds() {
    Vector2 low = Origin();
    Vector2 high = low + layout_.extent * unitsPerPixel_;
    const Matrix4& matrix = GetTransform().LocalToWorldMatrix();
    // Grown from one corner to take in the other three, since the object may be rotated.
    Bounds bounds{Vector3(matrix * Vector4(low, 0, 1)), Vector3(0)};
    bounds.Encapsulate(Vector3(matrix * Vector4(high.x, low.y, 0, 1)));
    bounds.Encapsulate(Vector3(matrix * Vector4(high, 0, 1)));
    bounds.Encapsulate(Vector3(matrix * Vector4(low.x, high.y, 0, 1)));
    return bounds;
}

}  // namespace Engine

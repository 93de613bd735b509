/*
 * Turns sprites, nine-slice panels and laid-out text into quads of four vertices, which run
 * anticlockwise from the bottom-left corner. Each drawing method reserves its quads from the queue
 * under the current state_, then fills the returned block in place, so the state has to be set
 * before the draws it is meant for. Texture v grows downwards while y grows upwards, so bottom
 * vertices take w of the uv and top ones take y.
 */
#include "engine/render/sprite_batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text_layout.h"

namespace Engine {

void SpriteBatcher::Draw(const SpriteQuad& sprite) {
    QuadVertex* out = queue_.AddQuads(state_, 1).data();
    Vector2 size = sprite.size * sprite.scale;
    // Corners are measured from the pivot, so the rotation turns about it: a size of 2 by 2 with
    // pivot 0.5 gives min -1 and max 1. A negative scale puts max below min, which mirrors the
    // picture.
    Vector2 min = -sprite.pivot * size;
    Vector2 max = min + size;
    float c = std::cos(sprite.rotation);
    float s = std::sin(sprite.rotation);
    auto place = [&](Vector2 p) {
        return Vector3(sprite.position.x + c * p.x - s * p.y, sprite.position.y + s * p.x + c * p.y, 0.0f);
    };
    std::uint32_t color = PackColor(sprite.color);
    const Vector4& uv = sprite.uv;
    out[0] = {place(min), {uv.x, uv.w}, color};
    out[1] = {place({max.x, min.y}), {uv.z, uv.w}, color};
    out[2] = {place(max), {uv.z, uv.y}, color};
    out[3] = {place({min.x, max.y}), {uv.x, uv.y}, color};
}

void SpriteBatcher::AddRect(QuadVertex* out, Vector2 min, Vector2 max, Vector4 uv,
                            std::uint32_t color) const {
    out[0] = {{min.x, min.y, 0.0f}, {uv.x, uv.w}, color};
    out[1] = {{max.x, min.y, 0.0f}, {uv.z, uv.w}, color};
    out[2] = {{max.x, max.y, 0.0f}, {uv.z, uv.y}, color};
    out[3] = {{min.x, max.y, 0.0f}, {uv.x, uv.y}, color};
}

void SpriteBatcher::DrawNineSlice(const NineSlice& panel) {
    // Borders in world units: left, bottom, right, top.
    Vector4 world = panel.borders * panel.borderScale;
    // Both borders shrink by one factor, from a sum taken before either changes: 20 + 20 on a
    // panel 30 wide become 15 and 15, and the middle column has no width.
    float across = world.x + world.z;
    if (across > panel.size.x && across > 0) {
        world.x *= panel.size.x / across;
        world.z *= panel.size.x / across;
    }
    float up = world.y + world.w;
    if (up > panel.size.y && up > 0) {
        world.y *= panel.size.y / up;
        world.w *= panel.size.y / up;
    }
    const float xs[4] = {panel.position.x, panel.position.x + world.x,
                         panel.position.x + panel.size.x - world.z, panel.position.x + panel.size.x};
    const float ys[4] = {panel.position.y, panel.position.y + world.y,
                         panel.position.y + panel.size.y - world.w, panel.position.y + panel.size.y};
    // Texture coordinates: v grows downwards through the picture, so the bottom row uses the largest v.
    Vector2 texel = Vector2(panel.uv.z - panel.uv.x, panel.uv.w - panel.uv.y) / panel.pixelSize;
    // Taken from the unshrunk borders, so a squeezed corner still shows all of its picture.
    const float us[4] = {panel.uv.x, panel.uv.x + panel.borders.x * texel.x,
                         panel.uv.z - panel.borders.z * texel.x, panel.uv.z};
    const float vs[4] = {panel.uv.w, panel.uv.w - panel.borders.y * texel.y,
                         panel.uv.y + panel.borders.w * texel.y, panel.uv.y};
    std::uint32_t color = PackColor(panel.color);
    QuadVertex* out = queue_.AddQuads(state_, 9).data();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column, out += 4)
            AddRect(out, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                    {us[column], vs[row + 1], us[column + 1], vs[row]}, color);
}

void SpriteBatcher::DrawText(const TextLayout& text, Vector2 origin, Vector4 color) {
    // Returns before reserving, so text without visible glyphs adds nothing to the queue.
    if (text.glyphs.empty()) return;
    std::uint32_t packed = PackColor(color);
    QuadVertex* out = queue_.AddQuads(state_, static_cast<int>(text.glyphs.size())).data();
    for (const GlyphQuad& glyph : text.glyphs) {
        AddRect(out, origin + glyph.min, origin + glyph.max, glyph.uv, packed);
        out += 4;
    }
}

}  // namespace Engine

#include "engine/graphics/sprite_renderer.h"

#include <array>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/render/vertex.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

void PutQuad(QuadVertex* out, Vector2 min, Vector2 max, Vector4 uv, std::uint32_t color) {
    // Corners anticlockwise from the bottom left; uv is left, top, right, bottom.
    out[0] = {{min.x, min.y, 0}, {uv.x, uv.w}, color};
    out[1] = {{max.x, min.y, 0}, {uv.z, uv.w}, color};
    out[2] = {{max.x, max.y, 0}, {uv.z, uv.y}, color};
    out[3] = {{min.x, max.y, 0}, {uv.x, uv.y}, color};
}

}  // namespace

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size);
}

Bounds SpriteRenderer::GetBounds() {
    Sprite* picture = sprite.Get();
    if (!picture) return Renderer::GetBounds();
    Vector2 worldSize = drawMode == SpriteDrawMode::Sliced ? size : picture->WorldSize();
    Vector2 low = -picture->pivot * worldSize;
    const Matrix4& matrix = GetTransform().LocalToWorldMatrix();
    Vector3 corners[4] = {Vector3(matrix * Vector4(low, 0, 1)),
                          Vector3(matrix * Vector4(low.x + worldSize.x, low.y, 0, 1)),
                          Vector3(matrix * Vector4(low + worldSize, 0, 1)),
                          Vector3(matrix * Vector4(low.x, low.y + worldSize.y, 0, 1))};
    Vector3 min = corners[0];
    Vector3 max = corners[0];
    for (const Vector3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Bounds::FromMinMax(min, max);
}

void SpriteRenderer::Draw(DrawContext& context) {
    Sprite* picture = sprite.Get();
    if (!picture) return;
    DrawState state = BaseState(context);
    Vector4 uv = picture->SourceUv();
    // With the plain sprite program the picture is read from the atlas, so that neighbouring
    // sprites of different pictures share a draw call; other programs may read the coordinates
    // for their own ends, so they get the picture's own texture.
    std::optional<AtlasPlacement> placed;
    if (!state.program) placed = picture->Source().AtlasPlace();
    const Texture* texture = placed ? placed->page : picture->Source().GpuTexture();
    if (!texture) return;
    // Placed in the atlas first, so that the atlas fills in the same order whatever is in view.
    if (!context.Sees(GetBounds())) return;
    if (placed) uv = placed->Map(uv);
    const PropertyTable* block = Block();
    drawBlock_.Set("mainTexture", texture);
    state.block = block;

    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    std::uint32_t packed = PackColor({color.r, color.g, color.b, color.a});
    const Matrix4& matrix = GetTransform().LocalToWorldMatrix();

    if (drawMode == SpriteDrawMode::Simple || picture->border == Vector4(0)) {
        Vector2 worldSize = drawMode == SpriteDrawMode::Sliced ? size : picture->WorldSize();
        Vector2 low = -picture->pivot * worldSize;
        std::array<QuadVertex, 4> quad;
        PutQuad(quad.data(), low, low + worldSize, uv, packed);
        context.queue.AddQuads(state, quad, matrix);
        return;
    }
    // Nine parts: the corners keep their size, the edges stretch one way, the middle both.
    Rect source = picture->SourceRect();
    float unit = 1.0f / picture->pixelsPerUnit;
    Vector4 border = picture->border * unit;  // left, bottom, right, top in world units
    float scale = 1;
    if (border.x + border.z > size.x) scale = std::min(scale, size.x / (border.x + border.z));
    if (border.y + border.w > size.y) scale = std::min(scale, size.y / (border.y + border.w));
    border *= scale;
    Vector2 low = -picture->pivot * size;
    float xs[4] = {low.x, low.x + border.x, low.x + size.x - border.z, low.x + size.x};
    float ys[4] = {low.y, low.y + border.y, low.y + size.y - border.w, low.y + size.y};
    float us[4] = {uv.x, uv.x + (uv.z - uv.x) * picture->border.x / source.width,
                   uv.z - (uv.z - uv.x) * picture->border.z / source.width, uv.z};
    // Texture rows run from the top: v of the bottom edge is uv.w.
    float vs[4] = {uv.w, uv.w + (uv.y - uv.w) * picture->border.y / source.height,
                   uv.y - (uv.y - uv.w) * picture->border.w / source.height, uv.y};
    std::array<QuadVertex, 36> quads;
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            PutQuad(&quads[(row * 3 + column) * 4], {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                    {us[column], vs[row + 1], us[column + 1], vs[row]}, packed);
    context.queue.AddQuads(state, quads, matrix);
}

}  // namespace Engine

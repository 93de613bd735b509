/*
 * Works out which part of a texture a sprite shows, in the source's units and as texture
 * coordinates.
 */
#include "engine/graphics/sprite.h"

namespace Engine {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
}

std::unique_ptr<Sprite> Sprite::FromBytes(std::string_view contentPath, std::string_view bytes) {
    auto sprite = std::make_unique<Sprite>();
    sprite->Load(contentPath, bytes);
    return sprite;
}

Rect Sprite::SourceRect() {
    // A rectangle with either side zero or negative counts as unset.
    if (rect.width > 0 && rect.height > 0) return rect;
    Vector2 size = Source().Size();
    return {0, 0, size.x, size.y};
}

Vector4 Sprite::SourceUv() {
    Vector2 size = Source().Size();
    Rect part = SourceRect();
    // Avoids dividing by an empty source. Otherwise, a rectangle at 0, 0 of 50 by 25 in a 100 by
    // 100 source gives left 0, top 0.75, right 0.5, bottom 1.
    if (size.x <= 0 || size.y <= 0) return {0, 0, 1, 1};
    // Texture rows run from the top, the rectangle from the bottom.
    return {part.x / size.x, 1 - (part.y + part.height) / size.y, (part.x + part.width) / size.x,
            1 - part.y / size.y};
}

}  // namespace Engine

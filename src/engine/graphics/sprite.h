#pragma once

#include <memory>
#include <string_view>

#include "base/maths.h"
#include "base/rect.h"
#include "engine/graphics/texture_2d.h"

namespace Engine {

/// A picture placed in the world or the interface: a texture (its own picture, or part of
/// another texture) with a pivot, a size in world units and borders for nine-slicing.
class Sprite : public Texture2D {
public:
    static void Describe(TypeBuilder<Sprite>& type);
    /// An imported picture file as a sprite of the whole picture.
    static std::unique_ptr<Sprite> FromBytes(std::string_view contentPath, std::string_view bytes);

    /// The texture drawn: `texture` when set, else this sprite's own picture.
    Texture2D& Source() { return texture ? *texture : *this; }
    /// The part of the source drawn, in its units from the bottom left; all of it by default.
    Rect SourceRect();
    /// That part as texture coordinates: left, top, right, bottom.
    Vector4 SourceUv();
    /// Width and height in world units: the source rectangle over `pixelsPerUnit`.
    Vector2 WorldSize() {
        Rect part = SourceRect();
        return Vector2(part.width, part.height) / pixelsPerUnit;
    }

    Ref<Texture2D> texture;  // none: this sprite's own picture
    Rect rect{0, 0, 0, 0};   // an empty rectangle stands for the whole source
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Vector4 border{0, 0, 0, 0};  // left, bottom, right, top, in the source's units
};

}  // namespace Engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/maths.h"
#include "engine/content/asset.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace Engine {

struct GraphicsContext;

/// A picture for drawing: PNG or SVG bytes from content, made into a texture when first drawn.
/// SVG is drawn at its own size in layout units times the art scale, so it stays sharp at any
/// window size, and again when that scale changes.
class Texture2D : public Asset {
public:
    static void Describe(TypeBuilder<Texture2D>& type);
    /// An imported picture file; a broken one is logged (naming `contentPath`) and gives a placeholder.
    static std::unique_ptr<Texture2D> FromBytes(std::string_view contentPath, std::string_view bytes);

    Texture2D();
    ~Texture2D() override;

    /// The picture's own size: layout units for SVG, pixels for PNG.
    Vector2 Size() const { return size_; }
    /// The texture on the device, made or redrawn as needed; null when nothing can draw.
    virtual const Texture* GpuTexture();
    /// The picture on a page of the sprite atlas, drawn as its own texture would be; none when it
    /// keeps a texture of its own: larger than the atlas takes, repeating, not smoothly filtered,
    /// without mipmaps, not a picture file, or when nothing can draw.
    std::optional<AtlasPlacement> AtlasPlace();
    /// A pixel of the picture, counted from the bottom left in its own size, wrapping outside it.
    Color GetPixel(int x, int y);
    /// Pixels drawn from the picture at its own size, rows from the top (for the CPU side).
    const Image& Pixels();
    bool IsVector() const { return vector_; }
    /// Whether the device's texture holds the picture's bottom row first, as what a camera draws does.
    virtual bool RowsFromBottom() const { return false; }

    TextureWrap wrapMode = TextureWrap::Clamp;
    TextureFilter filterMode = TextureFilter::Linear;
    bool mipmaps = true;

protected:
    void Load(std::string_view contentPath, std::string_view bytes);

private:
    /// An SVG picture's size in pixels at the run's art scale.
    Vector2Int VectorPixels(const GraphicsContext& context) const;

    std::string bytes_;
    bool vector_ = false;
    Vector2 size_{1, 1};
    std::unique_ptr<Texture> texture_;
    int artGeneration_ = -1;
    std::optional<AtlasPlacement> placed_;
    int placedGeneration_ = 0;  // the atlas's generation when placed_ was worked out
    std::optional<Image> pixels_;
};

}  // namespace Engine

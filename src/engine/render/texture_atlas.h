#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace Engine {

class GraphicsDevice;

/// Places rectangles on shelves: rows as tall as their tallest rectangle, filled left to right.
class ShelfPacker {
public:
    ShelfPacker(Vector2Int area, int padding);

    /// The top-left corner for a rectangle of `size`, with `padding` pixels of its own on every side
    /// (so two rectangles are twice that apart); null when it does not fit.
    std::optional<Vector2Int> Place(Vector2Int size);

    /// Corners for all `sizes` in one `area`, tallest placed first; null when they do not all fit.
    static std::optional<std::vector<Vector2Int>> PackAll(std::span<const Vector2Int> sizes, Vector2Int area,
                                                          int padding);

private:
    Vector2Int area_;
    int padding_;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int cursor_ = 0;
};

/// Where a picture lies in an atlas.
struct AtlasRegion {
    std::string name;
    Vector2Int position{0, 0};  // pixels from the atlas's top-left
    Vector2Int size{0, 0};      // pixels
    Vector4 uv{0.0f};           // left, top, right, bottom in texture coordinates
};

struct NamedImage {
    std::string name;
    Image image;
};

/// Named pictures packed into one texture, each surrounded by copies of its edge pixels so that
/// filtering never reads a neighbour.
class TextureAtlas {
public:
    /// The smallest power-of-two square up to `maxSize` that holds them all; throws
    /// std::length_error when even that is too small.
    static TextureAtlas Build(GraphicsDevice& device, std::span<const NamedImage> pictures, int padding = 2,
                              int maxSize = 4096, const TextureOptions& options = {});

    const AtlasRegion* Find(std::string_view name) const;
    std::span<const AtlasRegion> Regions() const { return regions_; }
    const Texture& GetTexture() const { return texture_; }

private:
    TextureAtlas(Texture texture, std::vector<AtlasRegion> regions)
        : texture_(std::move(texture)), regions_(std::move(regions)) {}

    Texture texture_;
    std::vector<AtlasRegion> regions_;  // sorted by name
};

}  // namespace Engine

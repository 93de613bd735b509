#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/maths.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"

namespace Engine {

class GraphicsDevice;

/// Where a picture lies on a page of the sprite atlas.
struct AtlasPlacement {
    const Texture* page = nullptr;
    Vector4 uv{0.0f};  // left, top, right, bottom on the page

    /// Coordinates within the picture (left, top, right, bottom, 0..1) as coordinates on the page.
    Vector4 Map(Vector4 within) const {
        Vector2 size(uv.z - uv.x, uv.w - uv.y);
        return {uv.x + within.x * size.x, uv.y + within.y * size.y, uv.x + within.z * size.x,
                uv.y + within.w * size.y};
    }
};

/// The pictures that sprites draw, packed onto shared pages as they are first drawn, so that
/// neighbouring sprites of different pictures share one draw call. Each picture is surrounded by
/// copies of its edge pixels and starts on a multiple of eight pixels, so that filtering, in the
/// first mipmaps too, reads what a picture of its own clamped to its edges would. Pages have
/// mipmaps, made again before a page is drawn after it changed.
class SpriteAtlas {
public:
    static constexpr int PageSize = 1024;
    /// A picture wider or taller than this keeps a texture of its own.
    static constexpr int LargestSide = 512;

    explicit SpriteAtlas(GraphicsDevice& device);

    /// Copies the picture onto a page; null when it is larger than the atlas takes.
    std::optional<AtlasPlacement> Place(const Image& image);
    /// Makes the mipmaps of the pages that changed since.
    void Flush();
    /// Forgets every picture, as when the art is drawn again at another size.
    void Clear();
    /// Differs after each clear, and between atlases, so that a placement made before is known to be stale.
    int Generation() const { return generation_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    GraphicsDevice& Device() const { return device_; }

private:
    struct Page {
        Texture texture;
        ShelfPacker packer;
        bool changed = false;
    };

    GraphicsDevice& device_;
    std::vector<std::unique_ptr<Page>> pages_;
    int generation_ = 0;
};

}  // namespace Engine

#include "engine/graphics/sprite_atlas.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Engine {
namespace {

// Copies of the edges around each picture, and the grid that pictures start on: eight pixels keep
// a picture's first three mipmaps free of its neighbours and aligned with its own corner.
constexpr int Padding = 8;

int RoundUp(int value) { return (value + Padding - 1) / Padding * Padding; }

// The picture with its edge pixels repeated `padding` times on the top and left, and to `size` on
// the bottom and right, as RGBA.
Image Padded(const Image& image, int padding, Vector2Int size) {
    Image out;
    out.width = size.x;
    out.height = size.y;
    out.channels = 4;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    for (int y = 0; y < out.height; ++y) {
        int sy = std::clamp(y - padding, 0, image.height - 1);
        for (int x = 0; x < out.width; ++x) {
            int sx = std::clamp(x - padding, 0, image.width - 1);
            const std::uint8_t* from =
                image.pixels.data() + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(image.width) +
                                       static_cast<std::size_t>(sx)) *
                                          static_cast<std::size_t>(image.channels);
            std::uint8_t* to =
                out.pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                                     static_cast<std::size_t>(x)) *
                                        4;
            std::memcpy(to, from, static_cast<std::size_t>(std::min(image.channels, 4)));
            if (image.channels == 3) to[3] = 255;
        }
    }
    return out;
}

// Generations are unique in the process, so that no atlas takes another's placements for its own.
int NextGeneration() {
    static int last = 0;
    return ++last;
}

}  // namespace

SpriteAtlas::SpriteAtlas(GraphicsDevice& device) : device_(device), generation_(NextGeneration()) {}

std::optional<AtlasPlacement> SpriteAtlas::Place(const Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.width > LargestSide || image.height > LargestSide)
        return std::nullopt;
    Vector2Int padded(RoundUp(image.width) + 2 * Padding, RoundUp(image.height) + 2 * Padding);
    std::optional<Vector2Int> corner;
    Page* page = nullptr;
    for (const auto& each : pages_) {
        corner = each->packer.Place(padded);
        if (corner) {
            page = each.get();
            break;
        }
    }
    if (!page) {
        auto made = std::make_unique<Page>(
            Page{Texture::FromImage(device_, Image::Filled({PageSize, PageSize}, Vector4(0.0f)),
                                    "sprite atlas " + std::to_string(pages_.size() + 1)),
                 ShelfPacker({PageSize, PageSize}, 0)});
        corner = made->packer.Place(padded);
        page = made.get();
        pages_.push_back(std::move(made));
    }
    page->texture.Update(*corner, Padded(image, Padding, padded), false);
    page->changed = true;
    Vector2 low = Vector2(*corner + Vector2Int(Padding)) / static_cast<float>(PageSize);
    Vector2 high = low + Vector2(image.width, image.height) / static_cast<float>(PageSize);
    return AtlasPlacement{&page->texture, {low.x, low.y, high.x, high.y}};
}

void SpriteAtlas::Flush() {
    for (const auto& page : pages_) {
        if (!page->changed) continue;
        page->texture.RebuildMipmaps();
        page->changed = false;
    }
}

void SpriteAtlas::Clear() {
    pages_.clear();
    generation_ = NextGeneration();
}

}  // namespace Engine

/*
 * Packs named pictures into one square texture and finds them again by name. Build collects the
 * sizes, asks ShelfPacker for corners in ever larger squares, copies the pictures with their
 * padding onto a canvas and uploads it once. Corners come back in the order of the pictures, so
 * sizes, corners and names are matched by index until the regions are sorted for the binary search
 * in Find.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Engine {

ShelfPacker::ShelfPacker(Vector2Int area, int padding) : area_(area), padding_(padding) {}

std::optional<Vector2Int> ShelfPacker::Place(Vector2Int size) {
    // Each rectangle takes a cell with its padding on all four sides; cells touch.
    Vector2Int cell = size + 2 * padding_;
    // Tested before the shelf is closed, so a rectangle that is too wide leaves the packer
    // unchanged.
    if (cell.x > area_.x) return std::nullopt;
    // Closed shelves are not visited again. In an area 64 wide with padding 2, pictures of 28 by
    // 10 take cells of 32 by 14: two go to (2, 2) and (34, 2), the third to (2, 16).
    if (cursor_ + cell.x > area_.x) {
        shelfTop_ += shelfHeight_;
        shelfHeight_ = 0;
        cursor_ = 0;
    }
    if (shelfTop_ + cell.y > area_.y) return std::nullopt;
    Vector2Int corner{cursor_ + padding_, shelfTop_ + padding_};
    cursor_ += cell.x;
    shelfHeight_ = std::max(shelfHeight_, cell.y);
    return corner;
}

std::optional<std::vector<Vector2Int>> ShelfPacker::PackAll(std::span<const Vector2Int> sizes,
                                                            Vector2Int area, int padding) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, the first rectangle on a shelf sets its height. The stable sort
    // keeps equal heights in input order, so the same sizes give the same layout.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].y > sizes[b].y; });
    ShelfPacker packer(area, padding);
    std::vector<Vector2Int> corners(sizes.size());
    for (std::size_t index : order) {
        std::optional<Vector2Int> corner = packer.Place(sizes[index]);
        if (!corner) return std::nullopt;
        corners[index] = *corner;
    }
    return corners;
}

TextureAtlas TextureAtlas::Build(GraphicsDevice& device, std::span<const NamedImage> pictures, int padding,
                                 int maxSize, const TextureOptions& options) {
    std::vector<Vector2Int> sizes;
    sizes.reserve(pictures.size());
    for (const NamedImage& picture : pictures) sizes.emplace_back(picture.image.width, picture.image.height);
    int side = 64;
    std::optional<std::vector<Vector2Int>> corners;
    // Leaving by break keeps side at the size that worked. A maxSize of 3000 tries nothing above
    // 2048, and one below 64 tries nothing and throws.
    for (; side <= maxSize; side *= 2) {
        corners = ShelfPacker::PackAll(sizes, {side, side}, padding);
        if (corners) break;
    }
    if (!corners)
        throw std::length_error("TextureAtlas: the pictures do not fit in " + std::to_string(maxSize) +
                                " pixels");

    Image canvas = Image::Filled({side, side}, Vector4(0.0f));
    std::vector<AtlasRegion> regions;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Image source = pictures[i].image;
        Vector2Int corner = (*corners)[i];
        // Each picture is written with its edges repeated into the padding.
        for (int y = -padding; y < source.height + padding; ++y) {
            for (int x = -padding; x < source.width + padding; ++x) {
                int sx = std::clamp(x, 0, source.width - 1);
                int sy = std::clamp(y, 0, source.height - 1);
                Vector4 pixel = source.Pixel(sx, sy);
                // The corner lies a full padding inside its cell, so negative x and y still land
                // on the canvas and within this picture's own cell.
                std::size_t out = (static_cast<std::size_t>(corner.y + y) * side + (corner.x + x)) * 4;
                for (int c = 0; c < 4; ++c)
                    canvas.pixels[out + c] = static_cast<std::uint8_t>(std::lround(pixel[c] * 255.0f));
            }
        }
        // The uv spans the picture without its padding: 28 by 10 at (2, 2) in a 64 square gives
        // 0.03125, 0.03125, 0.46875, 0.1875.
        auto s = static_cast<float>(side);
        regions.push_back(
            {pictures[i].name, corner, sizes[i],
             Vector4(corner.x / s, corner.y / s, (corner.x + sizes[i].x) / s, (corner.y + sizes[i].y) / s)});
    }
    std::sort(regions.begin(), regions.end(),
              [](const AtlasRegion& a, const AtlasRegion& b) { return a.name < b.name; });
    return TextureAtlas(Texture::FromImage(device, canvas, "atlas", options), std::move(regions));
}

// Null when no region has exactly this name; of several with the same name, the first in sorted
// order is returned. The pointer refers into regions_, so it must not be used after the atlas is
// gone.
const AtlasRegion* TextureAtlas::Find(std::string_view name) const {
    auto it =
        std::lower_bound(regions_.begin(), regions_.end(), name,
                         [](const AtlasRegion& region, std::string_view key) { return region.name < key; });
    return it != regions_.end() && it->name == name ? &*it : nullptr;
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace Engine {

/// Pixels in memory, 8 bits a channel, rows from the top: RGBA (4 channels), RGB (3), or the coverage
/// of white alone (1), as the glyphs of a font are kept.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    static Image Filled(Vector2Int size, Vector4 color);
    /// The pixel at (x, y) counted from the top-left, as 0..1 channels; alpha is 1 for RGB, and a
    /// coverage pixel is white of that alpha.
    Vector4 Pixel(int x, int y) const;
};

/// Decodes PNG (or another bitmap format the loader knows) into RGBA. Null, with an error that
/// names `name`, when the bytes are not a picture.
std::optional<Image> DecodePicture(std::span<const std::uint8_t> bytes, std::string_view name);
/// Draws SVG at `size` pixels; a zero width or height follows the picture's proportions.
std::optional<Image> RasteriseSvg(std::span<const std::uint8_t> bytes, std::string_view name,
                                  Vector2Int size);

std::vector<std::uint8_t> EncodePng(const Image& image);
/// Writes through a temporary file and a rename, so `path` holds the old file or the whole new one.
/// False, with the reason logged, when it cannot.
bool WritePngFile(const Image& image, const std::filesystem::path& path);

}  // namespace Engine

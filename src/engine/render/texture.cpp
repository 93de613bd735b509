/*
 * Owns one GL texture and, on request, a copy of its pixels in memory. The factories set the size,
 * options and channel count first and then call Allocate, which reads all three to choose the
 * format and sampling. Pictures are brought to the texture's channel count before they are
 * uploaded, so the device and the kept copy share one byte layout and Update can write the same
 * rows to both. Methods that touch the device leave this texture bound to GL_TEXTURE_2D, and they
 * need the GL context to be current.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/log.h"

namespace Engine {

namespace {

GLint WrapMode(TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Repeat:
            return GL_REPEAT;
        case TextureWrap::Mirror:
            return GL_MIRRORED_REPEAT;
        case TextureWrap::Clamp:
            break;
    }
    return GL_CLAMP_TO_EDGE;
}

/// A coordinate brought into 0..size-1 as the wrap mode samples it.
int WrapCoordinate(int value, int size, TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Repeat:
            // The remainder of a negative number is negative in C++, hence the added size: for
            // size 4, -1 gives -1, then 3.
            return ((value % size) + size) % size;
        case TextureWrap::Mirror: {
            // One period is the picture followed by its mirror image. For size 4 it is 8 long: 4
            // folds to 3, 5 to 2, and -1 becomes 7 and then 0, so edge texels appear twice in a
            // row.
            int period = 2 * size;
            int folded = ((value % period) + period) % period;
            return folded < size ? folded : period - 1 - folded;
        }
        case TextureWrap::Clamp:
            break;
    }
    return std::clamp(value, 0, size - 1);
}

Image PlaceholderImage() {
    // A magenta and white check, 8 pixels in squares of 2: loud enough to be seen at any size.
    Image image = Image::Filled({8, 8}, Vector4(1.0f));
    // Clearing only the green byte turns a white pixel magenta.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (((x / 2) + (y / 2)) % 2 == 0) image.pixels[static_cast<std::size_t>(y * 8 + x) * 4 + 1] = 0;
    return image;
}

// The image as the texture keeps it, or null when it already is: RGBA, or coverage for a
// coverage texture.
std::optional<Image> Converted(const Image& image, int channels) {
    if (image.channels == channels) return std::nullopt;
    // Colour cannot be reduced to coverage here, so this direction throws, while coverage widens
    // to white with the coverage as alpha.
    if (channels == 1) throw std::invalid_argument("a coverage texture takes coverage pictures");
    Image result{image.width, image.height, 4, {}};
    result.pixels.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
    const auto step = static_cast<std::size_t>(image.channels);
    for (std::size_t i = 0; i < image.pixels.size(); i += step) {
        if (image.channels == 1) {
            result.pixels.insert(result.pixels.end(), {255, 255, 255, image.pixels[i]});
            continue;
        }
        result.pixels.insert(result.pixels.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(i),
                             image.pixels.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        result.pixels.push_back(255);
    }
    return result;
}

}  // namespace

Texture Texture::FromPicture(GraphicsDevice& device, std::span<const std::uint8_t> bytes,
                             std::string_view name, const TextureOptions& options) {
    std::optional<Image> image = DecodePicture(bytes, name);
    if (!image) {
        // The placeholder takes the caller's options but keeps its own 8 by 8 size, which is what
        // Size() then reports.
        Texture texture = FromImage(device, PlaceholderImage(), name, options);
        texture.placeholder_ = true;
        return texture;
    }
    return FromImage(device, *image, name, options);
}

Texture Texture::FromSvg(GraphicsDevice& device, std::span<const std::uint8_t> bytes, std::string_view name,
                         Vector2Int size, const TextureOptions& options) {
    std::optional<Image> image = RasteriseSvg(bytes, name, size);
    if (!image) {
        // Here too the texture is 8 by 8, not the size asked for.
        Texture texture = FromImage(device, PlaceholderImage(), name, options);
        texture.placeholder_ = true;
        return texture;
    }
    return FromImage(device, *image, name, options);
}

Texture Texture::FromImage(GraphicsDevice&, const Image& image, std::string_view name,
                           const TextureOptions& options) {
    Texture texture;
    texture.name_ = name;
    texture.options_ = options;
    texture.size_ = {image.width, image.height};
    // Has to be set before Converted and Allocate, which both depend on it. RGB becomes four
    // channels; a coverage picture stays at one.
    texture.channels_ = image.channels == 1 ? 1 : 4;
    std::optional<Image> converted = Converted(image, texture.channels_);
    // Refers either to the converted picture or to the caller's, so the upload comes before
    // converted is moved from below.
    const Image& kept = converted ? *converted : image;
    texture.Allocate(kept.pixels.data());
    if (options.keepPixels) {
        if (converted)
            texture.pixels_ = std::move(*converted);
        else
            texture.pixels_ = image;
    }
    return texture;
}

Texture Texture::Blank(GraphicsDevice&, Vector2Int size, std::string_view name,
                       const TextureOptions& options) {
    Texture texture;
    texture.name_ = name;
    texture.options_ = options;
    // There are no pixels to build smaller levels from or to keep, so both options are switched
    // off whatever the caller asked; Texel therefore throws on such a texture.
    texture.options_.mipmaps = false;
    texture.options_.keepPixels = false;
    texture.size_ = size;
    texture.Allocate(nullptr);
    return texture;
}

// Null pixels reserve storage with undefined contents.
void Texture::Allocate(const std::uint8_t* pixels) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are packed without gaps, while GL by default expects each to start on a multiple of 4
    // bytes: a coverage row 3 pixels wide would be read as 4 bytes, and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (Coverage()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_.x, size_.y, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        // Sampling gives (1, 1, 1, coverage), so a shader can treat a coverage texture like a
        // white RGBA one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    GLint wrap = WrapMode(options_.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    bool linear = options_.filter == TextureFilter::Linear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    // A mipmap filter needs the whole chain of levels, as GL treats a texture without it as
    // incomplete; the filter and the generation below therefore follow the same option.
    GLint minify = options_.mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                                    : (linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    if (options_.mipmaps && pixels) glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::~Texture() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// Taking the GL name and leaving 0 behind keeps the other destructor from deleting a texture that
// is now owned here.
Texture::Texture(Texture&& other) noexcept
    : texture_(std::exchange(other.texture_, 0)),
      size_(other.size_),
      name_(std::move(other.name_)),
      options_(other.options_),
      pixels_(std::move(other.pixels_)),
      channels_(other.channels_),
      placeholder_(other.placeholder_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    // Without this test, assigning a texture to itself would delete its GL texture and then keep
    // the dead name.
    if (this != &other) {
        if (texture_) glDeleteTextures(1, &texture_);
        texture_ = std::exchange(other.texture_, 0);
        size_ = other.size_;
        name_ = std::move(other.name_);
        options_ = other.options_;
        pixels_ = std::move(other.pixels_);
        channels_ = other.channels_;
        placeholder_ = other.placeholder_;
    }
    return *this;
}

void Texture::Update(Vector2Int position, const Image& image, bool rebuildMipmaps) {
    // Touching the far edge is allowed: in a texture 64 wide, a picture 8 wide fits at x 56 but
    // throws at 57. This check and the conversion come before any GL call, so either exception
    // leaves both the texture and the copy as they were.
    if (position.x < 0 || position.y < 0 || position.x + image.width > size_.x ||
        position.y + image.height > size_.y)
        throw std::out_of_range("Texture::Update: the rectangle is outside " + name_);
    std::optional<Image> converted = Converted(image, channels_);
    const Image& kept = converted ? *converted : image;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, image.width, image.height,
                    Coverage() ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, kept.pixels.data());
    // When the rebuild is skipped, the smaller levels show the old picture until RebuildMipmaps is
    // called.
    if (options_.mipmaps && rebuildMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    if (pixels_) {
        // Bytes in one source row. The copy's rows are size_.x wide, so each row is placed on its
        // own: at (2, 3) in an RGBA texture 64 wide, the first goes to byte (3 * 64 + 2) * 4 =
        // 776.
        const auto row = static_cast<std::ptrdiff_t>(image.width) * channels_;
        for (int y = 0; y < image.height; ++y)
            std::copy_n(kept.pixels.begin() + y * row, row,
                        pixels_->pixels.begin() +
                            (static_cast<std::ptrdiff_t>(position.y + y) * size_.x + position.x) * channels_);
    }
}

void Texture::RebuildMipmaps() {
    if (!options_.mipmaps) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glGenerateMipmap(GL_TEXTURE_2D);
}

Vector4 Texture::Texel(int x, int y) const {
    // Reads memory only and never fetches from the device, so the copy has to be requested through
    // keepPixels when the texture is made.
    if (!pixels_) throw std::logic_error("Texture::Texel: " + name_ + " keeps no copy of its pixels");
    return pixels_->Pixel(WrapCoordinate(x, size_.x, options_.wrap),
                          WrapCoordinate(y, size_.y, options_.wrap));
}

}  // namespace Engine

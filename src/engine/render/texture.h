#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/maths.h"
#include "engine/render/image.h"

namespace Engine {

class GraphicsDevice;

enum class TextureWrap : std::uint8_t { Clamp, Repeat, Mirror };
enum class TextureFilter : std::uint8_t { Nearest, Linear };

struct TextureOptions {
    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Linear;
    bool mipmaps = true;
    bool keepPixels = false;  // keeps a copy in memory for Texel
};

/// An RGBA8 texture on the device; one made from a coverage picture (one channel) keeps that one
/// channel and reads as white of that alpha.
class Texture {
public:
    /// A broken picture gives the placeholder (a magenta and white check), with an error naming `name`.
    static Texture FromPicture(GraphicsDevice& device, std::span<const std::uint8_t> bytes,
                               std::string_view name, const TextureOptions& options = {});
    /// SVG drawn at `size` pixels (see RasteriseSvg), so art stays sharp at any window size.
    static Texture FromSvg(GraphicsDevice& device, std::span<const std::uint8_t> bytes, std::string_view name,
                           Vector2Int size, const TextureOptions& options = {});
    static Texture FromImage(GraphicsDevice& device, const Image& image, std::string_view name,
                             const TextureOptions& options = {});
    /// Uninitialised pixels, as a render target's colour.
    static Texture Blank(GraphicsDevice& device, Vector2Int size, std::string_view name,
                         const TextureOptions& options);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;

    /// Replaces a rectangle of pixels (`image`'s size at `position`, from the top-left); the kept copy
    /// follows and mipmaps are rebuilt, unless the caller does that later for several updates. A
    /// coverage texture takes coverage pictures, any other RGB or RGBA ones.
    void Update(Vector2Int position, const Image& image, bool rebuildMipmaps = true);
    /// Makes the mipmaps again from the full-size pixels; nothing without mipmaps.
    void RebuildMipmaps();

    /// The texel at (x, y) from the top-left, as 0..1 channels, from the kept copy. Coordinates
    /// outside the texture, negative ones too, follow the wrap mode. Throws when no copy was kept.
    Vector4 Texel(int x, int y) const;

    Vector2Int Size() const { return size_; }
    const std::string& Name() const { return name_; }
    const TextureOptions& Options() const { return options_; }
    bool IsPlaceholder() const { return placeholder_; }
    unsigned GlName() const { return texture_; }

private:
    Texture() = default;
    void Allocate(const std::uint8_t* pixels);
    bool Coverage() const { return channels_ == 1; }

    unsigned texture_ = 0;
    Vector2Int size_{0, 0};
    std::string name_;
    TextureOptions options_;
    std::optional<Image> pixels_;
    int channels_ = 4;  // 4, or 1 for coverage
    bool placeholder_ = false;
};

}  // namespace Engine

#include "engine/graphics/texture_2d.h"

#include <cmath>
#include <regex>
#include <span>

#include "base/log.h"
#include "engine/graphics/graphics_context.h"
#include "engine/render/graphics_device.h"

namespace Engine {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The size an SVG file declares, from its width and height or else its view box.
std::optional<Vector2> SvgSize(const std::string& text) {
    static const std::regex root(R"(<svg\b[^>]*>)");
    std::smatch match;
    if (!std::regex_search(text, match, root)) return std::nullopt;
    std::string tag = match.str();
    auto attribute = [&](const char* name) -> std::optional<float> {
        std::regex pattern(std::string("\\b") + name + R"(\s*=\s*["']\s*([0-9.]+))");
        std::smatch found;
        if (!std::regex_search(tag, found, pattern)) return std::nullopt;
        return std::stof(found[1].str());
    };
    auto width = attribute("width");
    auto height = attribute("height");
    if (width && height && *width > 0 && *height > 0) return Vector2(*width, *height);
    static const std::regex viewBox(
        R"(viewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
    if (std::regex_search(tag, match, viewBox)) {
        Vector2 size(std::stof(match[1].str()), std::stof(match[2].str()));
        if (size.x > 0 && size.y > 0) return size;
    }
    return std::nullopt;
}

}  // namespace

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
    type.Field("wrapMode", &Texture2D::wrapMode)
        .Field("filterMode", &Texture2D::filterMode)
        .Field("mipmaps", &Texture2D::mipmaps);
}

Texture2D::Texture2D() = default;
Texture2D::~Texture2D() = default;

std::unique_ptr<Texture2D> Texture2D::FromBytes(std::string_view contentPath, std::string_view bytes) {
    auto texture = std::make_unique<Texture2D>();
    texture->Load(contentPath, bytes);
    return texture;
}

void Texture2D::Load(std::string_view contentPath, std::string_view bytes) {
    bytes_ = std::string(bytes);
    vector_ = contentPath.ends_with(".svg");
    AssetHooks::SetContentPath(*this, std::string(contentPath));
    if (vector_) {
        std::optional<Vector2> size = SvgSize(bytes_);
        if (!size)
            Log::Error("{}: the picture states no size (width and height, or a view box)", contentPath);
        size_ = size.value_or(Vector2(64, 64));
    } else {
        const Image& image = Pixels();
        size_ = Vector2(static_cast<float>(image.width), static_cast<float>(image.height));
    }
}

const Image& Texture2D::Pixels() {
    if (pixels_) return *pixels_;
    if (vector_) {
        Vector2Int size(std::max(1, static_cast<int>(std::lround(size_.x))),
                        std::max(1, static_cast<int>(std::lround(size_.y))));
        pixels_ = RasteriseSvg(Bytes(bytes_), ContentPath(), size);
    } else {
        pixels_ = DecodePicture(Bytes(bytes_), ContentPath());
    }
    if (!pixels_) pixels_ = Image::Filled({8, 8}, Vector4(1, 0, 1, 1));  // the error was logged
    return *pixels_;
}

Color Texture2D::GetPixel(int x, int y) {
    const Image& image = Pixels();
    if (image.width <= 0 || image.height <= 0) return Color{};
    auto wrap = [](int value, int size) { return ((value % size) + size) % size; };
    int column = wrap(x, image.width);
    int row = image.height - 1 - wrap(y, image.height);
    Vector4 pixel = image.Pixel(column, row);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

std::optional<AtlasPlacement> Texture2D::AtlasPlace() {
    if (bytes_.empty() || wrapMode != TextureWrap::Clamp || filterMode != TextureFilter::Linear || !mipmaps)
        return std::nullopt;
    GraphicsContext& context = GraphicsContext::Current();
    SpriteAtlas* atlas = context.Atlas();
    if (!atlas) return std::nullopt;
    if (placedGeneration_ == atlas->Generation()) return placed_;
    placedGeneration_ = atlas->Generation();
    placed_.reset();
    std::optional<Image> image;
    if (vector_) {
        Vector2Int pixels = VectorPixels(context);
        if (pixels.x > SpriteAtlas::LargestSide || pixels.y > SpriteAtlas::LargestSide) return std::nullopt;
        image = RasteriseSvg(Bytes(bytes_), ContentPath(), pixels);
    } else {
        image = DecodePicture(Bytes(bytes_), ContentPath());
    }
    // A picture that does not load keeps its own texture, which shows the placeholder.
    if (image) placed_ = atlas->Place(*image);
    return placed_;
}

Vector2Int Texture2D::VectorPixels(const GraphicsContext& context) const {
    float scale = context.artScale * context.textureScale;
    return {std::max(1, static_cast<int>(std::lround(size_.x * scale))),
            std::max(1, static_cast<int>(std::lround(size_.y * scale)))};
}

const Texture* Texture2D::GpuTexture() {
    GraphicsContext& context = GraphicsContext::Current();
    if (!context.device) return nullptr;
    if (texture_ && (!vector_ || artGeneration_ == context.artGeneration)) return texture_.get();
    TextureOptions options;
    options.wrap = wrapMode;
    options.filter = filterMode;
    options.mipmaps = mipmaps;
    if (vector_) {
        texture_ = std::make_unique<Texture>(
            Texture::FromSvg(*context.device, Bytes(bytes_), ContentPath(), VectorPixels(context), options));
        artGeneration_ = context.artGeneration;
    } else {
        texture_ = std::make_unique<Texture>(
            Texture::FromPicture(*context.device, Bytes(bytes_), ContentPath(), options));
    }
    return texture_.get();
}

}  // namespace Engine

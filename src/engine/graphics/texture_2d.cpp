/*
 * Keeps a picture's encoded bytes and makes up to three things from them on demand: pixels on the
 * CPU, a texture of its own on the device, and a place in the sprite atlas. Loading comes first,
 * since it settles whether the picture is SVG and what size it has; for SVG the size comes from a
 * light text scan of the root tag, not from drawing it. Each product has its own cache. The atlas
 * place holds for one generation of the atlas, and an SVG's texture for one art generation.
 */
#include "engine/graphics/texture_2d.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <span>

#include "base/log.h"
#include "engine/graphics/graphics_context.h"
#include "engine/render/graphics_device.h"

namespace Engine {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The cast matters: the <cctype> functions are undefined for negative values, which bytes outside
// ASCII have where char is signed.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsNumberCharacter(char c, bool signs) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || (signs && c == '-');
}

// Reads a run of digits and points (and minus signs when `signs`) at `at`; none when the run is
// empty. The value is what the run starts with, as a decimal number.
std::optional<float> ReadNumber(std::string_view text, std::size_t& at, bool signs) {
    // For `24.5px"` the run is `24.5` and `at` stops on the `p`, so a unit after the number is
    // ignored.
    std::size_t start = at;
    while (at < text.size() && IsNumberCharacter(text[at], signs)) ++at;
    if (at == start) return std::nullopt;
    // strtof needs a terminated string, which a view into the tag is not.
    std::string run(text.substr(start, at - start));
    char* end = nullptr;
    float value = std::strtof(run.c_str(), &end);
    // A run such as "." has characters but no number in it. `at` has moved past it all the same.
    if (end == run.c_str()) return std::nullopt;
    return value;
}

void SkipSpaces(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
}

// From just after an attribute's name: `= "` with any spaces between, then the value's spaces.
bool SkipToValue(std::string_view tag, std::size_t& at) {
    // `at` is moved even when this fails, so callers work on a copy and start again from the next
    // place the name is found.
    SkipSpaces(tag, at);
    if (at >= tag.size() || tag[at] != '=') return false;
    ++at;
    SkipSpaces(tag, at);
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return false;
    ++at;
    SkipSpaces(tag, at);
    return true;
}

// The first `name="number"` in the tag whose name starts a word.
std::optional<float> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t found = tag.find(name); found != std::string_view::npos;
         found = tag.find(name, found + 1)) {
        // Passes over a name that is the tail of a longer word, as `width` in `linewidth`. The
        // other end needs no such test, because SkipToValue accepts only spaces and then `=` after
        // the name.
        if (found > 0 && IsWordCharacter(tag[found - 1])) continue;
        std::size_t at = found + name.size();
        if (!SkipToValue(tag, at)) continue;
        // Signs are off, so a value of "-5" reads as no number and the search goes on.
        if (std::optional<float> value = ReadNumber(tag, at, false)) return value;
    }
    return std::nullopt;
}

// The width and height of the first `viewBox="x y width height"` in the tag (numbers apart by
// spaces or commas).
std::optional<Vector2> ViewBoxSize(std::string_view tag) {
    constexpr std::string_view name = "viewBox";
    for (std::size_t found = tag.find(name); found != std::string_view::npos;
         found = tag.find(name, found + 1)) {
        std::size_t at = found + name.size();
        if (!SkipToValue(tag, at)) continue;
        float numbers[4] = {};
        bool whole = true;
        for (int i = 0; i < 4 && whole; ++i) {
            if (i > 0) {
                // Numbers after the first must be set apart by at least one space or comma; `at`
                // not moving means there was none, and this view box is given up.
                std::size_t before = at;
                while (at < tag.size() && (IsSpace(tag[at]) || tag[at] == ',')) ++at;
                if (at == before) whole = false;
            }
            // Only the first two numbers, the corner, may be negative: "-12 -12 24 24" gives a
            // size of 24 by 24.
            std::optional<float> number = whole ? ReadNumber(tag, at, i < 2) : std::nullopt;
            if (!number) whole = false;
            numbers[i] = number.value_or(0.0f);
        }
        if (whole) return Vector2(numbers[2], numbers[3]);
    }
    return std::nullopt;
}

// The size an SVG file declares, from its width and height or else its view box, read from the
// root tag: the first `<svg` that ends a word, up to the next `>`.
std::optional<Vector2> SvgSize(std::string_view text) {
    std::size_t open = text.find("<svg");
    // The character after `<svg` sits at open + 4; a word character there means a longer tag name,
    // so the search moves on.
    while (open != std::string_view::npos && open + 4 < text.size() && IsWordCharacter(text[open + 4]))
        open = text.find("<svg", open + 1);
    if (open == std::string_view::npos) return std::nullopt;
    std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = text.substr(open, close + 1 - open);
    std::optional<float> width = Attribute(tag, "width");
    std::optional<float> height = Attribute(tag, "height");
    // Both must be present and above zero. A lone width, or a zero height, falls through to the
    // view box.
    if (width && height && *width > 0 && *height > 0) return Vector2(*width, *height);
    if (std::optional<Vector2> size = ViewBoxSize(tag); size && size->x > 0 && size->y > 0) return size;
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
    // The view may not outlive this call, while the texture and the atlas place are decoded later,
    // so the bytes are copied.
    bytes_ = std::string(bytes);
    vector_ = contentPath.ends_with(".svg");
    // Set before the size is worked out, because Pixels() passes ContentPath() to the decoder.
    AssetHooks::SetContentPath(*this, std::string(contentPath));
    if (vector_) {
        std::optional<Vector2> size = SvgSize(bytes_);
        if (!size)
            Log::Error("{}: the picture states no size (width and height, or a view box)", contentPath);
        size_ = size.value_or(Vector2(64, 64));
    } else {
        // Only decoding tells this kind of picture's size, so it happens at load and the pixels
        // stay cached. A broken picture takes the placeholder's size, 8 by 8.
        const Image& image = Pixels();
        size_ = Vector2(static_cast<float>(image.width), static_cast<float>(image.height));
    }
}

const Image& Texture2D::Pixels() {
    if (pixels_) return *pixels_;
    if (vector_) {
        // Rounded, but at least one pixel a side: a size of 0.3 would otherwise round to 0.
        Vector2Int size(std::max(1, static_cast<int>(std::lround(size_.x))),
                        std::max(1, static_cast<int>(std::lround(size_.y))));
        pixels_ = RasteriseSvg(Bytes(bytes_), ContentPath(), size);
    } else {
        pixels_ = DecodePicture(Bytes(bytes_), ContentPath());
    }
    // From here on pixels_ holds an image whatever happened, so a failed decode is not tried again
    // and the reference returned is valid.
    if (!pixels_) pixels_ = Image::Filled({8, 8}, Vector4(1, 0, 1, 1));  // the error was logged
    return *pixels_;
}

Color Texture2D::GetPixel(int x, int y) {
    const Image& image = Pixels();
    if (image.width <= 0 || image.height <= 0) return Color{};
    // The remainder in C++ takes the sign of the dividend, so one % is not enough. For value -1
    // and size 8: -1 % 8 is -1, plus 8 is 7, and 7 % 8 is 7, the last column.
    auto wrap = [](int value, int size) { return ((value % size) + size) % size; };
    int column = wrap(x, image.width);
    // Image rows run from the top and y from the bottom: in a picture 8 high, y = 0 reads row 7.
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
    // Noted before the attempt, so that a refusal is remembered as well: a picture too large or
    // broken is not decoded again until the atlas's generation changes.
    placedGeneration_ = atlas->Generation();
    placed_.reset();
    std::optional<Image> image;
    if (vector_) {
        Vector2Int pixels = VectorPixels(context);
        // Checked before rasterising, which spares drawing a large picture only to refuse it.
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
    // A 24 by 10 picture at a combined scale of 1.5 takes 36 by 15 pixels.
    return {std::max(1, static_cast<int>(std::lround(size_.x * scale))),
            std::max(1, static_cast<int>(std::lround(size_.y * scale)))};
}

const Texture* Texture2D::GpuTexture() {
    GraphicsContext& context = GraphicsContext::Current();
    if (!context.device) return nullptr;
    // A decoded picture's texture is kept once made, while an SVG's is redrawn when the art
    // generation moves on. The redraw destroys the old Texture, so the returned pointer should be
    // asked for again at each use and not stored.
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

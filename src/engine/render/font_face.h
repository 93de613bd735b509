#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/maths.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"

namespace Engine {

class GraphicsDevice;

/// One character's picture in the font's atlas. Distances are pixels at the font's size, y up.
struct Glyph {
    Vector2 offset{0.0f};  // from the pen on the baseline to the picture's bottom-left corner
    Vector2 size{0.0f};    // zero for characters with nothing to draw, such as spaces
    float advance = 0;
    Vector4 uv{0.0f};  // left, top, right, bottom
};

/// A TrueType font drawn at one pixel size into a glyph atlas that grows as characters are asked
/// for. Text of other sizes scales these pictures.
class FontFace {
public:
    /// Null, with an error naming the file, when it cannot be read.
    static std::unique_ptr<FontFace> Open(GraphicsDevice& device, const std::filesystem::path& file,
                                          int pixelSize);
    /// The game's typeface in one of its styles (Light, Regular, Medium, Bold), looked for in the
    /// system's font folders; null when it is not installed.
    static std::optional<std::filesystem::path> FindTypeface(std::string_view style = "Regular");
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int PixelSize() const { return pixelSize_; }
    float Ascent() const { return ascent_; }
    /// How far the lowest glyphs reach below the baseline, positive.
    float Descent() const { return descent_; }
    /// From one baseline to the next.
    float LineHeight() const { return lineHeight_; }

    const Glyph& GetGlyph(char32_t code);
    float Kerning(char32_t left, char32_t right) const;
    /// The atlas, with every glyph asked for so far.
    const Texture& GetTexture();

    /// The size of `text` at `size` pixels: the widest line by the lines' count, breaking only at
    /// line feeds.
    Vector2 Measure(std::string_view text, float size);

private:
    FontFace(GraphicsDevice& device, void* font, int pixelSize);

    GraphicsDevice& device_;
    void* font_;  // the TTF_Font
    int pixelSize_;
    float ascent_ = 0;
    float descent_ = 0;
    float lineHeight_ = 0;
    /// A glyph's coverage waiting to go into the atlas on the device, at its corner from the top-left.
    struct PendingGlyph {
        Vector2Int corner;
        Image pixels;
    };

    std::unordered_map<char32_t, Glyph> glyphs_;
    int side_;  // of the square atlas, in pixels
    ShelfPacker packer_;
    std::vector<PendingGlyph> pending_;
    std::optional<Texture> texture_;
    bool full_ = false;
};

/// UTF-8 into code points; a malformed sequence becomes U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

}  // namespace Engine

/*
 * Draws characters with SDL_ttf on first request, packs their coverage into a square atlas and
 * measures text from the same cached glyphs. GetGlyph does the drawing on the CPU and queues the
 * pixels; GetTexture later sends the queue to the device. A caller should therefore fetch the
 * glyphs it needs before the texture, or the new ones wait for the next GetTexture. Metrics are
 * kept at the opened pixel size, and Measure scales them.
 */
#include "engine/render/font_face.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/log.h"

namespace Engine {

namespace {

constexpr int atlasPadding = 2;

TTF_Font* Handle(void* font) { return static_cast<TTF_Font*>(font); }

int AtlasSide(int pixelSize) { return pixelSize <= 48 ? 1024 : 2048; }

}  // namespace

// After a malformed sequence only one byte is skipped and decoding resumes at the next, so one
// broken character can give several replacements: a lone E2 82 at the end of the text gives two.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    constexpr char32_t replacement = 0xFFFD;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // The lead byte and all its continuation bytes must fit in what is left, hence `<=`: a
        // lead wanting 2 more needs at least 3 bytes remaining.
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes. For E2 82 AC the code goes 0x2, 0x82, 0x20AC.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
        if (!valid || code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

std::unique_ptr<FontFace> FontFace::Open(GraphicsDevice& device, const std::filesystem::path& file,
                                         int pixelSize) {
    // SDL_ttf counts its initialisations, so each success here is paired with one TTF_Quit: below
    // if the font cannot be opened, otherwise in the destructor.
    if (TTF_Init() != 0) {
        Log::Error("{}: cannot start the font library ({})", file.string(), TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        Log::Error("{}: cannot read the font ({})", file.string(), TTF_GetError());
        TTF_Quit();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it. From here the object owns the
    // font handle and closes it.
    std::unique_ptr<FontFace> result(new FontFace(device, font, pixelSize));
    // The characters of ordinary text go in at once, so that most text never changes the atlas.
    for (char32_t code = 0x20; code < 0x7F; ++code) result->GetGlyph(code);
    return result;
}

std::optional<std::filesystem::path> FontFace::FindTypeface(std::string_view style) {
    // Folders are searched in the order they are added, the user's before the shared ones, and the
    // first match wins. A variable that is set but empty counts as unset.
    std::vector<std::filesystem::path> folders;
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home)
        folders.emplace_back(home);
    else if (const char* user = std::getenv("HOME"); user && *user)
        folders.push_back(std::filesystem::path(user) / ".local/share");
    const char* shared = std::getenv("XDG_DATA_DIRS");
    std::string_view list = shared && *shared ? shared : "/usr/local/share:/usr/share";
    while (!list.empty()) {
        std::size_t colon = list.find(':');
        // Empty entries are skipped, so "/a::/b" gives /a and /b.
        if (colon != 0) folders.emplace_back(list.substr(0, colon));
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    std::string name = "Quicksand-" + std::string(style) + ".ttf";
    for (const std::filesystem::path& folder : folders) {
        for (const char* place : {"fonts/truetype/quicksand", "fonts/quicksand", "fonts"}) {
            std::filesystem::path candidate = folder / place / name;
            // With an error code, a folder that cannot be examined counts as no match instead of
            // throwing.
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        }
    }
    return std::nullopt;
}

FontFace::FontFace(GraphicsDevice& device, void* font, int pixelSize)
    : device_(device),
      font_(font),
      pixelSize_(pixelSize),
      side_(AtlasSide(pixelSize)),
      packer_({AtlasSide(pixelSize), AtlasSide(pixelSize)}, atlasPadding) {
    ascent_ = static_cast<float>(TTF_FontAscent(Handle(font)));
    // SDL_ttf reports the descent as a negative number; the sign is turned to make it a distance.
    descent_ = static_cast<float>(-TTF_FontDescent(Handle(font)));
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(Handle(font)));
}

FontFace::~FontFace() {
    // The font must be closed before the library that made it shuts down.
    TTF_CloseFont(Handle(font_));
    TTF_Quit();
}

const Glyph& FontFace::GetGlyph(char32_t code) {
    auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;
    // The entry is stored before anything can fail, so a character that cannot be drawn is
    // remembered as an empty glyph and not tried again. References to unordered_map elements
    // survive later insertions, so glyphs already handed out stay valid.
    Glyph& glyph = glyphs_[code];
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(Handle(font_), code, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(Handle(font_), code, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // RGBA32 fixes the bytes in memory as red, green, blue, alpha on any platform, so alpha is at
    // offset 3. Rows are stepped by pitch, which can exceed four bytes times the width.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    auto alpha = [&](int x, int y) {
        return pixels[static_cast<std::ptrdiff_t>(y) * surface->pitch + x * 4 + 3];
    };
    // Only the inked part goes into the atlas.
    int left = surface->w;
    int right = -1;
    int top = surface->h;
    int bottom = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alpha(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= 0) {
        Vector2Int size{right - left + 1, bottom - top + 1};
        // When there is no room, the glyph keeps size zero, so text still advances past it.
        // `full_` limits the warning to one per font.
        std::optional<Vector2Int> corner = packer_.Place(size);
        if (corner) {
            Image& ink = pending_.emplace_back(PendingGlyph{*corner, Image{size.x, size.y, 1, {}}}).pixels;
            ink.pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) ink.pixels.push_back(alpha(left + x, top + y));
            // The surface's first column is the pen position or, for a glyph that reaches left
            // of it, its leftmost point; its first row is the ascent line.
            glyph.offset = {static_cast<float>(std::min(0, minX) + left),
                            ascent_ - static_cast<float>(bottom + 1)};
            glyph.size = Vector2(size);
            // Texture coordinates are fractions of the atlas: a corner at x 256 in a 1024 atlas
            // gives 0.25.
            auto side = static_cast<float>(side_);
            glyph.uv = Vector4(Vector2(*corner) / side, Vector2(*corner + size) / side);
        } else if (!full_) {
            full_ = true;
            Log::Warning("The glyph atlas of the {} pixel font is full; further characters are not drawn",
                         pixelSize_);
        }
    }
    SDL_FreeSurface(surface);
    return glyph;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Handle(font_), left, right));
}

const Texture& FontFace::GetTexture() {
    if (!texture_) {
        // The atlas starts zeroed, so the gaps between glyphs have no coverage.
        Image empty{side_, side_, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(side_) * side_)};
        texture_ = Texture::FromImage(device_, empty, "glyph atlas", {.mipmaps = true});
    }
    if (!pending_.empty()) {
        // Only the new glyphs go to the device; the mipmaps are made again once for all of them.
        for (const PendingGlyph& glyph : pending_) texture_->Update(glyph.corner, glyph.pixels, false);
        texture_->RebuildMipmaps();
        pending_.clear();
    }
    return *texture_;
}

Vector2 FontFace::Measure(std::string_view text, float size) {
    std::vector<char32_t> codes;
    DecodeUtf8(text, codes);
    float scale = size / static_cast<float>(pixelSize_);
    float widest = 0;
    float width = 0;
    int lines = 1;
    char32_t previous = 0;
    for (char32_t code : codes) {
        // The finished line competes for the widest, and clearing `previous` stops kerning across
        // the break.
        if (code == U'\n') {
            widest = std::max(widest, width);
            width = 0;
            previous = 0;
            ++lines;
            continue;
        }
        // Zero marks "no previous character", so a null character is passed over without width and
        // without breaking the pair around it.
        if (code == 0) continue;
        width += (GetGlyph(code).advance + (previous ? Kerning(previous, code) : 0.0f)) * scale;
        previous = code;
    }
    // The last line has no line feed to count it, so it is compared here.
    widest = std::max(widest, width);
    // The first line takes ascent plus descent and later ones a line height each, so empty text is
    // still one line tall. With ascent 38, descent 10, line height 50 and scale 0.5, two lines
    // give 49.
    return {widest, ((ascent_ + descent_) + static_cast<float>(lines - 1) * lineHeight_) * scale};
}

}  // namespace Engine

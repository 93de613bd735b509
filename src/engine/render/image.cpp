/*
 * Converts between encoded pictures and plain byte arrays of pixels, with SDL_image doing the
 * decoding and encoding. Both decoders wrap the input bytes in an SDL stream, load a surface and
 * pass it to FromSurface, which yields tightly packed RGBA. In the other direction EncodePng saves
 * through a custom SDL stream that appends to a vector, and WritePngFile puts those bytes on disk.
 * Failures come back as an empty optional, an empty vector or false.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "base/log.h"

namespace Engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The stream reads the caller's bytes in place, so they must outlive it.
SDL_RWops* ReadFrom(std::span<const std::uint8_t> bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Converts to RGBA byte order and copies row by row, because a surface may pad its rows: a 3-pixel
// row holds 12 bytes, while the pitch may be larger. The caller keeps ownership of `loaded`.
Image FromSurface(SDL_Surface* loaded) {
    SurfacePointer surface(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    Image image;
    image.width = surface->w;
    image.height = surface->h;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + y * row, source + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    row);
    return image;
}

// Writes into a growing byte vector.
Sint64 VectorSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// Writes only append, so the current position equals the size. Asking for the position works, and
// any real move is refused with -1.
Sint64 VectorSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    return whence == RW_SEEK_CUR && offset == 0 ? VectorSize(rw) : -1;
}
size_t VectorRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Returns the number of items, not bytes, as SDL expects from a write callback.
size_t VectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}
// Frees the stream alone; the vector belongs to EncodePng, which returns it.
int VectorClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

// Channels are clamped to 0..1 and rounded, so 0.5 becomes 127.5 and is stored as 128.
Image Image::Filled(Vector2Int size, Vector4 color) {
    Image image{size.x, size.y, 4, {}};
    const std::size_t count = static_cast<std::size_t>(size.x) * size.y;
    std::uint8_t rgba[4];
    for (int c = 0; c < 4; ++c)
        rgba[c] = static_cast<std::uint8_t>(std::lround(std::clamp(color[c], 0.0f, 1.0f) * 255.0f));
    // When all four bytes match, as for opaque white or transparent black, a single fill replaces
    // the copy per pixel.
    if (rgba[0] == rgba[1] && rgba[1] == rgba[2] && rgba[2] == rgba[3]) {
        image.pixels.assign(count * 4, rgba[0]);
        return image;
    }
    image.pixels.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) std::memcpy(image.pixels.data() + 4 * i, rgba, 4);
    return image;
}

// The coordinates must lie inside the image. At width 10 with 4 channels, pixel (3, 2) starts at
// byte (2 * 10 + 3) * 4 = 92.
Vector4 Image::Pixel(int x, int y) const {
    const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * width + x) * channels;
    Vector4 result(1.0f);
    if (channels == 1) {
        result.a = static_cast<float>(p[0]) / 255.0f;
        return result;
    }
    for (int c = 0; c < channels; ++c) result[c] = static_cast<float>(p[c]) / 255.0f;
    return result;
}

std::optional<Image> DecodePicture(std::span<const std::uint8_t> bytes, std::string_view name) {
    // The 1 makes IMG_Load_RW close the stream, also when loading fails.
    SurfacePointer surface(bytes.empty() ? nullptr : IMG_Load_RW(ReadFrom(bytes), 1));
    if (!surface) {
        Log::Error("{}: not a picture that can be read ({})", name,
                   bytes.empty() ? "no bytes" : IMG_GetError());
        return std::nullopt;
    }
    return FromSurface(surface.get());
}

std::optional<Image> RasteriseSvg(std::span<const std::uint8_t> bytes, std::string_view name,
                                  Vector2Int size) {
    SurfacePointer surface;
    if (!bytes.empty()) {
        SDL_RWops* rw = ReadFrom(bytes);
        // IMG_isSVG puts the stream back where it was, so the loader starts from the beginning.
        // Neither call closes the stream, hence the close below.
        if (IMG_isSVG(rw)) surface.reset(IMG_LoadSizedSVG_RW(rw, size.x, size.y));
        SDL_RWclose(rw);
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        Log::Error("{}: not an SVG picture that can be drawn", name);
        return std::nullopt;
    }
    return FromSurface(surface.get());
}

// An empty result means failure, which WritePngFile relies on.
std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> bytes;
    // The surface borrows the image's pixels instead of copying them, so the image has to outlive
    // it. The const_cast is there because SDL takes a non-const pointer.
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, image.channels * 8,
        image.width * image.channels, image.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    if (!surface) return bytes;
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = VectorSize;
    rw->seek = VectorSeek;
    rw->read = VectorRead;
    rw->write = VectorWrite;
    rw->close = VectorClose;
    rw->hidden.unknown.data1 = &bytes;
    // The 1 closes the stream through VectorClose. A failed save may have appended some bytes, so
    // they are dropped.
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) bytes.clear();
    return bytes;
}

bool WritePngFile(const Image& image, const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) {
        Log::Error("{}: cannot encode the picture as PNG ({})", path.string(), SDL_GetError());
        return false;
    }
    // The temporary file sits in the destination's folder because rename cannot cross file
    // systems. For `icon.png` the template becomes `./.icon.png.XXXXXX`.
    std::filesystem::path folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkstemp replaces the X characters in place, so `temporary` holds the real name afterwards.
    int file = mkstemp(temporary.data());
    // Logs before cleaning up, since close and unlink may change errno. `file` is captured by
    // reference, so setting it to -1 turns the cleanup off.
    auto fail = [&](std::string_view what) {
        Log::Error("{}: cannot write the picture: {} ({})", path.string(), what, std::strerror(errno));
        if (file >= 0) {
            close(file);
            unlink(temporary.c_str());
        }
        return false;
    };
    if (file < 0) return fail("no temporary file");
    std::size_t written = 0;
    // write may take fewer bytes than offered, so the loop goes on from where it stopped, and an
    // interrupted call is simply repeated.
    while (written < bytes.size()) {
        ssize_t n = write(file, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("write failed");
        written += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; a picture is an ordinary file.
    fchmod(file, 0644);
    // The data is flushed before the rename, so that a crash does not leave the final name on an
    // incomplete file.
    if (fsync(file) != 0) return fail("sync failed");
    if (close(file) != 0) {
        // The descriptor must not be closed a second time after a failed close, so the file is
        // removed here and not in `fail`.
        file = -1;
        unlink(temporary.c_str());
        return fail("close failed");
    }
    file = -1;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Keeps the error from rename for the log, since unlink may overwrite errno.
        int error = errno;
        unlink(temporary.c_str());
        errno = error;
        return fail("rename failed");
    }
    return true;
}

}  // namespace Engine

/*
 * Turns the bytes of an animated picture into RGBA frames through SDL_image, at the first call
 * that needs them. Decode() keeps its outcome in `frames_`, and Length() reads the last frame's
 * end from there. Frames are stored packed, with running end times instead of single delays, so a
 * player can search them by time.
 */
#include "engine/animation/video_clip.h"

#include <SDL_image.h>

#include <algorithm>

namespace Engine {
namespace {

// Bounds what a damaged or hostile file may make us hold once decoded.
constexpr std::size_t MaxDecodedBytes = std::size_t{256} << 20;
// Frames that claim to last (nearly) no time are shown as players commonly show them.
constexpr int ShortestDelayMs = 20;
constexpr int DelayForShortFramesMs = 100;

}  // namespace

std::unique_ptr<VideoClip> VideoClip::FromBytes(std::string bytes) {
    auto clip = std::make_unique<VideoClip>();
    clip->bytes = std::move(bytes);
    return clip;
}

const VideoClip::Frames& VideoClip::Decode() const {
    if (frames_) return *frames_;
    // Set before decoding starts, so a failure is remembered too and not tried again.
    frames_ = std::make_unique<Frames>();
    Frames& frames = *frames_;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it whether or not loading succeeds.
    IMG_Animation* animation = stream ? IMG_LoadAnimation_RW(stream, 1) : nullptr;
    if (!animation || animation->count <= 0) {
        frames.error =
            std::string("the video cannot be decoded: ") + (animation ? "it has no frames" : IMG_GetError());
        if (animation) IMG_FreeAnimation(animation);
        return frames;
    }
    std::size_t frameBytes =
        static_cast<std::size_t>(animation->w) * static_cast<std::size_t>(animation->h) * 4;
    // A 500 x 500 frame takes 1,000,000 bytes, so 268 frames fit the limit and 269 do not.
    if (frameBytes * static_cast<std::size_t>(animation->count) > MaxDecodedBytes) {
        frames.error = "the video is too large to decode";
        IMG_FreeAnimation(animation);
        return frames;
    }
    frames.width = animation->w;
    frames.height = animation->h;
    double end = 0;
    for (int i = 0; i < animation->count; ++i) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(animation->frames[i], SDL_PIXELFORMAT_RGBA32, 0);
        if (!rgba) {
            // Drops the frames converted so far: a clip has all its frames or an error.
            frames = Frames{};
            frames.error = std::string("the video cannot be decoded: ") + SDL_GetError();
            break;
        }
        std::vector<std::uint8_t> pixels(frameBytes);
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
        const std::size_t row = static_cast<std::size_t>(animation->w) * 4;
        // Row by row, since a surface's pitch may be wider than its pixels.
        for (int y = 0; y < animation->h; ++y)
            std::copy_n(source + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row,
                        pixels.data() + static_cast<std::size_t>(y) * row);
        SDL_FreeSurface(rgba);
        frames.pixels.push_back(std::move(pixels));
        int delay = animation->delays[i];
        // Delays of 50, 10 and 40 ms give ends of 0.05, 0.15 and 0.19 s, as the 10 counts as 100.
        end += (delay < ShortestDelayMs ? DelayForShortFramesMs : delay) / 1000.0;
        frames.ends.push_back(end);
    }
    IMG_FreeAnimation(animation);
    return frames;
}

double VideoClip::Length() const {
    const Frames& frames = Decode();
    return frames.ends.empty() ? 0.0 : frames.ends.back();
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {

/// A moving picture (an animated GIF) kept as its file's bytes and decoded on first use.
class VideoClip : public Asset {
public:
    static std::unique_ptr<VideoClip> FromBytes(std::string bytes);

    /// The decoded frames: rows from the top, 4 bytes (RGBA) a pixel.
    struct Frames {
        int width = 0;
        int height = 0;
        std::vector<std::vector<std::uint8_t>> pixels;
        std::vector<double> ends;  // seconds from the start at which each frame gives way
        std::string error;         // why nothing could be decoded; empty when frames were
    };
    const Frames& Decode() const;
    /// Seconds the frames last together; 0 for a clip that does not decode.
    double Length() const;

    std::string bytes;

private:
    mutable std::unique_ptr<Frames> frames_;
};

}  // namespace Engine

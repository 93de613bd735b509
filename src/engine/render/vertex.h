#pragma once

#include <cstdint>

#include "base/maths.h"

namespace Engine {

/// One corner of a quad in the draw queue's stream. Four make a quad, in the order bottom-left,
/// bottom-right, top-right, top-left.
struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    std::uint32_t color;  // RGBA8, red in the lowest byte; see PackColor
};

/// A 0..1 colour as RGBA8 with red in the lowest byte, the layout the shaders read.
std::uint32_t PackColor(Vector4 color);

}  // namespace Engine

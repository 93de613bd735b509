#pragma once

#include <array>
#include <vector>

#include "base/color.h"
#include "base/maths.h"
#include "engine/render/vertex.h"

namespace Engine {

/// The quads of one graphic in its local units, before they go into the draw queue. A triangle is
/// a quad whose last two corners coincide.
struct UiMesh {
    std::vector<QuadVertex> vertices;

    void Clear() { vertices.clear(); }
    /// `uv` is left, top, right, bottom, as the atlas regions give it.
    void AddRect(Vector2 min, Vector2 max, Vector4 uv, Color color);
    /// Corners anticlockwise from the bottom left, each with its texture coordinate.
    void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color);
};

}  // namespace Engine

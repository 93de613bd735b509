/*
 * Appends quads to a vertex list, four vertices each at z 0 with one packed colour. Rectangles go
 * through the same quad path, bottom corners taking v from uv.w.
 */
#include "engine/ui/graphics/ui_mesh.h"

namespace Engine {

void UiMesh::AddRect(Vector2 min, Vector2 max, Vector4 uv, Color color) {
    AddQuad({min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)},
            {Vector2(uv.x, uv.w), Vector2(uv.z, uv.w), Vector2(uv.z, uv.y), Vector2(uv.x, uv.y)}, color);
}

void UiMesh::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color) {
    std::uint32_t packed = PackColor({color.r, color.g, color.b, color.a});
    for (std::size_t i = 0; i < 4; ++i) vertices.push_back({Vector3(corners[i], 0), uvs[i], packed});
}

}  // namespace Engine

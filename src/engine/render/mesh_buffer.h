#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/bounds.h"
#include "base/maths.h"

namespace Engine {

class GraphicsDevice;

/// A mesh's channels as the caller builds them. Every channel but positions may be empty (normals
/// then face +z, colours are white, coordinates zero); a filled one has one entry per position.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> colors;
    std::vector<Vector2> uv0;
    std::vector<Vector2> uv1;
    std::vector<std::uint32_t> indices;  // triangles
};

/// Triangles on the device, meant to be replaced often.
class MeshBuffer {
public:
    explicit MeshBuffer(GraphicsDevice& device);
    ~MeshBuffer();
    MeshBuffer(const MeshBuffer&) = delete;
    MeshBuffer& operator=(const MeshBuffer&) = delete;

    /// Replaces the contents and recomputes the bounds. Indices are stored in 16 bits while the
    /// vertices allow it. Throws std::invalid_argument, keeping the old contents, when a channel's
    /// length differs from the positions', the index count is not a multiple of three or an index
    /// is out of range.
    void Update(const MeshData& data);
    /// The same over lists that the caller keeps, so that an update copies nothing on the way.
    struct Channels {
        std::span<const Vector3> positions;
        std::span<const Vector3> normals;
        std::span<const Vector4> colors;
        std::span<const Vector2> uv0;
        std::span<const Vector2> uv1;
        std::span<const std::uint32_t> indices;
    };
    void Update(const Channels& data);

    const Bounds& GetBounds() const { return bounds_; }
    int VertexCount() const { return vertexCount_; }
    int IndexCount() const { return indexCount_; }
    bool HasWideIndices() const { return wideIndices_; }
    unsigned VertexArray() const { return vertexArray_; }

private:
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int vertexCount_ = 0;
    int indexCount_ = 0;
    bool wideIndices_ = false;
    Bounds bounds_;
    std::vector<std::uint8_t> staging_;  // kept so that updates of a similar size do not allocate
};

}  // namespace Engine

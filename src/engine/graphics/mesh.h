#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/bounds.h"
#include "base/color.h"
#include "base/maths.h"
#include "engine/content/asset.h"

namespace Engine {

class MeshBuffer;
class Mesh;

/// A mesh to merge into another, placed by its matrix.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4 transform{1};
};

/// How one vertex follows the bones of a skinned renderer: up to four of them, by their index in
/// its `bones`, with weights that add up to 1.
struct BoneWeight {
    static void Describe(TypeBuilder<BoneWeight>& type);
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;
    float weight0 = 0;
    float weight1 = 0;
    float weight2 = 0;
    float weight3 = 0;
};

/// Where a bone stood in the mesh's space when the mesh was shaped around it: the vertices follow
/// the bone's moves away from this placement.
struct BindPose {
    static void Describe(TypeBuilder<BindPose>& type);
    /// From the mesh's space into the bone's space at rest.
    Matrix4 Inverse() const;

    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
};

/// Triangles with positions, normals, colours and two sets of texture coordinates. Code that
/// builds geometry every frame writes the lists and calls `MarkChanged`; the device copy follows.
class Mesh : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);
    Mesh();
    ~Mesh() override;

    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }
    /// The lists changed: the next draw uploads them again.
    void MarkChanged() { ++version_; }
    void Clear();
    /// Rebuilds this mesh from the instances, one after another, their positions and normals placed
    /// by their matrices. A list that only some of them have (colours, texture coordinates) is given
    /// defaults for the others, so that every list keeps one entry per vertex.
    void CombineMeshes(std::span<const CombineInstance> instances);
    /// The device's copy, brought up to date; null when nothing can draw or the data is inconsistent.
    const MeshBuffer* Buffer();

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    /// One per vertex when the mesh is skinned; none for a rigid mesh.
    std::vector<BoneWeight> boneWeights;
    /// One per bone of the skinned renderers that draw it.
    std::vector<BindPose> bindposes;

private:
    Bounds bounds_;
    std::uint64_t version_ = 1;
    std::uint64_t uploaded_ = 0;
    std::unique_ptr<MeshBuffer> buffer_;
    // What an upload converts (colours to vectors, indices to unsigned), kept so that a mesh that
    // changes every frame uploads without allocating.
    std::vector<Vector4> uploadColors_;
    std::vector<std::uint32_t> uploadIndices_;
};

}  // namespace Engine

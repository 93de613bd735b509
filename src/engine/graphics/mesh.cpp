/*
 * Keeps a mesh as plain lists on the CPU and copies them to the device when something wants to
 * draw it. Changes are tracked by number: MarkChanged raises the version, and Buffer uploads again
 * when that differs from the version it last sent. Bounds stand apart from this and change only in
 * RecalculateBounds, so code that moves vertices itself has to call both.
 */
#include "engine/graphics/mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "base/log.h"
#include "engine/graphics/graphics_context.h"
#include "engine/render/mesh_buffer.h"

namespace Engine {

void BoneWeight::Describe(TypeBuilder<BoneWeight>& type) {
    type.Field("boneIndex0", &BoneWeight::boneIndex0)
        .Field("boneIndex1", &BoneWeight::boneIndex1)
        .Field("boneIndex2", &BoneWeight::boneIndex2)
        .Field("boneIndex3", &BoneWeight::boneIndex3)
        .Field("weight0", &BoneWeight::weight0)
        .Field("weight1", &BoneWeight::weight1)
        .Field("weight2", &BoneWeight::weight2)
        .Field("weight3", &BoneWeight::weight3);
}

void BindPose::Describe(TypeBuilder<BindPose>& type) {
    type.Field("position", &BindPose::position)
        .Field("rotation", &BindPose::rotation)
        .Field("scale", &BindPose::scale);
}

// Scale applies first, then rotation, then translation, and the inverse undoes them in the
// opposite order. With position (2, 0, 0), no rotation and scale 2, the bone's point (1, 0, 0)
// lies at (4, 0, 0) in the mesh, and the result takes it back to (1, 0, 0). No component of the
// scale may be zero, as such a matrix has no inverse.
Matrix4 BindPose::Inverse() const {
    Matrix4 placement =
        glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation) * glm::scale(Matrix4(1), scale);
    return glm::inverse(placement);
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Field("vertices", &Mesh::vertices)
        .Field("triangles", &Mesh::triangles)
        .Field("normals", &Mesh::normals)
        .Field("colors", &Mesh::colors)
        .Field("uv", &Mesh::uv)
        .Field("uv2", &Mesh::uv2)
        .Field("boneWeights", &Mesh::boneWeights)
        .Field("bindposes", &Mesh::bindposes);
}

// Defined here because the header only declares MeshBuffer, and the unique_ptr needs the complete
// type to destroy it.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex rather than zero, so that the origin is not pulled in: x values of
    // 3 and 5 give 3 to 5, not 0 to 5.
    Vector3 low = vertices.front();
    Vector3 high = vertices.front();
    for (const Vector3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds_ = Bounds::FromMinMax(low, high);
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    uv2.clear();
    boneWeights.clear();
    bindposes.clear();
    MarkChanged();
}

void Mesh::CombineMeshes(std::span<const CombineInstance> instances) {
    // One part with a list is enough for the result to have it; a list that no part has stays
    // empty. Each instance must name a mesh.
    bool anyNormals = false, anyColors = false, anyUv = false, anyUv2 = false;
    for (const CombineInstance& instance : instances) {
        anyNormals = anyNormals || !instance.mesh->normals.empty();
        anyColors = anyColors || !instance.mesh->colors.empty();
        anyUv = anyUv || !instance.mesh->uv.empty();
        anyUv2 = anyUv2 || !instance.mesh->uv2.empty();
    }
    // Filled first: an instance may be this mesh itself.
    std::vector<Vector3> newVertices, newNormals;
    std::vector<int> newTriangles;
    std::vector<Color> newColors;
    std::vector<Vector2> newUv, newUv2;
    for (const CombineInstance& instance : instances) {
        const Mesh& part = *instance.mesh;
        // Indices count from a part's own first vertex, so they are shifted by what is already
        // merged: after a part of 4 vertices, index 2 of the next becomes 6.
        const int first = static_cast<int>(newVertices.size());
        const std::size_t count = part.vertices.size();
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale:
        // scaling x by 2 turns (1, 1, 0) into (0.5, 1, 0) before it is normalized.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.transform)));
        for (std::size_t i = 0; i < count; ++i) {
            newVertices.emplace_back(instance.transform * Vector4(part.vertices[i], 1));
            if (anyNormals)
                newNormals.push_back(i < part.normals.size() ? glm::normalize(normalMatrix * part.normals[i])
                                                             : Vector3(0, 0, 0));
            if (anyColors) newColors.push_back(i < part.colors.size() ? part.colors[i] : Color::White);
            if (anyUv) newUv.push_back(i < part.uv.size() ? part.uv[i] : Vector2(0, 0));
            if (anyUv2) newUv2.push_back(i < part.uv2.size() ? part.uv2[i] : Vector2(0, 0));
        }
        for (int index : part.triangles) newTriangles.push_back(first + index);
    }
    vertices = std::move(newVertices);
    normals = std::move(newNormals);
    triangles = std::move(newTriangles);
    colors = std::move(newColors);
    uv = std::move(newUv);
    uv2 = std::move(newUv2);
    boneWeights.clear();  // what is merged stays where it was put
    bindposes.clear();
    RecalculateBounds();
    MarkChanged();
}

const MeshBuffer* Mesh::Buffer() {
    GraphicsContext& context = GraphicsContext::Current();
    if (!context.device) return nullptr;
    if (!buffer_) buffer_ = std::make_unique<MeshBuffer>(*context.device);
    // The version starts at 1 and the uploaded one at 0, so a new mesh uploads on its first call.
    if (uploaded_ == version_) return buffer_.get();
    MeshBuffer::Channels data;
    data.positions = vertices;
    // An optional list goes up only with exactly one entry per vertex; 3 normals for 4 vertices
    // are left out.
    if (normals.size() == vertices.size()) data.normals = normals;
    uploadColors_.clear();
    if (colors.size() == vertices.size()) {
        for (const Color& color : colors) uploadColors_.emplace_back(color.r, color.g, color.b, color.a);
        data.colors = uploadColors_;
    }
    if (uv.size() == vertices.size()) data.uv0 = uv;
    if (uv2.size() == vertices.size()) data.uv1 = uv2;
    uploadIndices_.clear();
    // A negative index would wrap to a huge one when made unsigned (-1 to 4294967295), so it
    // becomes 0.
    for (int index : triangles) uploadIndices_.push_back(static_cast<std::uint32_t>(index < 0 ? 0 : index));
    data.indices = uploadIndices_;
    try {
        buffer_->Update(data);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", name, error.what());
    }
    // Set after a failed upload too, so bad data is logged once per change rather than at every
    // draw.
    uploaded_ = version_;
    return buffer_.get();
}

}  // namespace Engine

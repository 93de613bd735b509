/*
 * Poses a mesh on the processor and queues it as an ordinary one. Draw and GetBounds both go
 * through Skinned(), which does the work on its first call in a frame and hands back the same mesh
 * for the rest of it. The posed vertices are in the renderer's space, so both callers apply its
 * local-to-world matrix.
 */
#include "engine/graphics/skinned_mesh_renderer.h"

#include "engine/render/mesh_buffer.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("depthTest", &SkinnedMeshRenderer::depthTest);
}

Bounds SkinnedMeshRenderer::GetBounds() {
    return WorldBounds(Skinned().GetBounds(), GetTransform().LocalToWorldMatrix());
}

void SkinnedMeshRenderer::Draw(DrawContext& context) {
    const MeshBuffer* buffer = Skinned().Buffer();
    if (!buffer || buffer->IndexCount() == 0) return;
    DrawState state = BaseState(context);
    state.block = Block();
    state.depthTest = depthTest;
    context.queue.AddMesh(state, *buffer, GetTransform().LocalToWorldMatrix());
}

Mesh& SkinnedMeshRenderer::Skinned() {
    const std::uint64_t frame = Time::FrameCount();
    if (frame == skinnedFrame_) return skinned_;
    // Recorded before the work, so a missing source mesh also counts as settled for this frame.
    // Bones moved after this point show from the next frame.
    skinnedFrame_ = frame;
    const Mesh* source = sharedMesh.Get();
    if (!source) {
        if (!skinned_.vertices.empty()) skinned_.Clear();
        return skinned_;
    }
    // Everything is copied afresh from the source, so poses do not pile up from frame to frame,
    // and a vertex skipped below keeps its rest position.
    skinned_.triangles = source->triangles;
    skinned_.colors = source->colors;
    skinned_.uv = source->uv;
    skinned_.uv2 = source->uv2;
    skinned_.vertices = source->vertices;
    skinned_.normals = source->normals;

    // Each bone's move from its bind pose, seen from this renderer: mesh space to the bone at rest,
    // then out through where the bone is now.
    const Matrix4 toRenderer = GetTransform().WorldToLocalMatrix();
    boneMatrices_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Transform* bone = bones[i].Get();
        // An empty bone slot or one without a bind pose gets the identity, which still takes its
        // share of the weight and holds the vertex towards its rest position. An index outside the
        // bone list is different: it yields null below and its share is left out.
        boneMatrices_[i] = bone && i < source->bindposes.size()
                               ? toRenderer * bone->LocalToWorldMatrix() * source->bindposes[i].Inverse()
                               : Matrix4(1);
    }
    auto boneMatrix = [&](int index) -> const Matrix4* {
        return index >= 0 && static_cast<std::size_t>(index) < boneMatrices_.size()
                   ? &boneMatrices_[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    // Weights are matched to vertices by index, so a mesh whose counts differ is drawn in its rest
    // shape.
    if (source->boneWeights.size() == source->vertices.size()) {
        const bool withNormals = source->normals.size() == source->vertices.size();
        for (std::size_t v = 0; v < source->vertices.size(); ++v) {
            const BoneWeight& weight = source->boneWeights[v];
            const std::pair<int, float> parts[] = {{weight.boneIndex0, weight.weight0},
                                                   {weight.boneIndex1, weight.weight1},
                                                   {weight.boneIndex2, weight.weight2},
                                                   {weight.boneIndex3, weight.weight3}};
            Matrix4 blend(0);
            float total = 0;
            for (const auto& [index, share] : parts) {
                const Matrix4* matrix = boneMatrix(index);
                if (!matrix || share == 0) continue;
                blend += *matrix * share;
                total += share;
            }
            if (total <= 0) continue;  // no bone holds it
            // Makes the shares used add up to one. With weights 0.5 and 0.25 left after an index
            // is skipped, total is 0.75 and the bones count for two thirds and one third; without
            // this the vertex would shrink towards the origin.
            blend /= total;
            skinned_.vertices[v] = Vector3(blend * Vector4(source->vertices[v], 1));
            if (withNormals) {
                // The 3x3 part leaves out translation, which must not affect a direction. The
                // result is scaled back to unit length, and one too short to divide by leaves the
                // source normal.
                Vector3 turned = glm::mat3(blend) * source->normals[v];
                float length = glm::length(turned);
                if (length > 1e-6f) skinned_.normals[v] = turned / length;
            }
        }
    }
    skinned_.RecalculateBounds();
    skinned_.MarkChanged();
    return skinned_;
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace Engine {

class Transform;

/// Draws a mesh whose vertices follow bones: each vertex moves by the weighted sum of its bones'
/// moves away from their bind poses. The shape is worked out once a frame on the processor, in
/// the renderer's own space, and drawn like any mesh. A vertex whose bone is missing stays put.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    Bounds GetBounds() override;
    void Draw(DrawContext& context) override;

    Ref<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    bool depthTest = false;

private:
    /// The mesh as the bones hold it in this frame.
    Mesh& Skinned();

    Mesh skinned_;
    std::uint64_t skinnedFrame_ = UINT64_MAX;  // none yet
    std::vector<Matrix4> boneMatrices_;        // kept, so that a steady frame does not allocate for them
};

}  // namespace Engine

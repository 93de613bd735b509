/*
 * Finds the mesh through the filter on the same object and queues it for the camera being drawn. A
 * shared mesh takes precedence over the filter's own one.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/mesh.h"
#include "engine/render/mesh_buffer.h"
#include "engine/scene/transform.h"

namespace Engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Field("sharedMesh", &MeshFilter::sharedMesh);
}

Mesh& MeshFilter::GetMesh() {
    if (Mesh* shared = sharedMesh.Get()) return *shared;
    if (!ownMesh_) ownMesh_ = std::make_unique<Mesh>();
    return *ownMesh_;
}

Mesh& MeshFilter::InstanceMesh() {
    if (Mesh* shared = sharedMesh.Get()) {
        // The own copy is drawn only once sharedMesh is cleared, since GetMesh looks there first.
        // Later calls return this same copy until a shared mesh is set again.
        ownMesh_ = shared->Clone<Mesh>();
        sharedMesh = nullptr;
    }
    return GetMesh();
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("depthTest", &MeshRenderer::depthTest);
}

Bounds MeshRenderer::GetBounds() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) return Renderer::GetBounds();
    return WorldBounds(filter->GetMesh().GetBounds(), GetTransform().LocalToWorldMatrix());
}

void MeshRenderer::Draw(DrawContext& context) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    // Culling uses the buffer's bounds, so the mesh is brought up to date even when it then proves
    // to be out of view.
    const MeshBuffer* buffer = filter->GetMesh().Buffer();
    if (!buffer || buffer->IndexCount() == 0) return;
    const Matrix4& matrix = GetTransform().LocalToWorldMatrix();
    if (!context.Sees(WorldBounds(buffer->GetBounds(), matrix))) return;
    DrawState state = BaseState(context);
    state.block = Block();
    state.depthTest = depthTest;
    context.queue.AddMesh(state, *buffer, matrix);
}

}  // namespace Engine

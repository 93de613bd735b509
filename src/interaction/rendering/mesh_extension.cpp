/*
 * Resolves the sibling filter's mesh on demand and keeps it, and applies sorting settings to the
 * sibling mesh renderer at creation.
 */
#include "interaction/rendering/mesh_extension.h"

namespace Ostrello {

void MeshExtension::Describe(Engine::TypeBuilder<MeshExtension>& type) {
    type.Field("useSharedMesh", &MeshExtension::useSharedMesh);
    type.Field("markDynamic", &MeshExtension::markDynamic);
    type.Field("alterSortingOrder", &MeshExtension::alterSortingOrder);
    type.Field("layer", &MeshExtension::layer);
    type.Field("orderInLayer", &MeshExtension::orderInLayer);
}

Engine::Mesh* MeshExtension::TargetMesh() {
    if (mesh) return mesh.Get();
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (!filter) return nullptr;
    // The choice is made once: while the kept mesh exists, a later change to `useSharedMesh` or to
    // the filter has no effect on it.
    mesh = useSharedMesh ? &filter->GetMesh() : &filter->InstanceMesh();
    return mesh.Get();
}

void MeshExtension::OnCreated() {
    meshRenderer = GetComponent<Engine::MeshRenderer>();
    // Called only to fill `mesh`, so the returned pointer is not used.
    if (markDynamic) TargetMesh();
    if (alterSortingOrder && meshRenderer) {
        layer.Set(*meshRenderer);
        meshRenderer->sortingOrder = orderInLayer;
    }
}

}  // namespace Ostrello

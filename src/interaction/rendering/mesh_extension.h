#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"
#include "foundation/gameplay/sorting_set_layer.h"

namespace Ostrello {

/// Mesh and sorting settings of the sibling mesh renderer, applied at creation.
class MeshExtension : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MeshExtension>& type);

    /// `mesh` when set; else the filter's shared mesh (`useSharedMesh`) or its own copy, kept.
    Engine::Mesh* TargetMesh();

    bool useSharedMesh = false;
    /// The device keeps every mesh in buffers made for frequent updates, so marking one as
    /// frequently updated asks for nothing more than the mesh being resolved.
    bool markDynamic = false;
    bool alterSortingOrder = false;
    SortingSetLayer layer;
    int orderInLayer = 0;

protected:
    void OnCreated() override;

    Engine::Ref<Engine::Mesh> mesh;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
};

}  // namespace Ostrello

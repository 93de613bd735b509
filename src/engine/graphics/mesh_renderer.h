#pragma once

#include "engine/graphics/renderer.h"

namespace Engine {

class Mesh;

/// Holds the mesh that the object's mesh renderer draws.
class MeshFilter : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);
    /// The mesh, made empty and owned by this filter when none was given.
    Mesh& GetMesh();
    /// This filter's own copy of its mesh, made from the shared one on first use and drawn from
    /// then on, so that changing it leaves other users of the shared mesh alone.
    Mesh& InstanceMesh();

    Ref<Mesh> sharedMesh;

private:
    std::unique_ptr<Mesh> ownMesh_;
};

/// Draws its object's mesh filter's mesh with its material.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Bounds GetBounds() override;
    void Draw(DrawContext& context) override;

    bool depthTest = false;  // scenes of flat shapes sort by layer and order instead
};

}  // namespace Engine

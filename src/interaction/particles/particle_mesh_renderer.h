#pragma once

#include <span>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "interaction/particles/dynamic_particle_system.h"

namespace Ostrello {

/// A dynamic particle system that draws one mesh per particle instead of the system's own quads.
class ParticleMeshRenderer : public DynamicParticleSystem {
public:
    /// A particle's handle with the mesh it is drawn as.
    class MeshParticle : public DynamicParticle {
    public:
        void Initialize(int slot, Engine::Mesh* particleMesh) {
            index = slot;
            mesh = particleMesh;
        }
        Engine::Ref<Engine::Mesh> mesh;
    };

    static void Describe(Engine::TypeBuilder<ParticleMeshRenderer>& type);

    using DynamicParticleSystem::Emit;
    /// One particle drawn as `mesh`; nothing once every handle is in use.
    void Emit(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Mesh* mesh);
    /// One particle per element; throws `std::invalid_argument` before emitting anything when the
    /// lengths differ.
    void Emit(std::span<const Engine::Vector3> positions, std::span<const Engine::Quaternion> rotations,
              std::span<Engine::Mesh* const> meshes);

    int layer = 0;
    Engine::Ref<Engine::Material> material;

protected:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace Ostrello

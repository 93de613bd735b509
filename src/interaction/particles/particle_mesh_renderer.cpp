/*
 * Draws the particles of a dynamic system as meshes and leaves the simulation to the system.
 * OnCreated swaps the plain handles for ones that carry a mesh, and Emit fills the handle of the
 * next free slot. Each frame runs the base pass before drawing, so that particles and handles
 * match by slot.
 */
#include "interaction/particles/particle_mesh_renderer.h"

#include <stdexcept>

#include "base/log.h"
#include "base/rotation.h"
#include "engine/graphics/render_system.h"
#include "engine/particles/particle_system_renderer.h"

namespace Ostrello {

void ParticleMeshRenderer::Describe(Engine::TypeBuilder<ParticleMeshRenderer>&) {}

void ParticleMeshRenderer::OnCreated() {
    DynamicParticleSystem::OnCreated();
    if (!system) return;
    if (auto* renderer = GetComponent<Engine::ParticleSystemRenderer>()) {
        material = renderer->SharedMaterial();
        renderer->SetEnabled(false);  // its particles are drawn only as meshes
    }
    layer = GetSceneObject().layer;
    keepLastHandle = true;
    // Emit and OnFrame cast each handle to MeshParticle without a check, so all of them must be
    // replaced before the first use.
    for (auto& handle : dynamicParticles) handle = std::make_shared<MeshParticle>();
}

void ParticleMeshRenderer::Emit(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Mesh* mesh) {
    if (!system || particleCount >= Capacity()) return;
    emission.position = position;
    emission.rotation = Engine::Rotation::EulerAngles(rotation);
    static_cast<MeshParticle&>(*dynamicParticles[static_cast<std::size_t>(particleCount)])
        .Initialize(particleCount, mesh);
    system->Emit(emission, 1);
    // Keeps the count equal to the system's, or the next pass would warn of particles added from
    // outside.
    ++particleCount;
}

void ParticleMeshRenderer::Emit(std::span<const Engine::Vector3> positions,
                                std::span<const Engine::Quaternion> rotations,
                                std::span<Engine::Mesh* const> meshes) {
    if (positions.size() != rotations.size() || positions.size() != meshes.size())
        throw std::invalid_argument("Positions, rotations, and meshes lengths need to be equal");
    // Elements past the capacity are dropped: with room for 2, the first 2 of 5 are emitted.
    for (std::size_t i = 0; i < positions.size(); ++i) Emit(positions[i], rotations[i], meshes[i]);
}

void ParticleMeshRenderer::OnFrame() {
    // The pass leaves the last culled particle and its handle in slot 0, since Cull swaps them
    // with themselves there, so both can still be drawn.
    if (!Pass()) return;
    // A last particle culled in this pass is drawn once more.
    const int drawn = particleCount + (lastCulled && particleCount == 0 ? 1 : 0);
    Engine::RenderSystem& drawing = Engine::RenderSystem::Current();
    Engine::Material* look = material.Get();
    for (int i = 0; i < drawn; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        auto& handle = static_cast<MeshParticle&>(*dynamicParticles[slot]);
        Engine::Mesh* mesh = handle.mesh.Get();
        if (!mesh) continue;  // a particle without a mesh has nothing to draw
        const Engine::Particle& particle = particles[slot];
        Engine::Matrix4 place = glm::mat4_cast(Engine::Rotation::Euler(particle.rotation));
        // Scaling the rotation's columns applies the size along the mesh's own axes before it is
        // turned; a size of (2, 1, 1) doubles the mesh along its own x.
        place[0] *= particle.startSize.x;
        place[1] *= particle.startSize.y;
        place[2] *= particle.startSize.z;
        place[3] = Engine::Vector4(particle.position, 1);
        drawing.DrawMesh(*mesh, place, look, layer);
    }
}

}  // namespace Ostrello

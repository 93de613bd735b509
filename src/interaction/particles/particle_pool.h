#pragma once

#include <vector>

#include "base/color.h"
#include "engine/particles/particle.h"
#include "interaction/particles/global_particle_system.h"

namespace Ostrello {

/// A shared system that never plays and serves as a ring buffer of still particles, each placed
/// at a point and turned to face a normal (marks, splats); the oldest is overwritten when full.
class ParticlePool : public GlobalParticleSystem {
public:
    static void Describe(Engine::TypeBuilder<ParticlePool>& type);

    /// Writes one particle into the next slot and returns that slot; with `setParticles` the
    /// system shows the pool at once.
    int Emit(Engine::Vector3 position, Engine::Vector3 normal, bool setParticles);
    int Emit(Engine::Vector3 position, Engine::Vector3 normal, float size, Engine::Color color,
             bool setParticles);
    /// Writes the pool's particles into the system, after emitting several without.
    void UpdateSystem();

    std::vector<Engine::Particle> Particles;
    int Count = 0;
    int particleIndex = 0;

protected:
    void OnCreated() override;
};

}  // namespace Ostrello

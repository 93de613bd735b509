#pragma once

#include <memory>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// A particle system whose particles are addressed through handles that follow them while the
/// array is compacted. Each frame it culls particles with less than a second to live and those
/// whose handle was removed, by swapping them with the last live slot.
class DynamicParticleSystem : public Engine::Component {
public:
    /// Follows one particle: its slot, or -1 once it has none. Shared, so that callers keep
    /// following the particle while slots swap.
    class DynamicParticle {
    public:
        virtual ~DynamicParticle() = default;
        void Initialize(int slot) { index = slot; }
        int index = -1;
    };

    static void Describe(Engine::TypeBuilder<DynamicParticleSystem>& type);

    /// Emits `count` particles (at most the room left); a count below 1 does nothing.
    virtual void Emit(int count);
    /// The particle goes in the next frame's pass.
    void RemoveParticle(DynamicParticle& handle) { handle.index = -1; }
    /// The handle of the first live particle strictly within `range` of `position`, as the last
    /// pass saw them; none when there is none.
    std::shared_ptr<DynamicParticle> GetParticleInArea(Engine::Vector3 position, float range) const;

    int ParticleCount() const { return particleCount; }
    const std::shared_ptr<DynamicParticle>& Handle(int slot) const {
        return dynamicParticles[static_cast<std::size_t>(slot)];
    }

protected:
    void OnCreated() override;
    void OnFrame() override;

    /// Reads the system's particles and culls; false when there is no system.
    bool Pass();
    int Capacity() const { return static_cast<int>(particles.size()); }

    Engine::Ref<Engine::ParticleSystem> system;
    int particleCount = 0;
    std::vector<Engine::Particle> particles;
    std::vector<std::shared_ptr<DynamicParticle>> dynamicParticles;
    Engine::ParticleEmitParams emission;
    /// The mesh renderer's way: the last live particle's handle keeps its index when it is culled,
    /// and the pass reports it in `lastCulled`.
    bool keepLastHandle = false;
    bool lastCulled = false;

private:
    void Cull(int slot);
};

}  // namespace Ostrello

#pragma once

#include <cstdint>

#include "engine/particles/particle.h"
#include "engine/particles/particle_modules.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/keys/key.h"

namespace Engine {
class ParticleSystem;
}

namespace Ostrello {

/// How a worker places its bursts in the shared system.
enum class EmissionMode : std::int32_t {
    SIMPLE = 0,    // move the shared system to the worker and emit
    ADVANCED = 1,  // leave the system in place and emit at the worker's start position
};

/// An emitter that sends a random burst into the shared particle system of its key.
class GlobalParticleWorker : public CacheBehaviour {
public:
    static void Describe(Engine::TypeBuilder<GlobalParticleWorker>& type);

    /// One burst of `minEmission` up to `maxEmission` - 1 particles.
    virtual void Emit();

    Engine::Ref<Key> key;
    bool applyScale = false;
    bool applyRotation = false;
    EmissionMode mode = EmissionMode::SIMPLE;
    int minEmission = 5;
    int maxEmission = 10;
    bool applyVelocity = false;
    Engine::Vector3 velocity{0};

protected:
    void OnStarted() override;

    /// The shared system, looked up again once the cached one is gone.
    Engine::ParticleSystem* System();
    void ScaleShape(Engine::ParticleSystem& target);

    Engine::ParticleEmitParams emission;
    Engine::Vector3 emissionPosition{0};
    Engine::ParticleShapeType shapeType = Engine::ParticleShapeType::Cone;
    Engine::Ref<Engine::ParticleSystem> system;
    bool prepared_ = false;
};

}  // namespace Ostrello

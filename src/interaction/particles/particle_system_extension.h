#pragma once

#include "engine/particles/particle_system.h"
#include "foundation/application/fast_behaviour.h"

namespace Ostrello {

/// Destroys a finished effect's object, checking once an interval, and smooths its emission rate.
class ParticleSystemExtension : public FastBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ParticleSystemExtension>& type);

    /// Moves the emission rate towards `rate` by the last frame's duration, so that calls every
    /// frame approach it smoothly.
    void LerpEmissionRate(float rate);

    Engine::ParticleSystem* System() const { return system.Get(); }

    bool destroyWhenEmpty = true;
    float destroyDelay = 2;

protected:
    void IntervalUpdate() override;
    void OnCreated() override;

    Engine::Ref<Engine::ParticleSystem> system;
};

}  // namespace Ostrello

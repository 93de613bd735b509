#pragma once

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_value.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Controls a particle system's emission as an amount from 0 to 1 of `emissionRate`, and can play
/// and stop the system with its own enabling.
class ParticleEmitter : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ParticleEmitter>& type);

    float EmissionAmount() const;
    /// Clamped to 0..1.
    void SetEmissionAmount(float amount);

    bool enableStartsSystem = false;
    float emissionRate = 10;
    float startingEmissionAmount = 1;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::ParticleSystem> system;
    Engine::ParticleValue emissionCurve;
};

}  // namespace Ostrello

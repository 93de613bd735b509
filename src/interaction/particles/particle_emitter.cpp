/*
 * Expresses a particle system's emission as a share of emissionRate. OnCreated takes over the
 * system's own rate value, and SetEmissionAmount changes just its constant part and writes the
 * value back whole. Enabling and disabling can also play and stop the system.
 */
#include "interaction/particles/particle_emitter.h"

#include <algorithm>

#include "base/log.h"

namespace Ostrello {

void ParticleEmitter::Describe(Engine::TypeBuilder<ParticleEmitter>& type) {
    type.Field("enableStartsSystem", &ParticleEmitter::enableStartsSystem);
    type.Field("emissionRate", &ParticleEmitter::emissionRate);
    type.Field("startingEmissionAmount", &ParticleEmitter::startingEmissionAmount);
    type.Property("EmissionAmount", &ParticleEmitter::EmissionAmount, &ParticleEmitter::SetEmissionAmount);
}

void ParticleEmitter::OnCreated() {
    system = GetComponent<Engine::ParticleSystem>();
    if (!system) {
        Engine::Log::Error("{} has no particle system to emit with", GetSceneObject().Path());
        return;
    }
    emissionCurve = system->emission.rateOverTime;
    SetEmissionAmount(startingEmissionAmount);
}

float ParticleEmitter::EmissionAmount() const {
    // A zero rate means no amount at all, rather than a division by zero.
    return emissionRate == 0 ? 0 : emissionCurve.constant / emissionRate;
}

void ParticleEmitter::SetEmissionAmount(float amount) {
    // At a rate of 10, an amount of 0.5 stores 5, and 1.5 is clamped to 1 and stores 10. A later
    // change of emissionRate reaches the system at the next call.
    emissionCurve.constant = std::clamp(amount, 0.0f, 1.0f) * emissionRate;
    if (system) system->emission.rateOverTime = emissionCurve;
}

void ParticleEmitter::OnEnabled() {
    if (enableStartsSystem && system) system->Play();
}

void ParticleEmitter::OnDisabled() {
    if (enableStartsSystem && system) system->Stop();
}

}  // namespace Ostrello

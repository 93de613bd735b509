/*
 * Acts on the particle system found on its own object at creation, and does nothing when there was
 * none.
 */
#include "interaction/particles/particle_system_extension.h"

#include "base/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/extensions/rendering_extensions.h"

namespace Ostrello {

void ParticleSystemExtension::Describe(Engine::TypeBuilder<ParticleSystemExtension>& type) {
    type.Field("destroyWhenEmpty", &ParticleSystemExtension::destroyWhenEmpty);
    type.Field("destroyDelay", &ParticleSystemExtension::destroyDelay);
    type.Method("LerpEmissionRate", &ParticleSystemExtension::LerpEmissionRate);
}

void ParticleSystemExtension::OnCreated() { system = GetComponent<Engine::ParticleSystem>(); }

void ParticleSystemExtension::IntervalUpdate() {
    if (!destroyWhenEmpty || !system || system->ParticleCount() > 0) return;
    Engine::World& world = Engine::World::Current();
    world.Destroy(GetSceneObject(), destroyDelay);
    // Goes without a delay, while the object waits for `destroyDelay`; a component left in place
    // would find zero particles again at the next interval and request the destruction once more.
    world.Destroy(*this);
}

void ParticleSystemExtension::LerpEmissionRate(float rate) {
    if (!system) return;
    const float current = system->emission.rateOverTime.constant;
    // From a rate of 10 towards 20 in a frame of 0.02 s, the new rate is 10 + (20 - 10) * 0.02 =
    // 10.2.
    ExtensionMethods::SetEmissionRate(*system, Engine::Mathf::Lerp(current, rate, Engine::Time::DeltaTime()));
}

}  // namespace Ostrello

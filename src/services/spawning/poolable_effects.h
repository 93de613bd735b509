#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/pooling/spawnable.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Ostrello {

class AudioCollection;
class Poolable;

/// A pooled effect: at each spawn it plays its particles and a random sound of its collection, and
/// goes back to its pool `aliveTime` seconds later.
class PoolableEffects : public Engine::Component, public ISpawnable {
public:
    static void Describe(Engine::TypeBuilder<PoolableEffects>& type);

    void OnSpawn() override;
    /// Ends the return still scheduled from this spawn, so that it cannot take back a later one.
    void OnKill() override;
    /// Returns the effect to its pool.
    void Destroy();

    float aliveTime = 2;  // seconds
    Engine::Ref<AudioCollection> audioCollection;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Ref<Poolable> poolable;

protected:
    void OnCreated() override;
};

}  // namespace Ostrello

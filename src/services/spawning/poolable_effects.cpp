/*
 * Runs one life of a pooled effect: `OnSpawn` starts the particles, the timer and a sound, and the
 * timer ends in `Destroy`, which kills the copy. The component references are looked up once in
 * `OnCreated` and serve every later spawn.
 */
#include "services/spawning/poolable_effects.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "services/audio/audio_collection.h"
#include "services/pooling/poolable.h"

namespace Ostrello {

void PoolableEffects::Describe(Engine::TypeBuilder<PoolableEffects>& type) {
    type.Field("aliveTime", &PoolableEffects::aliveTime)
        .Field("audioCollection", &PoolableEffects::audioCollection)
        .Method("Destroy", &PoolableEffects::Destroy);
}

void PoolableEffects::OnCreated() {
    Component::OnCreated();
    audioSource = GetComponent<Engine::AudioSource>();
    particles = GetComponent<Engine::ParticleSystem>();
    poolable = GetComponent<Poolable>();
}

void PoolableEffects::OnSpawn() {
    if (Engine::ParticleSystem* system = particles.Get()) system->Play();
    // Scheduled before the sound is tried, so the effect still goes back on time when the missing
    // audio source below throws.
    Invoke("Destroy", aliveTime);
    // No collection, or one without clips, makes a silent effect, which needs no audio source.
    if (AudioCollection* sounds = audioCollection.Get(); sounds && sounds->HasClips()) {
        Engine::AudioSource* source = audioSource.Get();
        if (!source)
            throw std::runtime_error("The effect " + GetSceneObject().Path() +
                                     " has sounds but no audio source");
        source->PlayOneShot(sounds->Random().Get(), 1);
    }
}

// Needed when the copy is killed before `aliveTime` has passed.
void PoolableEffects::OnKill() { CancelInvoke("Destroy"); }

void PoolableEffects::Destroy() {
    Poolable* own = poolable.Get();
    // Particles are optional but a `Poolable` is not, because there is no other way to remove the
    // effect here.
    if (!own) throw std::runtime_error("The effect " + GetSceneObject().Path() + " is not pooled");
    own->Kill();
}

}  // namespace Ostrello

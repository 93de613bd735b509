/*
 * Shares particle systems through a map from key to system that is kept with the current world's
 * run. Creation registers the system of the component's own object, emitters borrow it through
 * GetSystem, and destruction takes it out again. Keys match by pointer, so a null key is an entry
 * like any other.
 */
#include "interaction/particles/global_particle_system.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace Ostrello {
namespace {

std::string KeyName(Key* key) { return key ? key->Name() : std::string("None"); }

}  // namespace

void GlobalParticleSystem::Describe(Engine::TypeBuilder<GlobalParticleSystem>& type) {
    type.Field("key", &GlobalParticleSystem::key);
}

GlobalParticleSystem::Systems& GlobalParticleSystem::AllSystems() {
    return Engine::World::Current().RunStatic<Systems>();
}

Engine::ParticleSystem* GlobalParticleSystem::GetSystem(Key* key) {
    auto found = AllSystems().find(key);
    if (found != AllSystems().end() && found->second) return found->second.Get();
    Engine::Log::Error("Can't find particle system with key {}", KeyName(key));
    return nullptr;
}

void GlobalParticleSystem::OnCreated() {
    system = GetComponent<Engine::ParticleSystem>();
    if (!system) {
        Engine::Log::Error("{} has no particle system to share", GetSceneObject().Path());
        return;
    }
    // Done before the duplicate check, so a rejected component's system stops emitting over time
    // as well.
    system->emission.rateOverTimeMultiplier = 0;
    Systems& systems = AllSystems();
    auto found = systems.find(key.Get());
    // An entry whose system is gone does not count as taken and is replaced.
    if (found != systems.end() && found->second) {
        Engine::Log::Error("{} already registered a system with key {}", GetType().name, KeyName(key.Get()));
        return;
    }
    systems[key.Get()] = system;
}

void GlobalParticleSystem::OnDestroyed() {
    Systems& systems = AllSystems();
    auto found = systems.find(key.Get());
    // A rejected duplicate leaves the registered system in place.
    if (found != systems.end() && found->second == system.Get()) systems.erase(found);
}

}  // namespace Ostrello

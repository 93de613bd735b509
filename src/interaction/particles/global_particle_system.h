#pragma once

#include <unordered_map>

#include "engine/object/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "foundation/keys/key.h"

namespace Ostrello {

/// One shared particle system registered under a key, which any number of emitters borrow instead
/// of owning a system each. The shared system never emits over time by itself.
class GlobalParticleSystem : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GlobalParticleSystem>& type);

    /// The system registered under `key`; none, with an error, when there is none.
    static Engine::ParticleSystem* GetSystem(Key* key);

    Engine::ParticleSystem* System() const { return system.Get(); }

    Engine::Ref<Key> key;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    Engine::Ref<Engine::ParticleSystem> system;

private:
    using Systems = std::unordered_map<Key*, Engine::Ref<Engine::ParticleSystem>>;
    static Systems& AllSystems();
};

}  // namespace Ostrello

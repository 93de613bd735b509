#pragma once

#include <optional>
#include <span>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "services/pooling/pool.h"
#include "services/pooling/poolable.h"

namespace Ostrello {

/// The run's map from each poolable template to its one pool: finds or makes the pool on first use
/// and spawns from it.
class PoolManager {
public:
    /// The template's registered pool; else, once the pools of the loaded scenes have been
    /// initialised, theirs; else a new pool, which registers itself at the next lookup.
    static Pool& GetPool(Poolable& poolTemplate);

    /// A spawned copy, or none when its pool is full. Without a position and rotation the copy is
    /// not moved.
    static Poolable* Spawn(Poolable& poolTemplate) { return SpawnTemplate(poolTemplate, {}, {}); }
    static Poolable* Spawn(Poolable& poolTemplate, Engine::Vector3 position, Engine::Quaternion rotation) {
        return SpawnTemplate(poolTemplate, position, rotation);
    }
    template <class T>
    static T* Spawn(Poolable& poolTemplate) {
        return ComponentOf<T>(Spawn(poolTemplate));
    }
    template <class T>
    static T* Spawn(Poolable& poolTemplate, Engine::Vector3 position, Engine::Quaternion rotation) {
        return ComponentOf<T>(Spawn(poolTemplate, position, rotation));
    }

    /// Looks up and initialises the pool of each template, in order.
    static void InitializePools(std::span<const Engine::Ref<Poolable>> templates);

    /// For `Pool` only: false when the template already has a pool.
    static bool Register(Pool& pool);
    static void DeRegister(Pool& pool);

private:
    static Poolable* SpawnTemplate(Poolable& poolTemplate, std::optional<Engine::Vector3> position,
                                   std::optional<Engine::Quaternion> rotation);
    static Pool* Registered(const Poolable& poolTemplate);
    static Pool& NewPool(Poolable& poolTemplate);
    static void FindPools();
    template <class T>
    static T* ComponentOf(Poolable* copy) {
        return copy ? copy->ComponentOfType<T>() : nullptr;
    }
};

}  // namespace Ostrello

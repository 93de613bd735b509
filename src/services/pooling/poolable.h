#pragma once

#include <cstdint>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "foundation/application/cache_behaviour.h"

namespace Ostrello {

class ISpawnable;
class Pool;

/// Marks a template object as poolable, and each copy as a member of the pool that spawned it.
class Poolable : public CacheBehaviour {
public:
    static void Describe(Engine::TypeBuilder<Poolable>& type);

    /// True from a spawn until the next kill.
    bool Alive() const { return alive; }
    /// How many times the copy has been spawned, so that a holder can tell its spawn from a later one.
    std::uint32_t SpawnCount() const { return spawnCount; }

    /// Returns the copy to its pool, and ends any kill still pending from an earlier `KillAfter`.
    /// A copy whose pool is gone is destroyed instead.
    void Kill();
    /// Kills after `seconds` of game time.
    void KillAfter(float seconds);
    void Spawn(Pool& owner);
    /// Places the copy at a world position, then rotation, before it is spawned.
    void Spawn(Pool& owner, Engine::Vector3 position, Engine::Quaternion rotation);
    /// Marks the copy alive and tells its spawnables.
    void OnSpawn();

    /// The copy's T: the cached one when its pool has warmed T up, else looked up.
    template <class T>
    T* ComponentOfType() {
        return IsCached<T>() ? GetCachedComponent<T>() : GetComponent<T>();
    }

    /// The pool that last spawned this copy; set at every spawn, never cleared.
    Engine::Ref<Pool> pool;

protected:
    /// A copy destroyed while it is out no longer counts against its pool.
    void OnDestroyed() override;

private:
    struct Spawnable {
        Engine::Ref<Engine::Component> component;
        ISpawnable* receiver;
    };
    /// Found on the first spawn or kill, among the components active at that moment, and kept.
    const std::vector<Spawnable>& Spawnables();
    template <class F>
    void Notify(const char* hook, F&& call);

    bool alive = false;
    std::uint32_t spawnCount = 0;
    bool spawnablesFound = false;
    std::vector<Spawnable> spawnables;
};

}  // namespace Ostrello

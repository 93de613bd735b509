#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "foundation/application/fast_behaviour.h"
#include "services/pooling/poolable.h"

namespace Ostrello {

/// Keeps the idle copies of one poolable template as children of its object, hands one out at each
/// spawn and takes it back at each kill. Between spawns it moves its number of copies toward
/// `desiredSize`, one copy per interval.
class Pool : public FastBehaviour {
public:
    enum class HideMode : std::int32_t {
        DISABLE = 0,   // an idle copy is deactivated
        POSITION = 1,  // an idle copy stays active, moved to `hidePostiion`
    };

    /// Raised when a second pool for a template initialises. Making it logs the error and takes
    /// the rejected pool's object out of play: deactivated now, destroyed at the end of the frame
    /// (it may be running its own creation hook, so it cannot be freed at once).
    class DuplicatePoolException : public std::runtime_error {
    public:
        explicit DuplicatePoolException(Engine::SceneObject& rejected);
    };

    static void Describe(Engine::TypeBuilder<Pool>& type);

    /// An idle copy, activated or not as `setActive` says and placed when both a position and a
    /// rotation are given; none when the pool is at `maxSize`.
    Poolable* Spawn(std::optional<Engine::Vector3> position = {},
                    std::optional<Engine::Quaternion> rotation = {}, bool setActive = true);
    template <class T>
    T* Spawn(std::optional<Engine::Vector3> position = {}, std::optional<Engine::Quaternion> rotation = {},
             bool setActive = true) {
        Poolable* copy = Spawn(position, rotation, setActive);
        return copy ? copy->ComponentOfType<T>() : nullptr;
    }
    /// The pool's half of a kill; callers kill through `Poolable::Kill`.
    void KillPoolable(Poolable* poolable);

    /// The idle copies, top of the stack first.
    std::vector<Poolable*> GetPool() const;
    std::vector<Poolable*> Poolables() const { return GetPool(); }
    /// Idle copies plus those out.
    int TotalPoolableCount() const { return static_cast<int>(pool.size()) + spawnedCount; }

    /// Caches T on every idle copy and on every copy made from now on, once per T.
    template <class T>
    void WarmUpPool();

    /// Registers the pool and, unless `loadDynamic`, fills it; once, and only with a template.
    void Initialize();

    /// The world position of idle copies in `POSITION` mode, one for all pools.
    static Engine::Vector3& hidePostiion();

    bool debug = false;
    bool loadDynamic = false;
    Engine::Ref<Poolable> poolableTemplate;
    int desiredSize = 10;
    int maxSize = 10;
    HideMode hideMode = HideMode::DISABLE;

    struct CachedType {
        std::type_index type;
        void (*cacheOn)(Poolable& copy);
    };

    std::vector<Engine::Ref<Poolable>> pool;  // idle copies, last in first out
    std::vector<CachedType> cachedTypes;      // in order of warm-up
    bool isUIPool = false;
    bool initialized = false;
    bool populated = false;
    int spawnedCount = 0;
    int maxSpawnedCount = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void IntervalUpdate() override;

private:
    friend class Poolable;

    void Populate();
    Poolable* NewPoolable(bool active = false);
    void CheckPoolSize();
    void Hide(Poolable& copy);
    void LiveCopyDestroyed() { --spawnedCount; }
    /// Outside play, a spawn is a plain copy under the pool, neither kept nor counted.
    Poolable* SpawnOutsidePlay(bool setActive);
};

template <class T>
void Pool::WarmUpPool() {
    auto sameType = [](const CachedType& cached) { return cached.type == typeid(T); };
    if (std::ranges::any_of(cachedTypes, sameType)) return;
    for (auto it = pool.rbegin(); it != pool.rend(); ++it)
        if (Poolable* copy = it->Get()) copy->Cache<T>();
    cachedTypes.push_back({typeid(T), [](Poolable& copy) { copy.Cache<T>(); }});
}

}  // namespace Ostrello

/*
 * Recycles copies of one template instead of making and destroying them at each use. When created
 * in play, the pool registers itself for its template and fills up, or waits for the first spawn
 * if `loadDynamic` is set. Idle copies sit on a stack: a spawn pops one, or makes one below
 * `maxSize`, and `Poolable::Kill` sends it back through `KillPoolable`. `spawnedCount` follows the
 * copies that are out and, with the stack's size, drives both the limit and the gradual correction
 * toward `desiredSize`.
 */
#include "services/pooling/pool.h"

#include "base/log.h"
#include "engine/scene/cloner.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "services/pooling/pool_manager.h"

namespace Ostrello {
namespace {
struct HideState {
    Engine::Vector3 position{0, 9000, 0};
};
}  // namespace

Pool::DuplicatePoolException::DuplicatePoolException(Engine::SceneObject& rejected)
    : std::runtime_error("Only one instance of pool type " + rejected.name +
                         " can exist in the application, destroying the new pool now") {
    Engine::Log::Error("{}", what());
    rejected.SetActive(false);
    Engine::World::Current().Destroy(rejected);
}

void Pool::Describe(Engine::TypeBuilder<Pool>& type) {
    type.Field("debug", &Pool::debug)
        .Field("loadDynamic", &Pool::loadDynamic)
        .Field("poolableTemplate", &Pool::poolableTemplate)
        .Field("desiredSize", &Pool::desiredSize)
        .Field("maxSize", &Pool::maxSize)
        .Field("hideMode", &Pool::hideMode);
}

Engine::Vector3& Pool::hidePostiion() { return Engine::World::Current().RunStatic<HideState>().position; }

void Pool::OnCreated() {
    FastBehaviour::OnCreated();
    if (Engine::World::Current().IsPlaying())
        Initialize();
    else if (!poolableTemplate)
        Engine::Log::Warning("Pool {} has no template", GetSceneObject().name);
}

void Pool::Initialize() {
    // Without a template the flag stays false, so a pool that `PoolManager` adds first and gives
    // its template afterwards can still initialise later.
    if (initialized || !poolableTemplate) return;
    initialized = true;
    isUIPool = dynamic_cast<Engine::RectTransform*>(&GetTransform()) != nullptr;
    if (!PoolManager::Register(*this)) throw DuplicatePoolException(GetSceneObject());
    if (debug) Engine::Log::Info("Registered pool {}", GetSceneObject().name);
    if (!loadDynamic) Populate();
}

void Pool::Populate() {
    populated = true;
    // Counts idle copies only: with 3 idle and a `desiredSize` of 10 it makes 7, however many are
    // out.
    for (int i = static_cast<int>(pool.size()); i < desiredSize; ++i) NewPoolable(false);
}

Poolable* Pool::NewPoolable(bool active) {
    Poolable& copy = Engine::Instantiate(*poolableTemplate);
    Engine::SceneObject& object = copy.GetSceneObject();
    object.SetParent(&GetSceneObject(), true);
    pool.emplace_back(&copy);
    if (!active) Hide(copy);
    // Follows the parenting, so whatever that did to the local scale is overwritten with the
    // template's.
    if (isUIPool) object.GetTransform().SetLocalScale(poolableTemplate->GetTransform().LocalScale());
    for (const CachedType& cached : cachedTypes) cached.cacheOn(copy);
    return &copy;
}

void Pool::Hide(Poolable& copy) {
    if (hideMode == HideMode::POSITION)
        copy.CachedTransform().SetPosition(hidePostiion());
    else
        copy.GetSceneObject().SetActive(false);
}

Poolable* Pool::Spawn(std::optional<Engine::Vector3> position, std::optional<Engine::Quaternion> rotation,
                      bool setActive) {
    const std::string& poolName = GetSceneObject().name;
    if (!poolableTemplate) {
        Engine::Log::Error("Pool {} has no template to spawn", poolName);
        return nullptr;
    }
    if (!Engine::World::Current().IsPlaying()) return SpawnOutsidePlay(setActive);

    Poolable* copy = nullptr;
    while (!copy) {
        if (loadDynamic && !populated) Populate();
        bool fresh = false;
        if (pool.empty()) {
            // With the stack empty this total is just the copies out: at a `maxSize` of 10, the
            // tenth may be made and the eleventh is refused.
            if (TotalPoolableCount() >= maxSize) {
                Engine::Log::Error(
                    "Pool attached to {} has reached its max size and is still trying to spawn", poolName);
                return nullptr;
            }
            if (debug)
                Engine::Log::Warning(
                    "Had to create poolable object in pool {} as there was not enough in the pool to take",
                    poolName);
            // The new copy goes onto the stack, so the pop below takes fresh and recycled copies
            // alike; `true` skips hiding it first.
            NewPoolable(true);
            fresh = true;
        }
        copy = pool.back().Get();
        pool.pop_back();
        // An idle copy destroyed from outside is dropped; one that cannot outlive its own
        // creation would be made again for ever.
        if (copy && copy->GetSceneObject().IsMarkedForDestruction()) copy = nullptr;
        if (!copy && fresh) {
            Engine::Log::Error("Pool {} cannot spawn: copies of its template are destroyed as they are made",
                               poolName);
            return nullptr;
        }
    }

    // Comes before `copy->Spawn`, which on a copy's first spawn looks for receivers among the
    // active components.
    copy->GetSceneObject().SetActive(setActive);
    if (position && rotation)
        copy->Spawn(*this, *position, *rotation);
    else
        copy->Spawn(*this);
    // A copy killed by its own spawn hooks has already lowered the count, so this step evens it
    // out: 4, then 3, then 4 again.
    ++spawnedCount;
    maxSpawnedCount = std::max(maxSpawnedCount, spawnedCount);
    return copy;
}

Poolable* Pool::SpawnOutsidePlay(bool setActive) {
    Poolable& copy = Engine::Instantiate(*poolableTemplate, &GetSceneObject());
    copy.GetSceneObject().SetActive(setActive);
    return &copy;
}

void Pool::KillPoolable(Poolable* poolable) {
    if (!poolable) {
        Engine::Log::Warning("Tried to destroy null poolable object in pool {}", GetSceneObject().name);
        return;
    }
    if (debug) Engine::Log::Info("Killing poolable {}", poolable->GetSceneObject().name);
    Hide(*poolable);
    // Nothing here checks for a copy that is already idle; the `alive` test in `Poolable::Kill` is
    // what keeps one from being stacked twice.
    pool.emplace_back(poolable);
    --spawnedCount;
}

std::vector<Poolable*> Pool::GetPool() const {
    std::vector<Poolable*> idle;
    for (auto it = pool.rbegin(); it != pool.rend(); ++it)
        if (Poolable* copy = it->Get()) idle.push_back(copy);
    return idle;
}

void Pool::IntervalUpdate() {
    // Until `Populate` has run, a `loadDynamic` pool is not topped up.
    if (populated) CheckPoolSize();
}

void Pool::CheckPoolSize() {
    // Changes one copy per call: with 7 idle and 5 out against a desired 10, two calls bring 12
    // down to 10. With every copy out nothing is removed, since only idle ones may go.
    if (TotalPoolableCount() > desiredSize && !pool.empty()) {
        if (debug)
            Engine::Log::Info("Shrinking pool {} as its size is over the desired size",
                              GetSceneObject().name);
        Poolable* copy = pool.back().Get();
        pool.pop_back();
        if (copy) Engine::World::Current().Destroy(copy->GetSceneObject());
    } else if (TotalPoolableCount() < desiredSize) {
        NewPoolable(false);
    }
}

void Pool::OnDestroyed() {
    FastBehaviour::OnDestroyed();
    if (debug) {
        const std::string& poolName = GetSceneObject().name;
        Engine::Log::Info("Deregistering pool {}", poolName);
        Engine::Log::Write(
            desiredSize < maxSpawnedCount ? Engine::Log::Level::Warning : Engine::Log::Level::Info,
            fmt::format("{} reached a max size of {} and had a desired size of {}", poolName, maxSpawnedCount,
                        desiredSize));
    }
    // Removes the entry only if it is this pool's, so a rejected duplicate leaves the first pool
    // registered.
    PoolManager::DeRegister(*this);
}

}  // namespace Ostrello

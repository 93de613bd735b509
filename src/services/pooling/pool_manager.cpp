#include "services/pooling/pool_manager.h"

#include <cstdint>
#include <unordered_map>

#include "engine/scene/cloner.h"
#include "engine/scene/world.h"

namespace Ostrello {
namespace {

struct Registry {
    // Keyed by the template's slot and generation: identity that a recycled address cannot fake.
    std::unordered_map<std::uint64_t, Engine::Ref<Pool>> pools;
};

Registry& State() { return Engine::World::Current().RunStatic<Registry>(); }

std::uint64_t KeyOf(const Engine::Object& poolTemplate) {
    return (static_cast<std::uint64_t>(poolTemplate.Slot()) << 32) | poolTemplate.Generation();
}

}  // namespace

Pool& PoolManager::GetPool(Poolable& poolTemplate) {
    if (Pool* pool = Registered(poolTemplate)) return *pool;
    FindPools();
    if (Pool* pool = Registered(poolTemplate)) return *pool;
    return NewPool(poolTemplate);
}

void PoolManager::InitializePools(std::span<const Engine::Ref<Poolable>> templates) {
    for (const Engine::Ref<Poolable>& poolTemplate : templates) GetPool(*poolTemplate).Initialize();
}

bool PoolManager::Register(Pool& pool) {
    auto [entry, added] = State().pools.try_emplace(KeyOf(*pool.poolableTemplate), &pool);
    if (added) return true;
    // An entry whose pool has gone without deregistering is free again.
    if (entry->second) return false;
    entry->second = &pool;
    return true;
}

void PoolManager::DeRegister(Pool& pool) {
    if (!pool.poolableTemplate) return;
    auto& pools = State().pools;
    auto entry = pools.find(KeyOf(*pool.poolableTemplate));
    if (entry != pools.end() && entry->second.Get() == &pool) pools.erase(entry);
}

Poolable* PoolManager::SpawnTemplate(Poolable& poolTemplate, std::optional<Engine::Vector3> position,
                                     std::optional<Engine::Quaternion> rotation) {
    if (!Engine::World::Current().IsPlaying()) {
        // Outside play there are no pools: a plain copy, where it was asked for.
        if (position && rotation) {
            Engine::SceneObject& copy =
                Engine::Instantiate(poolTemplate.GetSceneObject(), *position, *rotation);
            return copy.GetComponent<Poolable>();
        }
        return &Engine::Instantiate(poolTemplate);
    }
    return GetPool(poolTemplate).Spawn(position, rotation, true);
}

Pool* PoolManager::Registered(const Poolable& poolTemplate) {
    auto& pools = State().pools;
    auto entry = pools.find(KeyOf(poolTemplate));
    if (entry == pools.end()) return nullptr;
    return entry->second.Get();
}

Pool& PoolManager::NewPool(Poolable& poolTemplate) {
    Engine::World& world = Engine::World::Current();
    Engine::Scene& scene = world.ActiveScene() ? *world.ActiveScene() : world.KeptScene();
    Engine::SceneObject& object = scene.CreateObject(poolTemplate.GetSceneObject().name + " Pool");
    // Its creation hook has run without a template, so it stays unregistered until the next lookup.
    Pool& pool = object.AddComponent<Pool>();
    pool.poolableTemplate = &poolTemplate;
    return pool;
}

void PoolManager::FindPools() {
    for (Pool* pool : Engine::World::Current().FindObjectsOfType<Pool>())
        if (pool->poolableTemplate && !Registered(*pool->poolableTemplate)) pool->Initialize();
}

}  // namespace Ostrello

/*
 * Hands out pooled pop-ups and writes the gained amount on their labels. The pops handed out are
 * remembered in one list per run, so that a used-up pool can take back its oldest pop. `Spawn`
 * first prunes that list, then makes room if needed, and only then asks the pool for a copy and
 * records it. The label is not filled in there: `Initialize` does that on the returned pop.
 */
#include "garden/tree/energy_effect.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/scene/world.h"
#include "services/pooling/pool_manager.h"

namespace {

/// The pops showing, oldest first, with the spawn each was handed out for.
struct ShowingPops {
    struct Entry {
        Engine::Ref<Ostrello::Poolable> copy;
        // Tells one hand-out from the next: a copy that went back and was spawned again has a
        // different count, so the old entry no longer matches it.
        std::uint32_t spawn = 0;
    };
    std::vector<Entry> entries;

    /// Drops the pops that have gone back (or away) since they were handed out.
    void Prune() {
        std::erase_if(entries, [](const Entry& entry) {
            Ostrello::Poolable* copy = entry.copy.Get();
            return !copy || !copy->Alive() || copy->SpawnCount() != entry.spawn;
        });
    }

    /// Sends back the oldest pop of `pool`; false when none of its pops is showing.
    bool KillOldest(const Ostrello::Pool& pool) {
        // `entry.copy` is dereferenced unchecked, so `Prune` must run first. Entries are appended
        // in spawn order, which makes the first match the oldest.
        auto oldest = std::ranges::find_if(
            entries, [&pool](const Entry& entry) { return entry.copy->pool.Get() == &pool; });
        if (oldest == entries.end()) return false;
        Engine::Ref<Ostrello::Poolable> copy = oldest->copy;
        entries.erase(oldest);
        copy->Kill();
        return true;
    }
};

ShowingPops& Showing() { return Engine::World::Current().RunStatic<ShowingPops>(); }

}  // namespace

void EnergyEffect::Describe(Engine::TypeBuilder<EnergyEffect>& type) {
    type.Field("richText", &EnergyEffect::richText).Field("text", &EnergyEffect::text);
}

void EnergyEffect::Initialize(int value) {
    const std::string shown = "+" + std::to_string(value);
    if (richText) richText->text = shown;
    if (text) text->text = shown;
}

Ostrello::Poolable* EnergyEffect::Poolable() {
    if (!poolable_) poolable_ = GetComponent<Ostrello::Poolable>();
    return poolable_.Get();
}

EnergyEffect* EnergyEffect::Spawn(EnergyEffect& effectTemplate, Engine::Vector3 position,
                                  Engine::Quaternion rotation) {
    Ostrello::Poolable* pooled = effectTemplate.Poolable();
    if (!pooled) {
        Engine::Log::Error("{}: the energy pop-up template has no pooled-object component",
                           effectTemplate.GetSceneObject().Path());
        return nullptr;
    }
    ShowingPops& showing = Showing();
    showing.Prune();
    if (Engine::World::Current().IsPlaying()) {
        Ostrello::Pool& pool = Ostrello::PoolManager::GetPool(*pooled);
        // Room is needed only when no copy is idle and no further one may be made: with `maxSize`
        // 5, five showing pops cost the oldest, while three showing pops leave the pool free to
        // grow.
        if (pool.pool.empty() && pool.TotalPoolableCount() >= pool.maxSize) showing.KillOldest(pool);
    }
    Ostrello::Poolable* copy = Ostrello::PoolManager::Spawn(*pooled, position, rotation);
    if (!copy) return nullptr;
    showing.entries.push_back({copy, copy->SpawnCount()});
    return copy->ComponentOfType<EnergyEffect>();
}

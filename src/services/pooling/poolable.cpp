/*
 * Carries a copy between its pool and use, and tells the `ISpawnable` components under it about
 * each change. The pool calls `Spawn`, which marks the copy alive and notifies `OnSpawn`; `Kill`
 * clears the mark, hands the copy back and then notifies `OnKill`. The `alive` flag keeps either
 * step from running twice in a row.
 */
#include "services/pooling/poolable.h"

#include "base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "services/pooling/pool.h"
#include "services/pooling/spawnable.h"

namespace Ostrello {

void Poolable::Describe(Engine::TypeBuilder<Poolable>& type) {
    type.Method("Kill", &Poolable::Kill).Method("KillAfter", &Poolable::KillAfter);
}

void Poolable::Kill() {
    if (!alive) {
        Engine::Log::Warning("Tried to kill a dead poolable");
        return;
    }
    // Cleared before the hooks run, so a receiver that calls `Kill` again from `OnKill` only gets
    // the warning.
    alive = false;
    // A delayed kill from an earlier spawn would otherwise take back the recycled copy early.
    CancelInvoke("Kill");
    Pool* owner = pool.Get();
    if (owner && !owner->GetSceneObject().IsMarkedForDestruction())
        owner->KillPoolable(this);
    else
        Engine::World::Current().Destroy(GetSceneObject());
    Notify("OnKill", [](ISpawnable& receiver) { receiver.OnKill(); });
}

void Poolable::KillAfter(float seconds) { Invoke("Kill", seconds); }

void Poolable::Spawn(Pool& owner) {
    pool = &owner;
    OnSpawn();
}

void Poolable::Spawn(Pool& owner, Engine::Vector3 position, Engine::Quaternion rotation) {
    Engine::Transform& transform = CachedTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    Spawn(owner);
}

void Poolable::OnSpawn() {
    if (alive) {
        Engine::Log::Warning("Trying to spawn Poolable that is already alive");
        return;
    }
    alive = true;
    ++spawnCount;
    Notify("OnSpawn", [](ISpawnable& receiver) { receiver.OnSpawn(); });
}

void Poolable::OnDestroyed() {
    CacheBehaviour::OnDestroyed();
    // An idle copy is not in `spawnedCount`, so only a live one may lower it.
    if (alive)
        if (Pool* owner = pool.Get()) owner->LiveCopyDestroyed();
}

const std::vector<Poolable::Spawnable>& Poolable::Spawnables() {
    if (!spawnablesFound) {
        // Set even if no receiver is found, so the search runs once and the list does not change
        // while hooks run from it.
        spawnablesFound = true;
        std::vector<ISpawnable*> found;
        GetSceneObject().GetComponentsInChildren(found);
        for (ISpawnable* receiver : found)
            spawnables.push_back({dynamic_cast<Engine::Component*>(receiver), receiver});
    }
    return spawnables;
}

template <class F>
void Poolable::Notify(const char* hook, F&& call) {
    Engine::World& world = Engine::World::Current();
    // The raw `receiver` is used only while the handle shows that its component still exists.
    for (const Spawnable& each : Spawnables())
        if (Engine::Component* component = each.component.Get())
            world.CallGuarded(*component, hook, [&] { call(*each.receiver); });
}

}  // namespace Ostrello

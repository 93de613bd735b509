/*
 * Removes an object, or some of its components, by timer or by request, and then leaves an effect
 * and raises an event. Both ways meet in `TriggerDestroy`, where `isDestroying` stops a second
 * removal of the same object. A pooled object is used again, so `Arm` has to clear that flag and
 * restart the timer at each spawn; for other objects this happens on enabling.
 */
#include "services/spawning/destroy.h"

#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "services/pooling/pool_manager.h"
#include "services/pooling/poolable.h"

namespace Ostrello {

void Destroy::Describe(Engine::TypeBuilder<Destroy>& type) {
    type.Field("destroyAfterSeconds", &Destroy::destroyAfterSeconds)
        .Field("seconds", &Destroy::seconds)
        .Field("destroyComponent", &Destroy::destroyComponent)
        .Field("components", &Destroy::components)
        .Field("destroyEffect", &Destroy::destroyEffect)
        .Field("destroyEffectOffset", &Destroy::destroyEffectOffset)
        .Field("onDestroy", &Destroy::onDestroy)
        .Method("TriggerDestroy", static_cast<void (Destroy::*)()>(&Destroy::TriggerDestroy))
        .Method("TriggerDestroyWithoutEffect", &Destroy::TriggerDestroyWithoutEffect)
        .Method("TriggerDestroyAfterSeconds", &Destroy::TriggerDestroyAfterSeconds)
        .Method("TriggerDestroyChildren", &Destroy::TriggerDestroyChildren)
        .Method("TriggerDestroyPoolableChildren", &Destroy::TriggerDestroyPoolableChildren);
}

void Destroy::OnCreated() {
    Component::OnCreated();
    poolable = GetComponent<Poolable>();
    // Looked up on the effect's template, to decide later whether the effect comes from a pool or
    // is instantiated.
    if (destroyEffect) effectPoolable = destroyEffect->GetComponent<Poolable>();
}

void Destroy::OnEnabled() {
    Component::OnEnabled();
    // A pooled object is left to `OnSpawn`, so that enabling it does not schedule a second timer.
    if (!poolable) Arm();
}

void Destroy::OnSpawn() { Arm(); }

// The name has to match the one passed to `Invoke` and registered in `Describe`.
void Destroy::OnKill() { CancelInvoke("TriggerDestroy"); }

void Destroy::Arm() {
    if (destroyAfterSeconds) TriggerDestroyAfterSeconds(seconds);
    isDestroying = false;
}

// The delayed call goes by name to the overload without an argument, so a timed destroy plays the
// effect.
void Destroy::TriggerDestroyAfterSeconds(float delay) { Invoke("TriggerDestroy", delay); }

void Destroy::TriggerDestroy(bool playEffect) {
    if (isDestroying) return;
    // Removing only components leaves the object in use, so the flag stays false and a later
    // trigger runs again.
    isDestroying = !destroyComponent;
    // Read while the object is still in place, since the effect is placed after the object has
    // been killed or destroyed.
    const Engine::Vector3 position = GetTransform().Position();
    Engine::World& world = Engine::World::Current();
    if (destroyComponent) {
        for (const Engine::Ref<Engine::Component>& component : components)
            if (component) world.Destroy(*component);
    } else if (Poolable* pooled = poolable.Get()) {
        pooled->Kill();
    } else {
        world.Destroy(GetSceneObject());
    }
    if (playEffect) {
        const Engine::Vector3 at = position + destroyEffectOffset;
        // An effect with a `Poolable` is drawn from its pool, another is instantiated, and with no
        // effect set nothing is placed.
        if (Poolable* effect = effectPoolable.Get())
            PoolManager::Spawn(*effect, at, effect->GetTransform().LocalRotation());
        else if (destroyEffect)
            Engine::Instantiate(*destroyEffect, at, destroyEffect->GetTransform().LocalRotation());
    }
    // Raised last, whether or not an effect was played, and also when only components were
    // removed.
    onDestroy.Invoke();
}

void Destroy::TriggerDestroyChildren(bool playEffect) {
    // Taken first: a child's own destroy may move it elsewhere.
    const Engine::SceneObject& object = GetSceneObject();
    std::vector<Engine::Ref<Engine::SceneObject>> children;
    children.reserve(object.ChildCount());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) children.emplace_back(&object.Child(i));
    Engine::World& world = Engine::World::Current();
    for (const Engine::Ref<Engine::SceneObject>& child : children) {
        // Destroying one child may have taken a later one with it; its reference is then empty and
        // is skipped.
        if (!child) continue;
        if (auto* own = child->GetComponent<Destroy>())
            own->TriggerDestroy(playEffect);
        else
            world.Destroy(*child);
    }
}

void Destroy::TriggerDestroyPoolableChildren() {
    // The copies are collected before the first kill, so that a kill which changes the hierarchy
    // cannot disturb the search.
    std::vector<Poolable*> copies;
    GetSceneObject().GetComponentsInChildren(copies);
    for (Poolable* copy : copies) copy->Kill();
}

}  // namespace Ostrello

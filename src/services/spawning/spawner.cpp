/*
 * Makes copies of a template, pooled or instantiated, and remembers them for cleaning up. The many
 * ways to ask for a spawn set a template or a point and end in the virtual `Spawn()`, so a
 * subclass changes them all by overriding it. `spawnPoint_` is the point in use, a followed
 * transform or a bare position, while the `spawnPoint` field is its starting value and the
 * fallback for rotation and scale. `OnCreated` has to run before a spawn, as it sets the point and
 * the template.
 */
#include "services/spawning/spawner.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/shared_random.h"
#include "engine/ui/rect_transform.h"
#include "foundation/collections/template_collection.h"
#include "services/pooling/pool_manager.h"
#include "services/pooling/poolable.h"

namespace Ostrello {
namespace {

// An object counts as part of the interface when its transform is a `RectTransform`.
bool IsInterfaceElement(const Engine::SceneObject& object) {
    return dynamic_cast<const Engine::RectTransform*>(&object.GetTransform()) != nullptr;
}

Poolable* PoolableOf(Engine::SceneObject* templateObject) {
    return templateObject ? templateObject->GetComponent<Poolable>() : nullptr;
}

/// The entry's copy while it is still out from that spawn; none once it is gone or back in its
/// pool, from where another may have spawned it since.
Engine::Component* StillOut(const Spawner::Spawned& each) {
    Engine::Component* component = each.component.Get();
    if (!component || component->GetSceneObject().IsMarkedForDestruction()) return nullptr;
    auto* poolable = dynamic_cast<Poolable*>(component);
    // An entry stored at count 3 whose copy now reports 4 belongs to a later spawn and is no
    // longer this spawner's to remove. Instantiated copies are not `Poolable` and skip this test.
    if (poolable && (!poolable->Alive() || poolable->SpawnCount() != each.spawn)) return nullptr;
    return component;
}

}  // namespace

void Spawner::Describe(Engine::TypeBuilder<Spawner>& type) {
    type.Field("spawnOnCreated", &Spawner::spawnOnCreated)
        .Field("loopSpawning", &Spawner::loopSpawning)
        .Field("spawnRate", &Spawner::spawnRate)
        .Field("spawnableType", &Spawner::spawnableType)
        .Field("templateToSpawn", &Spawner::templateToSpawn)
        .Field("templateCollection", &Spawner::templateCollection)
        .Field("spawnPoint", &Spawner::spawnPoint)
        .Field("selfCleanup", &Spawner::selfCleanup)
        .Field("shouldPool", &Spawner::shouldPool)
        .Field("spawnParent", &Spawner::spawnParent)
        .Field("useTemplateOffsets", &Spawner::useTemplateOffsets)
        .Field("useSpawnPointRotation", &Spawner::useSpawnPointRotation)
        .Field("useSpawnPointPosition", &Spawner::useSpawnPointPosition)
        .Field("useSpawnPointScale", &Spawner::useSpawnPointScale)
        // The delayed call of a loop finds the overload without an argument, and reaches the
        // subclass's spawn through it.
        .Method("Spawn", &Spawner::SpawnOne)
        .Method("Spawn", static_cast<void (Spawner::*)(int)>(&Spawner::Spawn))
        .Method("Spawn", static_cast<void (Spawner::*)(Engine::SceneObject*)>(&Spawner::Spawn))
        .Method("RandomSpawn", static_cast<void (Spawner::*)(int)>(&Spawner::RandomSpawn))
        .Method("SpawnAfterSeconds", &Spawner::SpawnAfterSeconds)
        .Method("SpawnAtPoint", static_cast<void (Spawner::*)(Engine::Transform*)>(&Spawner::SpawnAtPoint))
        .Method("SpawnAtPoint", static_cast<void (Spawner::*)(Engine::Vector3)>(&Spawner::SpawnAtPoint))
        .Method("SetSpawnPoint", static_cast<void (Spawner::*)(Engine::Transform*)>(&Spawner::SetSpawnPoint))
        .Method("SetSpawnPoint", static_cast<void (Spawner::*)(Engine::Vector3)>(&Spawner::SetSpawnPoint))
        .Method("ContextChanged", &Spawner::ContextChanged)
        .Method("CleanUp", &Spawner::CleanUp);
}

void Spawner::OnCreated() {
    Component::OnCreated();
    // With no point set, the spawner follows its own transform.
    if (!spawnPoint) spawnPoint = &GetTransform();
    spawnPoint_ = Target(*spawnPoint);
    if (spawnableType == SpawnableType::COLLECTION) {
        if (!templateCollection)
            throw std::runtime_error("The spawner on " + GetSceneObject().Path() +
                                     " has no template collection");
        // This pick only sets up the template and gives the pooling warning early; `Spawn` picks
        // again for each copy.
        SetSpawnObject(templateCollection->Random().Get());
    } else {
        SetSpawnObject(templateToSpawn.Get());
    }
    // Comes last because `Spawn` needs the point and the template set above.
    if (spawnOnCreated) Spawn();
}

void Spawner::OnDisabled() {
    Component::OnDisabled();
    if (selfCleanup && !quitting) CleanUp();
}

void Spawner::OnQuitting() {
    Component::OnQuitting();
    quitting = true;
}

// When pooling is on but the template has no `Poolable`, the pooled template is left empty and
// `templateToSpawn` stays as it was. `Spawn` then instantiates whatever that field holds.
void Spawner::SetSpawnObject(Engine::SceneObject* templateObject) {
    if (shouldPool) {
        poolableTemplate = PoolableOf(templateObject);
        if (!poolableTemplate) {
            Engine::Log::Warning("Spawner {} is set to pool but its template has no poolable component",
                                 GetSceneObject().name);
            return;
        }
    }
    templateToSpawn = templateObject;
}

// Unlike `SetSpawnObject`, this takes a template without a `Poolable` and logs nothing; such a
// template is then instantiated even with `shouldPool` set.
void Spawner::SetTemplate(Engine::SceneObject* templateObject) {
    templateToSpawn = templateObject;
    // Else a pooling spawner would go on spawning the old template, placed as the new one.
    if (shouldPool) poolableTemplate = PoolableOf(templateObject);
}

void Spawner::ContextChanged(Engine::Object* context) {
    // A null context or another kind of object fails the cast and leaves the template alone.
    if (auto* object = dynamic_cast<Engine::SceneObject*>(context)) SetTemplate(object);
}

void Spawner::Spawn(Engine::SceneObject* templateObject) {
    SetSpawnObject(templateObject);
    Spawn();
}

void Spawner::Spawn(int amount) {
    // Zero or a negative amount spawns nothing.
    for (int i = 0; i < amount; ++i) Spawn();
}

void Spawner::RandomSpawn(int spawnChance) { RandomSpawn(spawnChance, Engine::SharedRandom()); }

void Spawner::RandomSpawn(int spawnChance, Engine::Random& random) {
    // A chance of 1 or less spawns for certain and draws nothing, so the random sequence does not
    // advance.
    if (spawnChance <= 1 || random.Range(0, spawnChance) == 0) Spawn();
}

void Spawner::SpawnAfterSeconds(float seconds) { Invoke("Spawn", seconds); }

void Spawner::SetSpawnPoint(Engine::Transform* point) {
    // Checked before the assignment, so the point in use survives a bad call.
    if (!point)
        throw std::invalid_argument("The spawner on " + GetSceneObject().Path() + " was given no point");
    spawnPoint_ = Target(*point);
}

// The point stays set afterwards, so later plain spawns use it too.
void Spawner::SpawnAtPoint(Engine::Transform* point) {
    SetSpawnPoint(point);
    Spawn();
}

void Spawner::SpawnAtPoint(Engine::Vector3 position) {
    SetSpawnPoint(position);
    Spawn();
}

void Spawner::SpawnAtPositions(const std::vector<Engine::Vector3>& positions, float delay) {
    // Without a delay all copies are made within this call; otherwise a routine spaces them out.
    if (delay != 0) {
        StartRoutine(SpawnAtPostionsWithDelay(positions, delay));
        return;
    }
    for (Engine::Vector3 position : positions) SpawnAtPoint(position);
}

// `positions` is taken by value because the routine goes on after the caller has returned, when a
// reference to the caller's list could dangle.
Engine::Routine Spawner::SpawnAtPostionsWithDelay(std::vector<Engine::Vector3> positions, float delay) {
    for (Engine::Vector3 position : positions) {
        SpawnAtPoint(position);
        co_await Engine::Seconds{delay};
    }
}

// The followed transform comes first, then the `spawnPoint` field, and with neither the result is
// no rotation.
Engine::Quaternion Spawner::SpawnRotation() const {
    if (Engine::Transform* followed = spawnPoint_.Transform()) return followed->Rotation();
    if (spawnPoint) return spawnPoint->Rotation();
    return Engine::Quaternion(1, 0, 0, 0);
}

// False as well for a spawner that is not an interface element, or that has no canvas above it.
bool Spawner::IsRenderMode(Engine::RenderMode mode) const {
    if (!IsInterfaceElement(GetSceneObject())) return false;
    Engine::Canvas* canvas = GetSceneObject().GetComponentInParent<Engine::Canvas>();
    return canvas && canvas->GetRenderMode() == mode;
}

Engine::Vector3 Spawner::SpawnPosition(const Engine::SceneObject& original) const {
    const Engine::Vector3 own = original.GetTransform().LocalPosition();
    // The template's local position is then used unchanged, without the screen conversion below.
    if (!useSpawnPointPosition) return own;
    // A point at (10, 0, 0) and a template offset of (0, 2, 0) give (10, 2, 0).
    Engine::Vector3 position = spawnPoint_.Position() + (useTemplateOffsets ? own : Engine::Vector3(0, 0, 0));
    // A spawner on a screen canvas places in screen pixels; an object of the world is placed
    // where that pixel shows. World canvases are already in the world.
    if (IsRenderMode(Engine::RenderMode::ScreenSpaceOverlay) && !IsInterfaceElement(original)) {
        Engine::Camera* camera = Engine::Camera::Current();
        if (!camera)
            throw std::runtime_error("There is no camera to place a spawn of " + GetSceneObject().Path());
        // Makes the depth relative to the camera: a position at z 0 seen from a camera at z -10 is
        // handed over with z 10.
        position.z -= camera->GetTransform().Position().z;
        position = camera->ScreenToWorldPoint(position);
    }
    return position;
}

Engine::Vector3 Spawner::SpawnScale(const Engine::SceneObject& original) const {
    if (!useSpawnPointScale) return original.GetTransform().LocalScale();
    // A bare position has no scale; the spawn-point transform still has one.
    if (Engine::Transform* followed = spawnPoint_.Transform()) return followed->LocalScale();
    return spawnPoint ? spawnPoint->LocalScale() : original.GetTransform().LocalScale();
}

void Spawner::Spawn() {
    if (spawnableType == SpawnableType::COLLECTION) {
        if (!templateCollection)
            throw std::runtime_error("The spawner on " + GetSceneObject().Path() +
                                     " has no template collection");
        templateToSpawn = templateCollection->Random();
        // Looked up again with each pick, so that the pooled template and `templateToSpawn` are
        // the same object.
        poolableTemplate = PoolableOf(templateToSpawn.Get());
    }
    // Null when pooling is off or the template has no `Poolable`; the copy is then instantiated.
    Poolable* pooled = shouldPool ? poolableTemplate.Get() : nullptr;
    Engine::SceneObject* original = pooled ? &pooled->GetSceneObject() : templateToSpawn.Get();
    if (!original) throw std::runtime_error("The spawner on " + GetSceneObject().Path() + " has no template");

    const Engine::Quaternion own = original->GetTransform().LocalRotation();
    // The spawn point's rotation stands on the left, so the template's own rotation is applied
    // first and then turned with the point.
    const Engine::Quaternion rotation =
        useSpawnPointRotation ? SpawnRotation() * (useTemplateOffsets ? own : Engine::Quaternion(1, 0, 0, 0))
                              : own;
    const Engine::Vector3 position = SpawnPosition(*original);
    const Engine::Vector3 scale = SpawnScale(*original);
    Engine::SceneObject* parent = spawnParent ? &spawnParent->GetSceneObject() : nullptr;

    if (pooled) {
        // The pool may give no copy; nothing is then remembered or raised, but a loop still goes
        // on.
        if (Poolable* copy = PoolManager::Spawn(*pooled, position, rotation)) {
            Engine::SceneObject& object = copy->GetSceneObject();
            object.SetParent(parent, true);
            // Set after the parent, because a local scale is relative to it and changing parents
            // could alter it.
            object.GetTransform().SetLocalScale(scale);
            // Remembered before the event, so that a listener calling `CleanUp` already reaches
            // this copy.
            Remember(*copy, copy->SpawnCount());
            onSpawn_.Raise(object);
        }
    } else {
        Engine::SceneObject& object = Engine::Instantiate(*original, position, rotation, parent);
        object.GetTransform().SetLocalScale(scale);
        // The transform stands for the object here, and the 0 is not read, since `StillOut`
        // compares counts only for a `Poolable`.
        Remember(object.GetTransform(), 0);
        onSpawn_.Raise(object);
    }
    // The next pass is scheduled only once this one is through, so an exception above ends the
    // loop. Clearing `loopSpawning` still lets a pass already scheduled run once.
    if (loopSpawning) SpawnAfterSeconds(spawnRate);
}

void Spawner::Remember(Engine::Component& made, std::uint32_t spawn) {
    // Copies no longer out are forgotten here, so that the list stays as long as what is out.
    std::erase_if(cleanupObjects, [](const Spawned& each) { return !StillOut(each); });
    cleanupObjects.push_back({&made, spawn});
}

void Spawner::CleanUp() {
    for (const Spawned& each : cleanupObjects) {
        // Skips copies that are gone or were spawned again since. The casts below accept the null
        // this returns.
        Engine::Component* component = StillOut(each);
        if (auto* poolable = dynamic_cast<Poolable*>(component))
            poolable->Kill();
        else if (component)
            Engine::World::Current().Destroy(component->GetSceneObject());
    }
    cleanupObjects.clear();
}

}  // namespace Ostrello

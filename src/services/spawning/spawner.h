#pragma once

#include <cstdint>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "foundation/gameplay/spawning.h"
#include "foundation/gameplay/target.h"
#include "foundation/templates/template_referencer.h"

namespace Engine {
class Random;
class Transform;
}  // namespace Engine

namespace Ostrello {

class Poolable;
class TemplateCollection;

/// Makes copies of a template, or of a random template of a collection, at its spawn point: through
/// the template's pool or by plain instantiation, once, over and over, on request or at a list of
/// positions. Remembers what it made, so that it can take it away again.
class Spawner : public Engine::Component,
                public ITemplateReferencer,
                public IContextListener,
                public ISpawner {
public:
    enum class SpawnableType : std::int32_t {
        SCENE_OBJECT = 0,  // `templateToSpawn`
        COLLECTION = 1,    // a random template of `templateCollection` at each spawn
    };

    /// One made copy: the copy's `Poolable` when pooled (with the spawn it came from, since a pool
    /// hands the same copy out again), else the new object's transform.
    struct Spawned {
        Engine::Ref<Engine::Component> component;
        std::uint32_t spawn = 0;
    };

    static void Describe(Engine::TypeBuilder<Spawner>& type);

    Engine::SceneObject* Template() const final { return templateToSpawn.Get(); }
    /// Also takes the template's pool when pooling.
    void SetTemplate(Engine::SceneObject* templateObject) final;
    /// A scene object becomes the template (and its pool); anything else is ignored.
    void ContextChanged(Engine::Object* context) final;
    /// Takes the object as the template, then spawns.
    void Spawn(Engine::SceneObject* templateObject) final;

    /// One copy now; with `loopSpawning`, the next is scheduled `spawnRate` seconds on.
    virtual void Spawn();
    void Spawn(int amount);
    /// Spawns with a chance of one in `spawnChance` (always for 1 or less).
    void RandomSpawn(int spawnChance);
    void RandomSpawn(int spawnChance, Engine::Random& random);
    /// `Spawn` after `seconds` of game time.
    void SpawnAfterSeconds(float seconds);
    void SpawnAtPoint(Engine::Transform* point);
    void SpawnAtPoint(Engine::Vector3 position);
    /// Spawns at each position in turn: all now with a delay of 0, else `delay` seconds apart.
    void SpawnAtPositions(const std::vector<Engine::Vector3>& positions, float delay = 0);
    /// Kills or destroys every copy made that is still out, and forgets them.
    void CleanUp();

    const Target& SpawnPoint() const { return spawnPoint_; }
    void SetSpawnPoint(const Target& point) { spawnPoint_ = point; }
    void SetSpawnPoint(Engine::Transform* point);
    void SetSpawnPoint(Engine::Vector3 position) { spawnPoint_ = Target(position); }
    /// The rotation of the followed transform, else of `spawnPoint`, else none.
    Engine::Quaternion SpawnRotation() const;

    /// Raised with each copy.
    Engine::Signal<Engine::SceneObject&>& onSpawn() { return onSpawn_; }

    bool spawnOnCreated = false;
    bool loopSpawning = false;
    float spawnRate = 1;  // seconds between the spawns of a loop
    SpawnableType spawnableType = SpawnableType::SCENE_OBJECT;
    Engine::Ref<Engine::SceneObject> templateToSpawn;
    Engine::Ref<TemplateCollection> templateCollection;
    Engine::Ref<Engine::Transform> spawnPoint;
    bool selfCleanup = false;
    bool shouldPool = false;
    Engine::Ref<Engine::Transform> spawnParent;
    bool useTemplateOffsets = false;
    bool useSpawnPointRotation = false;
    bool useSpawnPointPosition = true;
    bool useSpawnPointScale = false;
    bool quitting = false;
    Engine::Ref<Poolable> poolableTemplate;
    std::vector<Spawned> cleanupObjects;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnQuitting() override;

private:
    void SpawnOne() { Spawn(); }
    void SetSpawnObject(Engine::SceneObject* templateObject);
    Engine::Routine SpawnAtPostionsWithDelay(std::vector<Engine::Vector3> positions, float delay);
    /// Whether the spawner sits on an interface element whose canvas renders in `mode`.
    bool IsRenderMode(Engine::RenderMode mode) const;
    Engine::Vector3 SpawnPosition(const Engine::SceneObject& original) const;
    Engine::Vector3 SpawnScale(const Engine::SceneObject& original) const;
    void Remember(Engine::Component& made, std::uint32_t spawn);

    Target spawnPoint_;
    Engine::Signal<Engine::SceneObject&> onSpawn_;
};

}  // namespace Ostrello

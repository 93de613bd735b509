#pragma once

#include <functional>

#include "base/random.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"
#include "foundation/gameplay/spawning.h"
#include "foundation/templates/template_referencer.h"

namespace Ostrello {

/// Makes copies of a template object at its own place: on start after a delay, on request, by
/// chance, and over and over at `spawnRate` when looping.
class SpawnerSimple : public Engine::Component,
                      public ITemplateReferencer,
                      public IContextListener,
                      public ISpawner {
public:
    static void Describe(Engine::TypeBuilder<SpawnerSimple>& type);

    Engine::SceneObject* Template() const override { return templateToSpawn.Get(); }
    void SetTemplate(Engine::SceneObject* object) override { templateToSpawn = object; }
    /// A scene object becomes the template; anything else is ignored.
    void ContextChanged(Engine::Object* context) override;
    void Spawn(Engine::SceneObject* templateObject) override;
    /// One copy at this object's position and rotation (none without a template); with
    /// `loopSpawning`, the next is scheduled `spawnRate` seconds on.
    virtual void Spawn();
    void Spawn(int amount);
    /// `Spawn` after `seconds` of game time.
    void SpawnAfterSeconds(float seconds);
    /// Spawns with a chance of one in `spawnChance` (always for 1 or less).
    void RandomSpawn(int spawnChance);
    void RandomSpawn(int spawnChance, Engine::Random& random);

    /// Raised with each new copy.
    Engine::Signal<Engine::SceneObject&>& onSpawn() { return onSpawn_; }

    bool spawnOnStart = false;
    float startDelay = 0;
    bool loopSpawning = false;
    float spawnRate = 1;
    bool applyScale = false;
    Engine::Ref<Engine::SceneObject> templateToSpawn;

protected:
    void OnStarted() override;

private:
    void SpawnOne() { Spawn(); }
    Engine::Signal<Engine::SceneObject&> onSpawn_;
};

}  // namespace Ostrello

#include "foundation/gameplay/spawner_simple.h"

#include <stdexcept>

#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/shared_random.h"

namespace Ostrello {

void SpawnerSimple::Describe(Engine::TypeBuilder<SpawnerSimple>& type) {
    type.Field("spawnOnStart", &SpawnerSimple::spawnOnStart)
        .Field("startDelay", &SpawnerSimple::startDelay)
        .Field("loopSpawning", &SpawnerSimple::loopSpawning)
        .Field("spawnRate", &SpawnerSimple::spawnRate)
        .Field("applyScale", &SpawnerSimple::applyScale)
        .Field("templateToSpawn", &SpawnerSimple::templateToSpawn)
        .Method("Spawn", &SpawnerSimple::SpawnOne)
        .Method("SpawnAmount", static_cast<void (SpawnerSimple::*)(int)>(&SpawnerSimple::Spawn))
        .Method("SpawnAfterSeconds", &SpawnerSimple::SpawnAfterSeconds)
        .Method("RandomSpawn", static_cast<void (SpawnerSimple::*)(int)>(&SpawnerSimple::RandomSpawn))
        .Method("ContextChanged", &SpawnerSimple::ContextChanged);
}

void SpawnerSimple::OnStarted() {
    if (spawnOnStart) SpawnAfterSeconds(startDelay);
}

void SpawnerSimple::SpawnAfterSeconds(float seconds) { Invoke("Spawn", seconds); }

void SpawnerSimple::Spawn() {
    if (Engine::SceneObject* original = templateToSpawn.Get()) {
        const Engine::Transform& here = GetTransform();
        Engine::SceneObject& copy = Engine::Instantiate(*original, here.Position(), here.Rotation());
        if (applyScale) copy.GetTransform().SetLocalScale(here.LocalScale());
        onSpawn_.Raise(copy);
    }
    if (loopSpawning) SpawnAfterSeconds(spawnRate);
}

void SpawnerSimple::Spawn(Engine::SceneObject* templateObject) {
    templateToSpawn = templateObject;
    Spawn();
}

void SpawnerSimple::Spawn(int amount) {
    for (int i = 0; i < amount; ++i) Spawn();
}

void SpawnerSimple::RandomSpawn(int spawnChance) {
    if (spawnChance <= 1)
        Spawn();
    else
        RandomSpawn(spawnChance, Engine::SharedRandom());
}

void SpawnerSimple::RandomSpawn(int spawnChance, Engine::Random& random) {
    if (spawnChance < 0) throw std::out_of_range("spawnChance must not be negative");
    if (random.Range(0, spawnChance) == 0) Spawn();
}

void SpawnerSimple::ContextChanged(Engine::Object* context) {
    if (auto* object = dynamic_cast<Engine::SceneObject*>(context)) templateToSpawn = object;
}

}  // namespace Ostrello

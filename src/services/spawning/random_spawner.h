#pragma once

#include <unordered_map>

#include "engine/object/ref.h"
#include "services/spawning/spawner.h"

namespace Ostrello {

class Key;

/// A spawner whose spawns happen by chance, and with `spawnCountDelay` not before `minSpawnDelay`
/// calls since the last spawn of its `typeKey`. A loop ends at the first call that does not spawn.
class RandomSpawner : public Spawner {
public:
    static void Describe(Engine::TypeBuilder<RandomSpawner>& type);

    void Spawn() override;
    using Spawner::Spawn;

    float spawnOds = 0.5f;  // chance of a spawn per call
    bool spawnCountDelay = false;
    int minSpawnDelay = 10;  // calls needed between spawns
    Engine::Ref<Key> typeKey;
    std::unordered_map<const Key*, int> counters;
};

}  // namespace Ostrello

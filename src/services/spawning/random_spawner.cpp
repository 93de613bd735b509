/*
 * Puts a count of calls and a random draw in front of `Spawner::Spawn`. A call has to pass both to
 * spawn, and the count starts again only after a spawn.
 */
#include "services/spawning/random_spawner.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/shared_random.h"
#include "foundation/keys/key.h"

namespace Ostrello {

void RandomSpawner::Describe(Engine::TypeBuilder<RandomSpawner>& type) {
    type.Field("spawnOds", &RandomSpawner::spawnOds)
        .Field("spawnCountDelay", &RandomSpawner::spawnCountDelay)
        .Field("minSpawnDelay", &RandomSpawner::minSpawnDelay)
        .Field("typeKey", &RandomSpawner::typeKey);
}

void RandomSpawner::Spawn() {
    if (spawnCountDelay) {
        if (!typeKey)
            throw std::runtime_error("The random spawner on " + GetSceneObject().Path() +
                                     " counts calls but has no type key");
        // With `minSpawnDelay` 10, nine calls return here and the tenth goes on to the draw. If
        // that draw fails the count is kept, so each following call draws again.
        if (++counters[typeKey.Get()] < minSpawnDelay) return;
    }
    // With odds of 0.5, a draw of 0.4 spawns and one of 0.5 does not.
    if (Engine::SharedRandom().Value() >= spawnOds) return;
    Spawner::Spawn();
    if (spawnCountDelay) counters[typeKey.Get()] = 0;
}

}  // namespace Ostrello

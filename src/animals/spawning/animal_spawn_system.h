#pragma once

#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/random.h"
#include "engine/object/ref.h"
#include "foundation/application/singleton.h"

class AnimalEntity;
class TimeOfDay;
class TreeData;

/// The rules of who may visit which tree when: the tree's seed, nutrients and level, the species'
/// window of the day, the animals it follows, and a chance drawn from a generator seeded by the
/// day, the species and the seed, so a day's answer is the same every time it is asked. The checks
/// fall every `spawnCheckInterval` seconds on the local clock.
class AnimalSpawnSystem : public Ostrello::Singleton<AnimalSpawnSystem> {
public:
    static void Describe(Engine::TypeBuilder<AnimalSpawnSystem>& type);
    /// The period used when `spawnCheckInterval` is not positive, which content must not ask for.
    static constexpr int FALLBACK_INTERVAL = 300;

    AnimalSpawnSystem();

    /// The debug date when `debug` is set, else today on the local clock.
    Engine::DateTime DefaultDate() const;
    /// Whether the animal may visit the tree at `time` (now when none), drawing from `random`, or
    /// from the day's own generator when none is given.
    bool CanSpawn(TreeData* treeSeed, AnimalEntity* animalEntity, std::optional<Engine::DateTime> time = {},
                  Engine::Random* random = nullptr);
    /// The tree's side alone: its seed, its nutrients and its level.
    bool CanSpawnForTree(TreeData* treeSeed, AnimalEntity* animal) const;
    /// Seconds from `fromTime` to the next check; a full interval exactly on a check.
    float GetTimeTillNextSpawnCheck(Engine::DateTime fromTime) const;
    /// The first check after `fromTime`, exactly on the clock's multiple of the interval.
    Engine::DateTime NextSpawnCheck(Engine::DateTime fromTime) const;
    /// The first check at which the animal may visit, within `timeLimit` seconds (the first check is
    /// always tried).
    std::optional<Engine::DateTime> AnimalNextSpawnTime(TreeData* treeData, AnimalEntity* animal,
                                                        Engine::DateTime fromTime, int timeLimit);
    int SpawnCheckInterval() const;

    Engine::DateTime EpochTime = Engine::DateTime::Create(1970, 1, 1);
    bool debug = false;
    int debugYear = 1970;
    int debugMonth = 1;
    int debugDay = 1;
    int spawnCheckInterval = 300;  // seconds
    float minimumNutrientAttract = 0.3f;
    Engine::Ref<TimeOfDay> timeOfday;

private:
    /// `CanSpawn` with the animals being tested above this one, so that a loop of interests ends.
    bool CanSpawnOnPath(TreeData* treeSeed, AnimalEntity* animalEntity, std::optional<Engine::DateTime> time,
                        Engine::Random& random, std::vector<AnimalEntity*>& path);
    /// Whole seconds from the epoch, time zones ignored.
    std::int64_t SecondsSinceEpoch(Engine::DateTime moment) const;
};

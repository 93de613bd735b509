/*
 * Decides whether a species may visit a tree at a given moment and computes when the spawn checks
 * fall. CanSpawn picks the random generator, then CanSpawnOnPath tests the tree, the time window,
 * the followed species and last the chance, recursing through animalInterests. Check times are
 * multiples of the interval counted from EpochTime, and AnimalNextSpawnTime steps through them,
 * asking CanSpawn at each. CanSpawn refuses visits while timeOfday is unset.
 */
#include "animals/spawning/animal_spawn_system.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "animals/spawning/animal_entity.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/lighting/time_of_day.h"
#include "garden/model/tree_data.h"
#include "platform/clock.h"

namespace {

Engine::DateTime LocalNow() { return Engine::World::Current().GetClock().LocalNow(); }

}  // namespace

void AnimalSpawnSystem::Describe(Engine::TypeBuilder<AnimalSpawnSystem>& type) {
    type.Field("EpochTime", &AnimalSpawnSystem::EpochTime)
        .Field("debug", &AnimalSpawnSystem::debug)
        .Field("debugYear", &AnimalSpawnSystem::debugYear)
        .Field("debugMonth", &AnimalSpawnSystem::debugMonth)
        .Field("debugDay", &AnimalSpawnSystem::debugDay)
        .Field("spawnCheckInterval", &AnimalSpawnSystem::spawnCheckInterval)
        .Field("minimumNutrientAttract", &AnimalSpawnSystem::minimumNutrientAttract)
        .Field("timeOfday", &AnimalSpawnSystem::timeOfday);
}

AnimalSpawnSystem::AnimalSpawnSystem() {
    // The debug date starts as the day the system was made, when there is a clock to ask.
    if (Engine::World::CurrentOrNull()) {
        const Engine::DateTime today = LocalNow();
        debugYear = today.Year();
        debugMonth = today.Month();
        debugDay = today.Day();
    }
}

Engine::DateTime AnimalSpawnSystem::DefaultDate() const {
    if (debug) {
        // An impossible date is reported and control falls through to the local date below, so a
        // bad debug setting does not stop spawning.
        try {
            return Engine::DateTime::Create(debugYear, debugMonth, debugDay);
        } catch (const std::out_of_range&) {
            Engine::Log::Error("{}: the debug date {}-{}-{} is not a date; today is used",
                               GetSceneObject().Path(), debugYear, debugMonth, debugDay);
        }
    }
    return LocalNow().Date();
}

int AnimalSpawnSystem::SpawnCheckInterval() const {
    // Callers divide by this value and step by it, so it must stay positive: zero would break the
    // remainder in NextSpawnCheck and keep the search in AnimalNextSpawnTime from advancing.
    if (spawnCheckInterval > 0) return spawnCheckInterval;
    Engine::Log::Error("{}: spawnCheckInterval must be at least 1 second; {} is used",
                       GetSceneObject().Path(), FALLBACK_INTERVAL);
    return FALLBACK_INTERVAL;
}

std::int64_t AnimalSpawnSystem::SecondsSinceEpoch(Engine::DateTime moment) const {
    return (moment - EpochTime).ticks / Engine::TimeSpan::TicksPerSecond;  // toward zero
}

bool AnimalSpawnSystem::CanSpawnForTree(TreeData* treeSeed, AnimalEntity* animal) const {
    if (!treeSeed || !animal) return false;
    // An empty list accepts any seed. Otherwise one entry must match by ID, and null entries match
    // nothing.
    if (!animal->seedInterests.empty() &&
        std::none_of(animal->seedInterests.begin(), animal->seedInterests.end(),
                     [&](const Engine::Ref<TreeData>& seed) { return seed && seed->ID() == treeSeed->ID(); }))
        return false;
    // All listed nutrients must pass, not just one. A null entry, a nutrient the tree lacks, or an
    // effect exactly equal to the threshold refuses the visit.
    for (const Engine::Ref<NutrientEntity>& nutrient : animal->nutrientInterests) {
        const NutrientEntity* own = nutrient ? treeSeed->GetNutrient(nutrient->name) : nullptr;
        if (!own || treeSeed->GetNutrientAffect(own) <= minimumNutrientAttract) return false;
    }
    // The two levels are offset by one: a minTreeLevel of 1 accepts growthLevel 0, and 3 needs
    // growthLevel 2.
    return treeSeed->growthLevel >= animal->minTreeLevel - 1;
}

bool AnimalSpawnSystem::CanSpawn(TreeData* treeSeed, AnimalEntity* animalEntity,
                                 std::optional<Engine::DateTime> time, Engine::Random* random) {
    if (!treeSeed || !animalEntity) return false;
    std::optional<Engine::Random> own;
    if (!random) {
        // Only the date enters the seed, so checks at different hours of one day start from the
        // same sequence. The debug date therefore changes the draw, while the time window still
        // follows timeOfday.
        const Engine::DateTime day = time ? time->Date() : DefaultDate();
        // The sum wraps in 32 bits, and a negative seed is as good as any other.
        const auto seed = static_cast<std::uint32_t>(SecondsSinceEpoch(day)) +
                          static_cast<std::uint32_t>(animalEntity->ID()) +
                          static_cast<std::uint32_t>(treeSeed->ID());
        own.emplace(seed);
        random = &*own;
    }
    std::vector<AnimalEntity*> path;
    return CanSpawnOnPath(treeSeed, animalEntity, time, *random, path);
}

// Walks the followed species depth first, and each must pass the same tests for this tree, its own
// chance included. They share one generator and draw before the animal that follows them, so
// reordering animalInterests can change a day's answer.
bool AnimalSpawnSystem::CanSpawnOnPath(TreeData* treeSeed, AnimalEntity* animalEntity,
                                       std::optional<Engine::DateTime> time, Engine::Random& random,
                                       std::vector<AnimalEntity*>& path) {
    if (!animalEntity) return false;
    // The path holds only the species now being tested above this one. A following B following A
    // is refused on the second A, while a species reached through two separate branches is tested
    // twice without complaint.
    if (std::find(path.begin(), path.end(), animalEntity) != path.end()) {
        Engine::Log::Error("{}: its animal interests lead back to {}", path.front()->BaseName(),
                           animalEntity->BaseName());
        return false;
    }
    if (!timeOfday) {
        Engine::Log::Error("{} has no time of day", GetSceneObject().Path());
        return false;
    }
    const float t = time ? timeOfday->GetNormalizedTimeAtDateTime(*time) : timeOfday->NormalizedTime();
    if (!CanSpawnForTree(treeSeed, animalEntity) || !animalEntity->InTimeRange(t)) return false;
    path.push_back(animalEntity);
    for (const Engine::Ref<AnimalEntity>& interest : animalEntity->animalInterests) {
        if (!CanSpawnOnPath(treeSeed, interest.Get(), time, random, path)) {
            path.pop_back();
            return false;
        }
    }
    // Every exit after the push must pop, or a sibling branch would mistake this species for one
    // of its ancestors.
    path.pop_back();
    // The draw comes last, so a species refused by an earlier test takes no number of its own from
    // the shared generator.
    return animalEntity->SpawnChance() >= random.Range(0, 100);
}

Engine::DateTime AnimalSpawnSystem::NextSpawnCheck(Engine::DateTime fromTime) const {
    const std::int64_t interval = SpawnCheckInterval();
    const std::int64_t s = SecondsSinceEpoch(fromTime);
    // The second remainder makes negative values positive. With an interval of 300, s = 650 leaves
    // 50 and gives 900, s = 600 leaves 0 and gives 900, and s = -100 leaves 200 and gives 0.
    const std::int64_t remainder = ((s % interval) + interval) % interval;  // also before the epoch
    return EpochTime + Engine::TimeSpan{(s + interval - remainder) * Engine::TimeSpan::TicksPerSecond};
}

float AnimalSpawnSystem::GetTimeTillNextSpawnCheck(Engine::DateTime fromTime) const {
    return static_cast<float>((NextSpawnCheck(fromTime) - fromTime).TotalSeconds());
}

std::optional<Engine::DateTime> AnimalSpawnSystem::AnimalNextSpawnTime(TreeData* treeData,
                                                                       AnimalEntity* animal,
                                                                       Engine::DateTime fromTime,
                                                                       int timeLimit) {
    const std::int64_t interval = SpawnCheckInterval();
    // Within one day the candidates share a seed and differ by their time of day; a candidate past
    // midnight brings a new seed and so a new chance.
    for (Engine::DateTime candidate = NextSpawnCheck(fromTime);;
         candidate = candidate + Engine::TimeSpan{interval * Engine::TimeSpan::TicksPerSecond}) {
        if (CanSpawn(treeData, animal, candidate)) return candidate;
        // Stops when the following check would exceed the limit. With an interval of 300, a limit
        // of 1000 and the first check 200 seconds away, it tries 200, 500 and 800, then gives up
        // because 1100 is too late.
        if (static_cast<float>((candidate - fromTime).TotalSeconds()) + static_cast<float>(interval) >
            static_cast<float>(timeLimit))
            return std::nullopt;
    }
}

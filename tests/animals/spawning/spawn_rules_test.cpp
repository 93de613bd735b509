/*
 * Checks the rules that decide whether an animal may visit a tree at a given moment, without
 * spawning anything. The content gives each animal its own mix of rarity, hours, seeds, nutrients
 * and leaders, and the fixture hands a frozen time of day to one spawn system. Tests change the
 * loaded animals and trees in place, ask the system for a verdict and compare it with a result
 * worked out by hand or from an equally seeded generator. Content errors are checked by counting
 * log entries, so a test clears the log once it has counted them.
 */
#include <gtest/gtest.h>

#include <string>

#include "animals/animals_fixture.h"
#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/lighting/time_of_day.h"
#include "garden/model/tree_data.h"

namespace {

using Engine::DateTime;

// Rarities, a time of day that a test may freeze, two seeds and animals of every kind of rule.
const Engine::ContentFiles kRules = {
    {"assets/rarity/always.yaml", "Entity: {id: 800, data: [{key: SpawnChance, dynamicValue: {int: 100}}]}"},
    {"assets/rarity/even.yaml", "Entity: {id: 801, data: [{key: SpawnChance, dynamicValue: {int: 50}}]}"},
    {"assets/rarity/never.yaml", "Entity: {id: 802, data: [{key: SpawnChance, dynamicValue: {int: -1}}]}"},
    {"assets/time.yaml", "TimeOfDay: {automatic: false, time: 0.5, speed: 1}"},  // one game day a day
    {"assets/trees/oak.yaml", "TreeData: {id: 1001}"},
    {"assets/trees/pine.yaml", "TreeData: {id: 1002}"},
    {"assets/animals/owl.yaml",
     "AnimalEntity: {id: 901, data: [{key: Rarity, dynamicValue: {Object: assets/rarity/always}}]}"},
    {"assets/animals/fox.yaml",
     "AnimalEntity: {id: 902, animalInterests: [assets/animals/rabbit], data: [{key: Rarity, dynamicValue: "
     "{Object: "
     "assets/rarity/even}}]}"},
    {"assets/animals/rabbit.yaml",
     "AnimalEntity: {id: 903, data: [{key: Rarity, dynamicValue: {Object: assets/rarity/even}}]}"},
    {"assets/animals/shy.yaml",
     "AnimalEntity: {id: 904, data: [{key: Rarity, dynamicValue: {Object: assets/rarity/never}}]}"},
    {"assets/animals/plain.yaml", "AnimalEntity: {id: 905}"},
    {"assets/animals/picky.yaml",
     "AnimalEntity: {id: 906, seedInterests: [assets/trees/pine], minTreeLevel: 3, data: [{key: Rarity, "
     "dynamicValue: "
     "{Object: assets/rarity/always}}]}"},
    {"assets/nutrients/water.yaml", "NutrientEntity: {id: 701}"},
    {"assets/nutrients/light.yaml", "NutrientEntity: {id: 702}"},
    {"assets/animals/thirsty.yaml", "AnimalEntity: {id: 910, nutrientInterests: [assets/nutrients/water]}"},
    {"assets/animals/one.yaml", "AnimalEntity: {id: 907, animalInterests: [assets/animals/two]}"},
    {"assets/animals/two.yaml", "AnimalEntity: {id: 908, animalInterests: [assets/animals/one]}"},
    {"assets/animals/twice.yaml",
     "AnimalEntity: {id: 909, animalInterests: [assets/animals/owl, assets/animals/owl], data: [{key: "
     "Rarity, "
     "dynamicValue: {Object: assets/rarity/always}}]}"},
};

class SpawnRulesTest : public Testing::AnimalsTest {
protected:
    SpawnRulesTest() {
        Load(kRules);
        Engine::SceneObject& object = Create("Spawn System");
        rules_ = &object.AddComponent<AnimalSpawnSystem>();
        // With speed 1 a moment's place in the day is its time value: midnight is 0 and noon is
        // 0.5. The visiting hours below are measured on that scale.
        rules_->timeOfday = library_.Find<TimeOfDay>("assets/time");
    }
    // Returns the loaded animal itself, not a copy, so a change lasts for the rest of the test.
    // The name must be in the content, as the result of the lookup is dereferenced straight away.
    AnimalEntity& Animal(const std::string& name) {
        return *library_.Find<AnimalEntity>("assets/animals/" + name);
    }
    TreeData& Seed(const std::string& name) { return *library_.Find<TreeData>("assets/trees/" + name); }

    AnimalSpawnSystem* rules_ = nullptr;
};

TEST_F(SpawnRulesTest, AVisitingWindowLeavesOutItsEnds) {
    struct Case {
        float start, end;
        bool inverse;
        float t;
        bool inside;
    };
    // The inverted window is the exact complement: both ends, refused by the plain window, are
    // admitted by the inverted one. The last two cases show that a window of the whole day still
    // leaves out midnight itself.
    for (const Case& c : {Case{0.25f, 0.75f, false, 0.25f, false}, Case{0.25f, 0.75f, false, 0.75f, false},
                          Case{0.25f, 0.75f, false, 0.5f, true}, Case{0.25f, 0.75f, true, 0.25f, true},
                          Case{0.25f, 0.75f, true, 0.75f, true}, Case{0.25f, 0.75f, true, 0.5f, false},
                          Case{0, 1, false, 0, false}, Case{0, 1, false, 0.001f, true}}) {
        AnimalEntity& animal = Animal("plain");
        animal.timeRange = {c.start, c.end};
        animal.inverseTimeRange = c.inverse;
        EXPECT_EQ(animal.InTimeRange(c.t), c.inside)
            << c.start << ".." << c.end << (c.inverse ? " inverted at " : " at ") << c.t;
    }
}

TEST_F(SpawnRulesTest, TheTreeMustOfferTheSeedAndTheLevel) {
    AnimalEntity& picky = Animal("picky");  // pine only, from level 3
    struct Case {
        const char* seed;
        int growthLevel;
        bool admitted;
    };
    // A tree's level is its growthLevel plus one: 2 makes level 3 and is enough, 1 makes level 2
    // and is not. The oak has the level but the wrong seed.
    for (const Case& c : {Case{"pine", 2, true}, Case{"pine", 1, false}, Case{"oak", 2, false}}) {
        TreeData& tree = Seed(c.seed);
        tree.growthLevel = c.growthLevel;
        EXPECT_EQ(rules_->CanSpawnForTree(&tree, &picky), c.admitted) << c.seed << " " << c.growthLevel;
    }
    Seed("oak").growthLevel = 0;
    // The owl lists no seeds, so any seed suits it.
    EXPECT_TRUE(rules_->CanSpawnForTree(&Seed("oak"), &Animal("owl")));  // level 1 admits a new tree
    EXPECT_FALSE(rules_->CanSpawnForTree(nullptr, &Animal("owl")));
}

TEST_F(SpawnRulesTest, ALikedNutrientMustHaveMoreThanItsShareOfTheTaps) {
    AnimalEntity& thirsty = Animal("thirsty");
    TreeData& pine = Seed("pine");
    struct Case {
        int water, light;
        bool admitted;
    };
    // Fewer than a hundred taps count as a hundred.
    for (const Case& c : {Case{30, 0, false}, Case{31, 0, true}, Case{60, 140, false}, Case{61, 139, true},
                          Case{0, 0, false}}) {
        // Emptied for each case, so that no counts are left over from the one before.
        pine.nutrientsDictionary.clear();
        for (auto [path, count] :
             {std::pair{"assets/nutrients/water", c.water}, {"assets/nutrients/light", c.light}}) {
            // The count goes on a clone, which leaves the nutrient in the library as it was
            // loaded.
            auto copy = library_.Find<NutrientEntity>(path)->Clone<NutrientEntity>();
            copy->SetCount(count);
            pine.nutrientsDictionary[copy->name] = std::move(copy);
        }
        // The share to beat is 30 in 100. Water at 60 of 200 taps is just 30 percent and fails, 61
        // passes. With 30 water taps and no others the total is raised to 100, so the share is 30
        // percent and not 100.
        EXPECT_EQ(rules_->CanSpawnForTree(&pine, &thirsty), c.admitted)
            << c.water << " of " << c.water + c.light;
    }
    pine.nutrientsDictionary.erase(library_.Find<NutrientEntity>("assets/nutrients/water")->name);
    EXPECT_FALSE(rules_->CanSpawnForTree(&pine, &thirsty));  // a seed that takes no water
    // One error in all: it comes from the absent nutrient, while the refusals for too small a
    // share logged nothing.
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();
}

TEST_F(SpawnRulesTest, TheDaysDrawIsTheSameAtEveryHourOfTheDay) {
    AnimalEntity& even = Animal("rabbit");
    TreeData& oak = Seed("oak");
    int visitingDays = 0;
    for (int day = 1; day <= 60; ++day) {
        // Asked one minute past midnight, since midnight itself lies outside the default hours and
        // would be refused whatever the draw.
        const bool first =
            rules_->CanSpawn(&oak, &even, DateTime::Create(2026, 3, 1).AddSeconds(86400.0 * day + 60));
        // Covers 00:30 to 23:30. The verdict must not change within a day, or an animal refused at
        // one check could turn up at the next.
        for (int halfHour = 1; halfHour < 48; ++halfHour)
            ASSERT_EQ(
                rules_->CanSpawn(&oak, &even,
                                 DateTime::Create(2026, 3, 1).AddSeconds(86400.0 * day + 1800.0 * halfHour)),
                first)
                << "day " << day << " half hour " << halfHour;
        visitingDays += first ? 1 : 0;
    }
    // The bounds are wide on purpose: they catch a draw that is stuck on one answer for all sixty
    // days, not a slight bias.
    EXPECT_GT(visitingDays, 10);  // about half of them
    EXPECT_LT(visitingDays, 50);
    const DateTime early = DateTime::Create(2026, 3, 1, 1);
    EXPECT_TRUE(rules_->CanSpawn(&oak, &Animal("owl"), early));
    // The chance of -1 lies below the lowest draw, 0, so the shy animal cannot pass.
    EXPECT_FALSE(rules_->CanSpawn(&oak, &Animal("shy"), early));
    EXPECT_FALSE(
        rules_->CanSpawn(&oak, &Animal("owl"), DateTime::Create(2026, 3, 1)));  // midnight: outside (0, 1)
    // Without a rarity the chance is 0, yet a draw of 0 still passes because the comparison
    // includes equality. The seed is the Unix time of the day's midnight plus the ids of animal
    // and tree, so asking at 01:00 uses the same seed as any other hour of that day.
    EXPECT_EQ(rules_->CanSpawn(&oak, &Animal("plain"), early),
              Engine::Random(std::uint32_t{1772323200 + 905 + 1001}).Range(0, 100) == 0);
}

TEST_F(SpawnRulesTest, AFollowerNeedsItsLeaderFirstAndDrawsAfterIt) {
    AnimalEntity& fox = Animal("fox");  // follows the rabbit; both at even chances
    TreeData& oak = Seed("oak");
    const DateTime noon = DateTime::Create(2026, 3, 1, 12);
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        // Two generators with one seed: the system uses up the first, while the second foretells
        // its draws.
        Engine::Random draws(seed);
        Engine::Random expected(seed);
        const bool rabbit = 50 >= expected.Range(0, 100);
        // The leader draws first and the follower second, from the same generator. With draws of
        // 20 and 70 the rabbit would come but the fox would not; swapping the order would change
        // the verdict for some seeds.
        const bool both = rabbit && 50 >= expected.Range(0, 100);
        EXPECT_EQ(rules_->CanSpawn(&oak, &fox, noon, &draws), both) << seed;
    }
    Animal("rabbit").timeRange = {0, 0.1f};  // the rabbit's hours are over: no fox
    Engine::Random any(7);
    // Noon is 0.5, outside (0, 0.1), so the leader is refused before chance matters and the seed
    // is of no account.
    EXPECT_FALSE(rules_->CanSpawn(&oak, &fox, noon, &any));
}

TEST_F(SpawnRulesTest, ALoopOfInterestsIsAContentError) {
    // Each of the two animals waits for the other. The search must notice that it has come back to
    // an animal still being decided, or it would recurse without end.
    EXPECT_FALSE(rules_->CanSpawn(&Seed("oak"), &Animal("one"), DateTime::Create(2026, 3, 1, 12)));
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    EXPECT_TRUE(
        rules_->CanSpawn(&Seed("oak"), &Animal("twice"), DateTime::Create(2026, 3, 1, 12)));  // not a loop
    // Still the one error from the loop: meeting the owl twice side by side is allowed, because
    // its first check has ended before the second begins.
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();
}

TEST_F(SpawnRulesTest, ChecksFallOnTheClocksMultiplesOfTheInterval) {
    // Checks lie on multiples of 300 seconds, so from 12:03:20.5 it is 99.5 seconds to 12:05.
    EXPECT_FLOAT_EQ(rules_->GetTimeTillNextSpawnCheck(DateTime::Create(2026, 3, 1, 12, 3, 20, 500)), 99.5f);
    // Exactly on a check the answer is the whole interval, not 0, so a caller that waits this long
    // moves on to the next check.
    EXPECT_FLOAT_EQ(rules_->GetTimeTillNextSpawnCheck(DateTime::Create(2026, 3, 1, 12, 5, 0)), 300);
    EXPECT_EQ(rules_->NextSpawnCheck(DateTime::Create(2026, 3, 1, 12, 3, 20, 500)),
              DateTime::Create(2026, 3, 1, 12, 5));

    // The shy animal fails the one check that a limit of 0 allows, and the search ends with no
    // time instead of running on.
    AnimalEntity& shy = Animal("shy");
    EXPECT_EQ(rules_->AnimalNextSpawnTime(&Seed("oak"), &shy, DateTime::Create(2026, 3, 1, 12), 0),
              std::nullopt);
    const auto next =
        rules_->AnimalNextSpawnTime(&Seed("oak"), &Animal("owl"), DateTime::Create(2026, 3, 1, 12, 1), 0);
    EXPECT_EQ(next, DateTime::Create(2026, 3, 1, 12, 5));  // the first check is tried even past the limit

    // An interval of 0 has no multiples to wait for. The call logs an error and still gives a
    // positive wait, so a loop built on it does not spin.
    rules_->spawnCheckInterval = 0;
    EXPECT_FLOAT_EQ(rules_->GetTimeTillNextSpawnCheck(DateTime::Create(2026, 3, 1, 12, 4)), 60);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();
}

TEST_F(SpawnRulesTest, TheRarityGivesTheChance) {
    AnimalEntity& owl = Animal("owl");
    EXPECT_EQ(owl.Rarity(), library_.Find<Ostrello::Entity>("assets/rarity/always"));
    // The chance is read from the data of the rarity entity that the animal refers to; the animal
    // holds no chance of its own.
    EXPECT_EQ(owl.SpawnChance(), 100);
    EXPECT_EQ(Animal("plain").SpawnChance(), 0);
}

}  // namespace

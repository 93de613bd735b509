/*
 * Runs the spawner against planted trees and checks who arrives, when, where and what a visitor
 * does as its stay ends. The fixture sets up the ground map, a side entry and the spawn rules
 * first, because the spawner's first pass runs as soon as its object becomes active. A test plants
 * its trees before that, then reads the visitors from the shared list of scene animals and moves
 * the clock on in fixed frames. Further tests call the spawner or a visitor directly, to fix the
 * position, the camera or the draw.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "animals/movement/movement_fixture.h"
#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_controller.h"
#include "engine/graphics/camera.h"
#include "engine/scene/cloner.h"
#include "garden/lighting/time_of_day.h"

namespace {

using Type = MovementMap::MovementType;

// Three walkers that always come, one of them twice over, and a flier with no map to fly on.
const Engine::ContentFiles kGarden = {
    {"assets/rarity/always.yaml", "Entity: {id: 800, data: [{key: SpawnChance, dynamicValue: {int: 100}}]}"},
    {"assets/time.yaml", "TimeOfDay: {automatic: false, time: 0.5}"},
    {"assets/animals/rabbit.yaml",
     "AnimalEntity: {id: 901, maxInScene: 2, data: [{key: Rarity, dynamicValue: {Object: "
     "assets/rarity/always}}]}"},
    {"assets/animals/fox.yaml",
     "AnimalEntity: {id: 902, data: [{key: Rarity, dynamicValue: {Object: assets/rarity/always}}]}"},
    {"assets/animals/deer.yaml",
     "AnimalEntity: {id: 903, entryPosition: Sides, data: [{key: Rarity, dynamicValue: {Object: "
     "assets/rarity/always}}]}"},
    {"assets/animals/bat.yaml",
     "AnimalEntity: {id: 904, data: [{key: Rarity, dynamicValue: {Object: assets/rarity/always}}]}"},
    {"templates/rabbit.yaml",
     "name: Rabbit\ncomponents:\n  - GroundMovement: {}\n  - AnimalController: {id: assets/animals/rabbit}"},
    {"templates/fox.yaml",
     "name: Fox\ncomponents:\n  - GroundMovement: {}\n  - AnimalController: {id: assets/animals/fox}"},
    {"templates/deer.yaml",
     "name: Deer\ncomponents:\n  - GroundMovement: {}\n  - AnimalController: {id: assets/animals/deer, size: "
     "2}"},
    {"templates/owl.yaml",
     "name: Owl\ncomponents:\n  - UtilityMachine: {initializeOnStart: false}\n  - GroundMovement: {}\n"
     "  - AnimalController: {id: assets/animals/fox, time: assets/time}"},
    {"templates/bat.yaml",
     "name: Bat\ncomponents:\n  - FlyingMovement: {movementType: Air}\n  - AnimalController: {id: "
     "assets/animals/bat}"},
};

// Holds the scene that the tests share: a loaded hub, a ground map, one side entry and a spawn
// system. There is no air map, which the bat's test relies on.
class SpawnerTest : public Testing::MovementTest {
protected:
    SpawnerTest() {
        Load(kGarden);
        HubController::SetLoaded(true);
        ground_ = &Map(Type::Ground, {60, 10});
        Engine::SceneObject& entry = Create("Entry");
        entry.GetTransform().SetPosition({4, 0, 0});
        ground_->sideEntryPoints.emplace_back(&entry.GetTransform());
        auto& rules = Create("Spawn System").AddComponent<AnimalSpawnSystem>();
        // The clock is frozen at 0.5, noon, well inside the default visiting hours, so the hours
        // turn nobody away unless a test changes the time.
        rules.timeOfday = library_.Find<TimeOfDay>("assets/time");
    }

    // Gives the controller on the template, which serves as the model to copy and also names the
    // species when visitors are counted.
    AnimalController& Template(const std::string& name) {
        return *library_.Template("templates/" + name)->GetComponent<AnimalController>();
    }
    AnimalSpawner& Spawner(const std::vector<std::string>& names) {
        Engine::SceneObject& object = Create("Spawner");
        // Kept inactive while the list is filled. An active object could start its first pass with
        // no animals to choose from.
        object.SetActive(false);
        auto& spawner = object.AddComponent<AnimalSpawner>();
        for (const std::string& name : names) spawner.animals.emplace_back(&Template(name));
        object.SetActive(true);  // the first pass runs now
        return spawner;
    }
    // The trunk reaches half a unit to either side of the tree and the gameplay area, 6 wide,
    // reaches 3. The placement checks use these two numbers.
    TreeController& Plant(float x) { return Tree({x, -5, 0}, {-0.5f, 0, 0}, {0.5f, 4, 0}, {6, 4, 1}); }

    // A multiset keeps duplicates, so two rabbits on one tree would count as 2 and not be merged
    // into one.
    static std::multiset<std::string> Visits(const TreeController& tree) {
        std::multiset<std::string> species;
        for (const auto& animal : AnimalController::SceneAnimals())
            if (animal->VisitingTree.Get() == &tree) species.insert(animal->ID()->BaseName());
        return species;
    }
    /// Game seconds pass in frames of a third of a second, the clock with them.
    void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * 3)), 1.0 / 3); }

    MovementMap* ground_ = nullptr;
};

TEST_F(SpawnerTest, TheFirstCheckFillsTheTreesWithoutPause) {
    TreeController& left = Plant(-10);
    TreeController& right = Plant(10);
    Spawner({"rabbit", "fox"});
    // Three visitors at once: the rabbit twice (on two trees), the fox once.
    ASSERT_EQ(AnimalController::SceneAnimals().size(), 3u);
    // All three belong to one of the two trees, so no visitor was left without a tree.
    EXPECT_EQ(Visits(left).size() + Visits(right).size(), 3u);
    EXPECT_EQ(Visits(left).count("rabbit"), 1u);  // never two of a kind on one tree
    EXPECT_EQ(Visits(right).count("rabbit"), 1u);
    for (const auto& animal : AnimalController::SceneAnimals()) {
        const float x = animal->GetTransform().Position().x;
        const float tree = animal->VisitingTree->GetTransform().Position().x;
        EXPECT_LE(std::abs(x - tree), 3) << "placed in its tree's gameplay area";
        EXPECT_GE(std::abs(x - tree), 0.5f) << "and off its trunk";
    }

    // 200 seconds make 600 frames. The rabbit has reached its maxInScene of 2 and the fox is there
    // already, so the count must hold.
    Wait(200);  // no room for more: the routine waits for the next check, then finds none again
    EXPECT_EQ(AnimalController::SceneAnimals().size(), 3u);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 0);
}

TEST_F(SpawnerTest, LaterChecksPauseAfterEachSpawn) {
    Plant(-10);
    Plant(10);
    Spawner({"rabbit", "fox"});
    Wait(400);  // past the first interval since the scene loaded, and past a check
    for (const auto& animal : AnimalController::SceneAnimals()) world_->Destroy(animal->GetSceneObject());
    // The step lets the destruction take effect before the list is checked.
    Step();
    ASSERT_TRUE(AnimalController::SceneAnimals().empty());
    // The next check falls within 300 seconds; from it on, one visitor every 10 seconds.
    int frames = 0;
    while (AnimalController::SceneAnimals().empty() && frames++ < 1000) Step(1, 1.0 / 3);
    // The wait was capped at 1000 frames, about 333 seconds, which is longer than the 300 to the
    // next check. If nobody comes, the loop ends and this line fails instead of hanging.
    EXPECT_EQ(AnimalController::SceneAnimals().size(), 1u);
    // 9.5 seconds are 28.5 frames, rounded up to 29, or about 9.67 seconds. The next second takes
    // the total to 10.67, past the pause of 10.
    Wait(9.5);
    EXPECT_EQ(AnimalController::SceneAnimals().size(), 1u);
    Wait(1);
    EXPECT_EQ(AnimalController::SceneAnimals().size(), 2u);
    Wait(10);
    EXPECT_EQ(AnimalController::SceneAnimals().size(), 3u);
}

TEST_F(SpawnerTest, AVisitorWithNoPlaceIsLeftOutAndTheOthersStillCome) {
    Plant(0);
    Spawner({"bat", "fox"});  // no air map for the bat
    // The bat stands first in the list, so the fox's arrival shows that a failed spawn does not
    // end the pass.
    ASSERT_EQ(AnimalController::SceneAnimals().size(), 1u);
    EXPECT_EQ(AnimalController::SceneAnimals()[0]->ID()->BaseName(), "fox");
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();
}

TEST_F(SpawnerTest, SideEntriesArriveFromOutOfSight) {
    Engine::SceneObject& eye = Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    // Its list of animals stays empty, so it spawns nobody by itself and the calls below are the
    // sole source of visitors.
    auto& spawner = Create("Spawner").AddComponent<AnimalSpawner>();
    spawner.mainCamera = &camera;
    // The camera stands at z = -10, so a depth of 10 meets the plane z = 0 where the trees are.
    // Viewport x runs from 0 at the left edge to 1 at the right.
    const float left = camera.ViewportToWorldPoint({0, 0, 10}).x - 2;  // widened by the deer's size
    const float right = camera.ViewportToWorldPoint({1, 0, 10}).x + 2;
    // The first two cases put the entry at x = 3 and x = 1. These bounds make sure that both lie
    // in view, whatever the shape of the screen.
    ASSERT_LT(left, -3.5f);
    ASSERT_GT(right, 3.5f);

    struct Case {
        float tree, entry, x;
        bool turned;
    };
    for (const Case& c : {Case{1, 2, right, true},                   // on screen, right of centre
                          Case{-1, 2, left, false},                  // on screen, left of centre
                          Case{right + 1, -4, right + 5, true},      // tree off screen: mirrored across it
                          Case{right + 10, 4, right + 14, true}}) {  // the entry already lies out of sight
        // The entry's x counts from the tree. In the third case right + 1 - 4 would be in view, so
        // the offset is flipped and gives right + 5; in the fourth, right + 10 + 4 is out of view
        // already and stays.
        ground_->sideEntryPoints[0]->SetPosition({c.entry, 0, 0});
        TreeController& tree = Plant(c.tree);
        AnimalController* deer = spawner.Spawn(Template("deer"), tree);
        ASSERT_NE(deer, nullptr);
        EXPECT_NEAR(deer->GetTransform().Position().x, c.x, 1e-4) << c.tree << " " << c.entry;
        // A deer that comes from the right is turned round, so that its own right points to -x and
        // it faces the tree.
        EXPECT_NEAR(deer->GetTransform().Right().x, c.turned ? -1 : 1, 1e-4) << c.tree << " " << c.entry;
        // Both go before the next case, so that one deer and one tree exist at a time.
        world_->DestroyImmediate(deer->GetSceneObject());
        world_->DestroyImmediate(tree.GetSceneObject());
    }
    ground_->sideEntryPoints.clear();
    // With no side entry there is nowhere to come from: the result is null and one error is
    // logged.
    EXPECT_EQ(spawner.Spawn(Template("deer"), Plant(0)), nullptr);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();
}

TEST_F(SpawnerTest, TheSceneCountsItsVisitorsBySpecies) {
    Plant(-10);
    Plant(10);
    AnimalSpawner& spawner = Spawner({"rabbit", "fox"});
    EXPECT_EQ(spawner.NumberOfAnimalsInScene(Template("rabbit")), 2);
    EXPECT_EQ(spawner.NumberOfAnimalsInScene(Template("fox")), 1);
    // Two rabbits and one fox add up to 3; their entities set no value of their own in the
    // content.
    EXPECT_EQ(spawner.SceneValue(), 3);
}

TEST_F(SpawnerTest, AtTheEndOfItsStayAVisitorHidesOrMovesOn) {
    TreeController& first = Plant(-20);
    AnimalController& owl = Template("owl");
    // Makes a fresh copy of the owl template and assigns its tree by hand, so the spawner and its
    // limits play no part.
    auto visitor = [&](TreeController& tree) -> AnimalController& {
        AnimalController& made = *Engine::Instantiate(owl.GetSceneObject()).GetComponent<AnimalController>();
        made.VisitingTree = &tree;
        return made;
    };
    AnimalController& alone = visitor(first);
    alone.DecidePhase(1);  // no other tree: it hides whatever the draw, and stays
    EXPECT_TRUE(alone.Hiding);
    EXPECT_EQ(alone.VisitingTree.Get(), &first);
    // The same call also ends hiding. With no other tree to go to, the visitor shows itself again
    // where it was.
    alone.DecidePhase(0);  // out of hiding, still here
    EXPECT_FALSE(alone.Hiding);
    EXPECT_EQ(alone.VisitingTree.Get(), &first);

    TreeController& second = Plant(0);
    TreeController& third = Plant(20);
    struct Case {
        float r;
        bool hides;
        const TreeController* tree;
    };
    // One draw settles both questions. Hiding gives way between 0.3 and 0.34, in line with one
    // chance in three for three trees, and the tree changes between 0.34 and 0.6. At 0.3 the
    // visitor hides and moves on as well, and a draw of exactly 1 must still pick the last tree
    // and not run past the end.
    for (const Case& c : {Case{0.3f, true, &second}, Case{0.34f, false, &second}, Case{0.6f, false, &third},
                          Case{1, false, &third}}) {
        AnimalController& animal = visitor(first);
        animal.DecidePhase(c.r);
        EXPECT_EQ(animal.Hiding, c.hides) << c.r;
        EXPECT_EQ(animal.VisitingTree.Get(), c.tree) << c.r;
        world_->DestroyImmediate(animal.GetSceneObject());
    }
    world_->DestroyImmediate(alone.GetSceneObject());
}

TEST_F(SpawnerTest, OnceASecondAVisitorTellsItsTreeWhatHolds) {
    TreeController& tree = Plant(0);
    AnimalController& owl =
        *Engine::Instantiate(Template("owl").GetSceneObject()).GetComponent<AnimalController>();
    owl.VisitingTree = &tree;
    // The owl template carries the fox's id, so the fox's entity sets how long it stays.
    library_.Find<AnimalEntity>("assets/animals/fox")->activeDuration = 3;
    // Three frames of a third of a second make one second, and so one tick.
    Step(3, 1.0 / 3);
    // Reads false when the key was not written. The checks for true further down show that the
    // keys do get written.
    const auto memory = [&](const char* key) { return owl.machine->GetMemory(key, false); };
    EXPECT_FALSE(memory("Hide"));
    Step(9, 1.0 / 3);  // the fourth tick: more than three seconds visible, and no other tree
    EXPECT_TRUE(owl.Hiding);
    EXPECT_TRUE(memory("Hide"));
    EXPECT_FALSE(memory("OutsideTimeWindow"));
    EXPECT_FALSE(memory("NoVisitingTree"));
    // 0 is midnight, which the open window (0, 1) leaves out. The clock is not automatic, so it
    // has to be set by hand.
    library_.Find<TimeOfDay>("assets/time")->time = 0;
    world_->Destroy(tree.GetSceneObject());
    // What the visitor notes is renewed by the tick, so one more second must pass before the new
    // time and the lost tree show up.
    Step(3, 1.0 / 3);
    EXPECT_TRUE(memory("OutsideTimeWindow"));
    EXPECT_TRUE(memory("NoVisitingTree"));
}

}  // namespace

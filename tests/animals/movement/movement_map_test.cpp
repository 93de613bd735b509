#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "animals/movement/ground_movement.h"
#include "animals/movement/movement_fixture.h"
#include "animals/movement/movement_map_extensions.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/animal_interaction_target.h"

namespace {

using Type = MovementMap::MovementType;
using Cell = std::pair<int, int>;

// A map 20 x 10 at the origin has cells one unit wide, cell (i, j) at (-9.5 + i, -4.5 + j).
constexpr Engine::Vector2 kArea{20, 10};
Engine::Vector3 At(int i, int j) { return {-9.5f + static_cast<float>(i), -4.5f + static_cast<float>(j), 0}; }

class MovementMapTest : public Testing::MovementTest {
protected:
    template <class Draw>
    static std::set<Cell> Draws(Draw&& draw, int count = 300) {
        std::set<Cell> cells;
        for (int i = 0; i < count; ++i) {
            const MovementNode* node = draw();
            if (!node) return {};
            cells.emplace(node->x, node->y);
        }
        return cells;
    }

    AnimalController& Animal(Engine::Vector3 at, int size) {
        Engine::SceneObject& object = Create("Animal");
        object.GetTransform().SetPosition(at);
        object.AddComponent<GroundMovement>();
        auto& animal = object.AddComponent<AnimalController>();
        animal.size = size;
        return animal;
    }
};

TEST_F(MovementMapTest, ObstaclesWeighTheirCellsOnceTheManagerHasListedThem) {
    AddObstacle(At(10, 5), {1, 1, 1});
    MovementMap& map = Map(Type::Ground, kArea);
    EXPECT_EQ(map.GetNode(10, 5)->weight, 0);  // the manager lists its obstacles at its first frame
    Step();
    map.GetNearestNode({0, 0}, false);
    EXPECT_EQ(map.GetNode(10, 5)->weight, Node::AVOID_WEIGHT);
    EXPECT_EQ(map.GetNode(11, 5)->weight, 0);
    EXPECT_EQ(map.LowestWeight(), 0);
}

TEST_F(MovementMapTest, TrunksAndBranchesWeighTheCellsTheyCross) {
    // The root at the tree's foot, a bone above it and a bone out to the right of that one.
    Tree(At(10, 0), {-1, 0, 0}, {1, 4, 0}, {6, 4, 1},
         {{{0, 0, 0}, false}, {{0, 2, 0}, true, 0}, {{3, 2, 0}, true, 1}});
    MovementMap& ground = Map(Type::Ground, kArea);
    MovementMap& onTrees = Map(Type::Tree, kArea);
    Step();
    ground.OnTreeGrowthFinished();
    onTrees.OnTreeGrowthFinished();

    // Column 10: the tree's foot, the root as the first bone's joint, and the ray between them.
    EXPECT_EQ(ground.GetNode(10, 0)->weight, 300);
    EXPECT_EQ(ground.GetNode(10, 1)->weight, 100);
    // Row 2: the first bone, its ray, and as the second bone's joint with the second ray; then
    // the second ray and the second bone.
    EXPECT_EQ(Row(ground, 2),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 400, 100, 100, 200, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ground.GetNode(10, 3)->weight, 0);
    for (int j = 0; j < onTrees.SizeY(); ++j)
        EXPECT_EQ(Row(onTrees, j), std::vector<int>(20, 0)) << "row " << j;
}

TEST_F(MovementMapTest, ABoneInItsJointsCellWeighsItTwiceAndCastsNoRay) {
    Tree(At(10, 0), {-1, 0, 0}, {1, 4, 0}, {6, 4, 1}, {{{0, 3, 0}, true}, {{0.2f, 3.2f, 0}, true, 0}});
    MovementMap& map = Map(Type::Ground, kArea);
    Step();
    map.OnTreeGrowthFinished();
    EXPECT_EQ(map.GetNode(10, 3)->weight, 300);  // the first bone, and the second as bone and joint
    EXPECT_EQ(map.GetNode(10, 2)->weight, 0);
}

TEST_F(MovementMapTest, AnAnimalWeighsItsCellItsSurroundingsAndWhereItIsGoing) {
    MovementMap& map = Map(Type::Ground, kArea);
    AnimalController& animal = Animal(At(5, 5), 1);
    animal.AnimalMovement->Move(Ostrello::Target(At(15, 5)));
    Engine::SceneObject& meeting = Create("Meeting");
    meeting.GetTransform().SetPosition(At(5, 0));
    animal.InteractionTarget = &meeting.AddComponent<AnimalInteractionTarget>();
    Step();
    map.GetNearestNode({0, 0}, false);

    // Size 1 and the default range 2: 20 out to three steps, along the axes (a diamond).
    EXPECT_EQ(Row(map, 5),
              (std::vector<int>{0, 0, 20, 20, 20, 100, 20, 20, 20, 0, 0, 0, 20, 20, 20, 100, 20, 20, 20, 0}));
    EXPECT_EQ(map.GetNode(6, 7)->weight, 20);
    EXPECT_EQ(map.GetNode(7, 7)->weight, 0);
    EXPECT_EQ(map.GetNode(5, 0)->weight, 100);
    EXPECT_EQ(map.GetNode(5, 2)->weight, 40);  // three steps from the animal, two from the meeting
}

TEST_F(MovementMapTest, WeightsAreWorkedOutOnceAFrame) {
    MovementMap& map = Map(Type::Ground, kArea);
    AnimalController& animal = Animal(At(2, 2), 0);
    Step();
    map.GetNearestNode({0, 0}, false);
    animal.GetTransform().SetPosition(At(12, 2));
    map.GetNearestNode({0, 0}, false);
    EXPECT_EQ(map.GetNode(2, 2)->weight, 100);  // the frame's weights stand
    EXPECT_EQ(map.GetNode(12, 2)->weight, 0);
    Step();
    map.GetNearestNode({0, 0}, false);
    EXPECT_EQ(map.GetNode(2, 2)->weight, 0);
    EXPECT_EQ(map.GetNode(12, 2)->weight, 100);
    animal.GetTransform().SetPosition(At(14, 2));
    map.OnTreeGrowthFinished();  // weighs anew at once
    EXPECT_EQ(map.GetNode(14, 2)->weight, 100);
}

TEST_F(MovementMapTest, MapsAreFoundByTheirExactType) {
    MovementMap& both = Map(static_cast<Type>(5), kArea);  // ground and tree
    EXPECT_EQ(MovementMap::GetMovementMapOfType(Type::Ground), nullptr);
    MovementMap& ground = Map(Type::Ground, kArea);
    EXPECT_EQ(MovementMap::GetMovementMapOfType(Type::Ground), &ground);
    EXPECT_EQ(MovementMap::GetMovementMapOfType(static_cast<Type>(5)), &both);
    world_->DestroyImmediate(ground.GetSceneObject());
    EXPECT_EQ(MovementMap::GetMovementMapOfType(Type::Ground), nullptr);
    EXPECT_EQ(MovementMap::MovementMaps().size(), 1u);
}

TEST_F(MovementMapTest, ATreeAwayFromTheOriginKeepsAnimalsOffItsOwnBox) {
    // The mesh box, moved to the tree, covers column 15 up to y = -0.5; the gameplay area covers
    // columns 13 to 17 of rows 0 and 1.
    TreeController& tree = Tree(At(15, 0), {-1, 0, 0}, {1, 4, 0}, {5, 3, 1});
    MovementMap& map = Map(Type::Ground, kArea);
    Step();
    EXPECT_TRUE(map.GetNode(15, 4)->IsWithinTreeBounds());
    EXPECT_FALSE(map.GetNode(15, 5)->IsWithinTreeBounds());
    EXPECT_FALSE(map.GetNode(10, 0)->IsWithinTreeBounds());  // the world's origin is not the tree's

    const std::set<Cell> around{{13, 0}, {14, 0}, {16, 0}, {17, 0}, {13, 1}, {14, 1}, {16, 1}, {17, 1}};
    EXPECT_EQ(Draws([&] { return map.GetRandomLowestWeightNode(&tree); }), around);
    EXPECT_EQ(Draws([&] { return map.GetRandomLowestWeightNode(&tree, -4); }),
              (std::set<Cell>{{13, 0}, {14, 0}, {16, 0}, {17, 0}}));

    const std::set<Cell> anywhere = Draws([&] { return map.GetRandomLowestWeightNode(nullptr); }, 3000);
    EXPECT_EQ(anywhere.size(), 200u - 5u);  // every cell outside the tree's box (its foot is inside)
    EXPECT_FALSE(anywhere.contains({15, 2}));
}

TEST_F(MovementMapTest, QueriesWithoutAQualifyingCellGiveNone) {
    AddObstacle({0, 20, 0}, {20, 10, 1});
    MovementMap& covered = Map(Type::Ground, kArea, {0, 20, 0});
    Step();
    EXPECT_EQ(covered.GetNearestNode({0, 20}, false), nullptr);
    EXPECT_EQ(covered.GetTreeInteractionNode({0, 0, 0}),
              std::make_pair(static_cast<MovementNode*>(nullptr), static_cast<MovementNode*>(nullptr)));

    TreeController& narrow = Tree(At(5, 0), {-2, 0, 0}, {2, 10, 0}, {1, 2, 1});
    MovementMap& map = Map(Type::Ground, kArea);
    Step();
    EXPECT_EQ(map.GetRandomLowestWeightNode(&narrow), nullptr);  // its whole area lies in its box
    EXPECT_EQ(map.GetRandomLowestWeightNode(nullptr, -10), nullptr);

    MovementMap& unbuilt = Map(Type::Air, {0, 0});
    EXPECT_EQ(unbuilt.GetNearestNode({0, 0}, false), nullptr);
    EXPECT_EQ(unbuilt.GetRandomSideNode(), nullptr);
}

TEST_F(MovementMapTest, TheNearestFreeCellIsCountedInGridSteps) {
    MovementMap& map = Map(Type::Ground, kArea);
    Animal(At(4, 4), 0);
    Step();
    const MovementNode* nearest = map.GetNearestNode(Engine::Vector2(At(4, 4)), false);
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(Cell(nearest->x, nearest->y), Cell(4, 3));  // four cells at one step: the first in grid order
    nearest = map.GetNearestNode({-100, 100}, false);     // clamped onto the corner
    EXPECT_EQ(Cell(nearest->x, nearest->y), Cell(0, 9));
}

TEST_F(MovementMapTest, SideCellsAndTreeApproachesLieWhereAnimalsCanReachThem) {
    Tree(At(0, 0), {-1, 0, 0}, {1, 2, 0}, {1, 1, 1});  // its box covers column 0 of rows 0 and 1
    MovementMap& map = Map(Type::Ground, kArea);
    Step();
    EXPECT_EQ(Draws([&] { return map.GetRandomSideNode(); }, 2000).size(), 20u);
    for (const Cell& cell : Draws([&] { return map.GetRandomSideNode(); }))
        EXPECT_TRUE(cell.first == 0 || cell.first == 19);

    // No cell to the left of the edge: the right neighbours serve an animal coming from the right.
    const auto [approach, trunk] = map.GetTreeInteractionNode(At(10, 0));
    ASSERT_NE(approach, nullptr);
    EXPECT_EQ(approach->x, 1);
    EXPECT_EQ(trunk->x, 0);
    EXPECT_EQ(approach->y, trunk->y);
    EXPECT_EQ(map.GetTreeInteractionNode(At(0, 0)).first, nullptr);  // nothing lies on its far side
}

TEST_F(MovementMapTest, ATreeWithoutItsMeshCoversNothing) {
    TreeController& tree = Tree(At(10, 0), {-1, 0, 0}, {1, 4, 0}, {6, 4, 1});
    tree.mesh.reset();
    MovementMap& map = Map(Type::Ground, kArea);
    Step();
    EXPECT_FALSE(map.GetNode(10, 1)->IsWithinTreeBounds());
    EXPECT_TRUE(map.GetNode(10, 1)->IsWithinGamePlayAreaForTree(&tree));
    EXPECT_FALSE(map.GetNode(10, 1)->IsWithinGamePlayAreaForTree(nullptr));
}

TEST_F(MovementMapTest, AGardenWithoutObstaclesOrRulesIsLeftWithout) {
    MovementMap& map = Map(Type::Ground, kArea);
    Animal(At(3, 3), 1);
    Step();  // the visitor's first frame reads the spawn rules
    map.CalculateWeights();
    EXPECT_EQ(map.GetNode(3, 3)->weight, MovementMap::ANIMAL_WEIGHT);
    EXPECT_TRUE(world_->FindObjectsOfType<ObstacleManager>().empty());
    EXPECT_TRUE(world_->FindObjectsOfType<AnimalSpawnSystem>().empty());
}

}  // namespace

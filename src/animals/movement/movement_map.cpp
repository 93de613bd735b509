/*
 * Weighs the cells of a movement grid and picks cells from it for animals to go to. A map adds
 * itself to a list held by the current world, which the static lookups read. The cell queries
 * first call Prepare, which has the weights rebuilt if they are stale: back to the base weight,
 * then obstacles, trees and animals added on top, and the minimum taken last. Queries then filter
 * or compare the cells and return pointers into the grid, so the map keeps ownership of the nodes.
 */
#include "animals/movement/movement_map.h"

#include <algorithm>
#include <limits>

#include "animals/movement/base_animal_movement.h"
#include "animals/movement/garden_trees.h"
#include "animals/movement/movement_map_extensions.h"
#include "animals/movement/obstacle.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/animal_interaction_target.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/world.h"
#include "garden/tree/build_part.h"
#include "garden/tree/tree_controller.h"

namespace {

struct LiveMaps {
    std::vector<Engine::Ref<MovementMap>> maps;
};

LiveMaps& Maps() { return Engine::World::Current().RunStatic<LiveMaps>(); }

// The grid lies in x and y, so depth is dropped before a cell is looked up.
Engine::Vector2 Flat(Engine::Vector3 position) { return {position.x, position.y}; }

}  // namespace

void MovementMap::Describe(Engine::TypeBuilder<MovementMap>& type) {
    type.Field("mapPositionOffset", &MovementMap::mapPositionOffset)
        .Field("sideEntryPoints", &MovementMap::sideEntryPoints)
        .Field("sideExitPoints", &MovementMap::sideExitPoints)
        .Field("neighbourRange", &MovementMap::neighbourRange)
        .Field("movementType", &MovementMap::movementType)
        .Method("OnTreeGrowthFinished", &MovementMap::OnTreeGrowthFinished);
}

const std::vector<Engine::Ref<MovementMap>>& MovementMap::MovementMaps() { return Maps().maps; }

// The comparison is on the whole value: a map flagged Ground and Air holds 3 and is not found when
// asking for Ground, which is 1.
MovementMap* MovementMap::GetMovementMapOfType(MovementType type) {
    for (const Engine::Ref<MovementMap>& map : Maps().maps)
        if (map && map->movementType == type) return map.Get();
    return nullptr;
}

void MovementMap::OnCreated() {
    NodeMap::OnCreated();
    Maps().maps.emplace_back(this);
    GenerateMap();
}

void MovementMap::OnFrame() { weightUpdated = false; }

void MovementMap::OnDestroyed() {
    NodeMap::OnDestroyed();
    // Dead references go in the same pass as this map, so the list does not collect them.
    std::erase_if(Maps().maps,
                  [this](const Engine::Ref<MovementMap>& map) { return !map || map.Get() == this; });
}

MovementNode MovementMap::CreateNode(int x, int y, Engine::Vector2 point) {
    return MovementNode(x, y, point);
}

// Clearing the flag first matters: CalculateWeights returns at once while it is set, and the old
// tree shape would count until the next frame.
void MovementMap::OnTreeGrowthFinished() {
    weightUpdated = false;
    CalculateWeights();
}

void MovementMap::CalculateWeights() {
    if (grid.empty() || weightUpdated) return;
    weightUpdated = true;
    // The later steps only add, so without this reset the weights would pile up from one
    // calculation to the next.
    for (MovementNode& node : grid) node.weight = Node::NO_WEIGHT;
    // The manager is looked up once for the whole pass, and the nodes read it back through
    // Obstacles(). The pointer is cleared straight afterwards so that it is not kept beyond this
    // use.
    obstacles_ = ObstacleManager::Existing();
    for (MovementNode& node : grid) node.CalculateWeight(*this);
    obstacles_ = nullptr;
    // Maps for movement in trees leave trunks and branches free of this cost. The test is by flag,
    // so a map of Ground and Tree (5) is exempt too, since 5 & 4 is not 0.
    if (!HasFlag(movementType, MovementType::Tree))
        GardenTrees::ForEachPlanted([this](const TreeController& tree) { AddTreeWeights(tree); });
    for (const Engine::Ref<AnimalController>& animal : AnimalController::SceneAnimals())
        if (animal) AddAnimalWeights(*animal);
    // Taken after all additions, because the random query without a tree matches cells against
    // exactly this value.
    lowestWeight = std::numeric_limits<int>::max();
    for (const MovementNode& node : grid) lowestWeight = std::min(lowestWeight, node.weight);
}

void MovementMap::AddWeight(Engine::Vector3 position, int extra) {
    if (MovementNode* node = GetNode(Flat(position), false)) node->weight += extra;
}

// Marks the tree's origin, the cells of its bones and joints, and the cells that the line between
// a bone and its joint crosses. Costs add up, so a joint shared by several bones grows heavier
// with each of them. Bones or joints off the map are skipped.
void MovementMap::AddTreeWeights(const TreeController& tree) {
    const Engine::Vector3 origin = tree.GetTransform().Position();
    AddWeight(origin, Node::AVOID_WEIGHT);
    const float cell = 2 * nodeRadius;
    const auto parts = tree.LockParts();  // the simulation moves the bones
    for (const BuildPart* bone : tree.Bones()) {
        const Engine::Vector3 bonePosition = origin + bone->Position();
        MovementNode* boneNode = GetNode(Flat(bonePosition), false);
        if (!boneNode) continue;
        boneNode->weight += Node::AVOID_WEIGHT;
        if (!bone->Parent()) continue;
        // The joint is the nearest bone above, or the top of the tree when there is none.
        const BuildPart* joint = bone->Parent();
        while (!joint->IsBone() && joint->Parent()) joint = joint->Parent();
        const Engine::Vector3 jointPosition = origin + joint->Position();
        MovementNode* jointNode = GetNode(Flat(jointPosition), false);
        if (!jointNode) continue;
        jointNode->weight += Node::AVOID_WEIGHT;
        if (jointNode == boneNode) continue;
        const Engine::Vector3 direction = jointPosition - bonePosition;
        // A ray has no end, so the rectangle spanned by the two cells is what limits it to the
        // branch. With the bone in cell (3, 5) and the joint in (5, 2), x runs 3 to 5 and y runs 2
        // to 5, so 12 cells are tested.
        for (int x = std::min(boneNode->x, jointNode->x); x <= std::max(boneNode->x, jointNode->x); ++x) {
            for (int y = std::min(boneNode->y, jointNode->y); y <= std::max(boneNode->y, jointNode->y); ++y) {
                MovementNode& node = grid[Slot(x, y)];
                const Engine::Bounds box{Engine::Vector3(node.position, 0), Engine::Vector3(cell / 2)};
                if (box.IntersectRay(bonePosition, direction)) node.weight += Node::AVOID_WEIGHT;
            }
        }
    }
}

// Up to three places are weighed: where the animal stands, its interaction target and its heading.
// Where they fall in one cell the weights add up, so an animal standing on its target counts there
// at least twice.
void MovementMap::AddAnimalWeights(const AnimalController& animal) {
    AddWeightToNode(GetNode(Flat(animal.GetTransform().Position()), false), animal.size);
    if (const AnimalInteractionTarget* target = animal.InteractionTarget.Get())
        AddWeightToNode(GetNode(Flat(target->GetTransform().Position()), false), animal.size);
    if (const BaseAnimalMovement* movement = animal.AnimalMovement.Get()) {
        const Ostrello::Target& heading = movement->OurTarget();
        if (!heading.IsEmpty()) AddWeightToNode(GetNode(Flat(heading.Position()), false), animal.size);
    }
}

void MovementMap::AddWeightToNode(MovementNode* node, int size) {
    if (!node) return;
    node->weight += ANIMAL_WEIGHT;
    // The reach grows with the animal: size 1 with the default neighbourRange of 2 spreads the
    // neighbour weight with a range of 3.
    node->AddWeightToNeighbours(*this, true, size + neighbourRange, NEIGHBOUR_WEIGHT);
}

bool MovementMap::Prepare() {
    if (grid.empty()) return false;
    CalculateWeights();
    return true;
}

MovementNode* MovementMap::GetRandomLowestWeightNode(const TreeController* tree) {
    return GetRandomLowestWeightNode(tree, std::numeric_limits<float>::infinity());
}

// Without a tree the wanted weight is the minimum of the whole map, so the result is null when the
// cells of that weight all lie within tree bounds or at or above the height. With a tree the
// minimum is taken among the candidates themselves.
MovementNode* MovementMap::GetRandomLowestWeightNode(const TreeController* tree, float height) {
    using namespace MovementMapExtensions;
    if (!Prepare()) return nullptr;
    if (!tree)
        return GetRandomElement(grid | GetNodesWithWeight(lowestWeight) | GetNodesOutsideTreeBounds() |
                                GetNodesBelowHeight(height));
    auto around = grid | GetNodesAroundTree(tree) | GetNodesOutsideTreeBounds() | GetNodesBelowHeight(height);
    // With no candidates this stays at the maximum, the second filter finds nothing and the result
    // is null.
    int least = std::numeric_limits<int>::max();
    for (const MovementNode& node : around) least = std::min(least, node.weight);
    return GetRandomElement(around | GetNodesWithWeight(least));
}

// Weights, obstacles and trees play no part in the choice, only the column does.
MovementNode* MovementMap::GetRandomSideNode() {
    using namespace MovementMapExtensions;
    if (!Prepare()) return nullptr;
    return GetRandomElement(
        grid | Where([this](const MovementNode& node) { return node.x == 0 || node.x == sizeX - 1; }));
}

// Scans the whole grid and measures from the cell under the position, not from the position
// itself. If that cell qualifies, it wins with distance 0.
MovementNode* MovementMap::GetNearestNode(Engine::Vector2 position, bool awayFromTree) {
    if (!Prepare()) return nullptr;
    const MovementNode* start = GetNode(position, true);
    if (!start) return nullptr;
    MovementNode* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (MovementNode& node : grid) {
        if (!node.Available() || (awayFromTree && node.IsWithinTreeBounds())) continue;
        const float distance = node.SquaredLengthFromPoint(start->x, start->y);
        if (distance < best) {
            best = distance;
            nearest = &node;
        }
    }
    return nearest;
}

// Looks for tree cells with a free cell directly to the left or right, on the side the animal
// comes from. The free cell is first in the pair, the tree's cell second.
std::pair<MovementNode*, MovementNode*> MovementMap::GetTreeInteractionNode(Engine::Vector3 fromPosition) {
    if (!Prepare()) return {nullptr, nullptr};
    std::vector<std::pair<MovementNode*, MovementNode*>> pairs;
    for (MovementNode& node : grid) {
        if (!node.IsWithinTreeBounds()) continue;
        MovementNode* left = GetNode(node.x - 1, node.y);
        if (left && left->Available() && fromPosition.x < left->position.x && !left->IsWithinTreeBounds()) {
            pairs.emplace_back(left, &node);
            // A left-hand pair ends the search; right-hand pairs found before it remain in the
            // draw.
            break;
        }
        MovementNode* right = GetNode(node.x + 1, node.y);
        if (right && right->Available() && right->position.x < fromPosition.x && !right->IsWithinTreeBounds())
            pairs.emplace_back(right, &node);
    }
    const auto* chosen = MovementMapExtensions::GetRandomElement(pairs);
    return chosen ? *chosen : std::pair<MovementNode*, MovementNode*>{nullptr, nullptr};
}

void MovementMap::OnDrawSelectedGuides(Engine::GuideDrawer& guides) {
    NodeMap::OnDrawSelectedGuides(guides);
    const TreeController* tree = GardenTrees::Current();
    if (!tree) return;
    const Engine::Vector3 origin = tree->GetTransform().Position();
    const auto parts = tree->LockParts();
    for (const BuildPart* bone : tree->Bones()) {
        const Engine::Vector3 position = origin + bone->Position();
        if (!GetNode(Flat(position), false)) continue;
        guides.SetColor({0, 1, 0, 1});
        guides.DrawSphere(position, 0.05f);
        // Follows the same climb as AddTreeWeights, so the lines show the branches that are
        // weighed. A bone without a parent gets only its sphere.
        const BuildPart* joint = bone->Parent();
        while (joint && !joint->IsBone() && joint->Parent()) joint = joint->Parent();
        if (joint) guides.DrawLine(position, origin + joint->Position());
    }
}

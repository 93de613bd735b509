/*
 * Answers, for a single cell, whether an obstacle, a planted tree or a tree's gameplay area covers
 * it. The map calls CalculateWeight while it rebuilds its weights, and its queries use the other
 * tests as filters.
 */
#include "animals/movement/movement_node.h"

#include "animals/movement/garden_trees.h"
#include "animals/movement/movement_map.h"
#include "animals/movement/obstacle.h"
#include "engine/scene/transform.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"

namespace {

bool InGameplayArea(Engine::Vector2 position, const TreeController* tree) {
    // A missing tree, data or level means no area, so a query around such a tree finds no cells.
    if (!tree || !tree->data) return false;
    const GrowOperation* level = tree->data->GrowthOp();
    if (!level) return false;
    const Engine::Bounds area{tree->GetTransform().Position(), level->gameplayArea.extents};
    return area.Contains({position.x, position.y, 0});
}

}  // namespace

void MovementNode::CalculateWeight(NodeMapBase& map) {
    // The cast requires the map to be a MovementMap. Obstacles are null outside the map's
    // calculation, and then nothing is added.
    const ObstacleManager* obstacles = static_cast<MovementMap&>(map).Obstacles();
    if (obstacles && obstacles->PositionObstructed({position.x, position.y, 0})) weight += AVOID_WEIGHT;
}

bool MovementNode::IsWithinTreeBounds() const {
    bool within = false;
    GardenTrees::ForEachPlanted([&](const TreeController& tree) {
        // The visit goes on after a hit, so the remaining trees must not overwrite the result.
        if (within || !tree.mesh) return;
        // The mesh's box is in the tree's own coordinates; the cells are in the world's.
        const Engine::Bounds mesh = tree.MeshBounds();
        const Engine::Vector3 origin = tree.GetTransform().Position();
        // Bounds takes half sizes: a mesh 4 wide and 6 high gives 1 and 3, a box 2 wide and 6
        // high.
        const Engine::Bounds box{mesh.center + Engine::Vector3(origin.x, origin.y, 0),
                                 Engine::Vector3(mesh.extents.x, mesh.Size().y, 1) / 2.0f};
        within = box.Contains({position.x, position.y, 0});
    });
    return within;
}

bool MovementNode::IsWithinGamePlayAreaForTree(const TreeController* tree) const {
    return InGameplayArea(position, tree);
}

bool MovementNode::IsWithinGameplayArea() const { return InGameplayArea(position, GardenTrees::Current()); }

float MovementNode::SquaredLengthFromPoint(int cellX, int cellY) const {
    const auto dx = static_cast<float>(cellX - x);
    const auto dy = static_cast<float>(cellY - y);
    return dx * dx + dy * dy;
}

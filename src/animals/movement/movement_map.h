#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "animals/movement/movement_node.h"
#include "engine/object/ref.h"
#include "engine/scene/transform.h"
#include "garden/map/node_map.h"

class TreeController;
class AnimalController;
class ObstacleManager;

/// A grid over the garden for one kind of movement, whose weights grow where animals should not
/// go: under obstacles, along the trees' trunks and branches, around the other animals, their
/// meeting points and where they are heading. The weights are worked out on the first query of a
/// frame and kept for the rest of it.
class MovementMap : public NodeMap<MovementNode> {
public:
    static void Describe(Engine::TypeBuilder<MovementMap>& type);

    /// Flags: a map may serve more than one kind, though lookups want the kind exactly.
    enum class MovementType : std::int32_t { Ground = 1, Air = 2, Tree = 4 };

    /// Added to an animal's own cell.
    static constexpr int ANIMAL_WEIGHT = Node::AVOID_WEIGHT;
    /// Added to the cells around an animal.
    static constexpr int NEIGHBOUR_WEIGHT = Node::MEDIUM_WEIGHT;

    /// Every live map, in order of creation.
    static const std::vector<Engine::Ref<MovementMap>>& MovementMaps();
    /// The first live map of exactly this type; none without one.
    static MovementMap* GetMovementMapOfType(MovementType type);

    void CalculateWeights() override;
    /// Weighs anew at once: the trees have changed shape.
    void OnTreeGrowthFinished();

    /// A random cell of the least weight outside every tree; with a tree, of the least weight
    /// among the free cells of its gameplay area. None when no cell qualifies.
    MovementNode* GetRandomLowestWeightNode(const TreeController* tree);
    /// The same, among cells strictly below `height`.
    MovementNode* GetRandomLowestWeightNode(const TreeController* tree, float height);
    /// A random cell of the first or last column.
    MovementNode* GetRandomSideNode();
    /// The available cell nearest to the one under `position` (clamped onto the map), in grid steps;
    /// the first in grid order among equals.
    MovementNode* GetNearestNode(Engine::Vector2 position, bool awayFromTree);
    /// A free cell beside a tree's cell, from which an animal at `fromPosition` can reach it, and
    /// that cell; both none when there is none.
    std::pair<MovementNode*, MovementNode*> GetTreeInteractionNode(Engine::Vector3 fromPosition);

    int LowestWeight() const { return lowestWeight; }
    /// The scene's obstacles while the weights are worked out.
    const ObstacleManager* Obstacles() const { return obstacles_; }

    Engine::Vector3 mapPositionOffset{0, 0, 0};
    std::vector<Engine::Ref<Engine::Transform>> sideEntryPoints;
    std::vector<Engine::Ref<Engine::Transform>> sideExitPoints;
    int neighbourRange = 2;
    MovementType movementType = MovementType::Ground;
    bool weightUpdated = false;
    int lowestWeight = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnDrawSelectedGuides(Engine::GuideDrawer& guides) override;
    MovementNode CreateNode(int x, int y, Engine::Vector2 point) override;

private:
    /// Whether the grid exists; then the frame's weights.
    bool Prepare();
    void AddTreeWeights(const TreeController& tree);
    void AddAnimalWeights(const AnimalController& animal);
    /// The avoid weight on the cell and the neighbour weight around it, out to the animal's size
    /// plus `neighbourRange`.
    void AddWeightToNode(MovementNode* node, int size);
    void AddWeight(Engine::Vector3 position, int extra);

    const ObstacleManager* obstacles_ = nullptr;
};

/// Whether `type` has the flag `flag`.
constexpr bool HasFlag(MovementMap::MovementType type, MovementMap::MovementType flag) {
    return (static_cast<std::int32_t>(type) & static_cast<std::int32_t>(flag)) != 0;
}

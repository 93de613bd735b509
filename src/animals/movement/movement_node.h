#pragma once

#include <array>

#include "engine/object/ref.h"
#include "engine/physics/collider.h"
#include "garden/map/node.h"

class TreeController;

/// A cell of a movement map. Its own weight says whether an obstacle covers it; the map adds what
/// the trees and the animals cost.
class MovementNode : public Node {
public:
    MovementNode() = default;
    MovementNode(int cellX, int cellY, Engine::Vector2 point) : Node(cellX, cellY, point) {}

    /// Adds the avoid weight when an obstacle covers the cell.
    void CalculateWeight(NodeMapBase& map) override;

    /// Inside the box of a planted tree's mesh, moved to the tree: half the mesh's width, its full
    /// height. A tree whose mesh is not made yet covers nothing.
    bool IsWithinTreeBounds() const;
    /// Inside the gameplay area of the tree's current level, centred on the tree; false without one.
    bool IsWithinGamePlayAreaForTree(const TreeController* tree) const;
    /// The same for the tree being played.
    bool IsWithinGameplayArea() const;
    /// In grid steps, squared.
    float SquaredLengthFromPoint(int cellX, int cellY) const;

    std::array<Engine::Ref<Engine::Collider>, 1> overlapColliders{};
};

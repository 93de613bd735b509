#pragma once

#include <vector>

#include "base/maths.h"

class NodeMapBase;

/// One square cell of a grid map: where it lies in the grid and in the world, and what it costs an
/// animal or a layout to use it.
class Node {
public:
    static constexpr int NO_WEIGHT = 0;
    static constexpr int LOW_WEIGHT = 10;
    static constexpr int MEDIUM_WEIGHT = 20;
    static constexpr int HIGH_WEIGHT = 30;
    /// A weight of this or more makes the cell unavailable.
    static constexpr int AVOID_WEIGHT = 100;

    Node() = default;
    Node(int cellX, int cellY, Engine::Vector2 point);
    virtual ~Node() = default;
    Node(const Node&) = default;
    Node& operator=(const Node&) = default;

    bool Available() const { return weight < AVOID_WEIGHT; }
    static bool IsDiagonal(int relativeX, int relativeY) { return relativeX != 0 && relativeY != 0; }

    /// The cells within `range` steps of this one, counted along the axes (a diamond), in order of
    /// ascending x and then y; without diagonals only those in this cell's row or column.
    virtual std::vector<Node*> FindNeighbours(NodeMapBase& map, bool allowDiagonal, int range) const;
    /// Works out this cell's weight; a plain cell costs nothing.
    virtual void CalculateWeight(NodeMapBase& map);
    /// Adds `extraWeight` to the cells that `FindNeighbours` gives, leaving this one alone.
    void AddWeightToNeighbours(NodeMapBase& map, bool allowDiagonal, int range, int extraWeight) const;

    Engine::Vector2 position{0, 0};  // world position of the cell's centre
    int x = 0;
    int y = 0;
    int weight = NO_WEIGHT;

private:
    template <class Visit>
    void ForEachNeighbour(NodeMapBase& map, bool allowDiagonal, int range, Visit&& visit) const;
};

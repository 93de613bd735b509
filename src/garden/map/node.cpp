/*
 * Finds the cells around a grid cell and spreads weight over them. One private template walks the
 * diamond, and both the neighbour list and the weighting run on it, so they agree on which cells
 * count.
 */
#include "garden/map/node.h"

#include <cstdlib>

#include "garden/map/node_map.h"

Node::Node(int cellX, int cellY, Engine::Vector2 point) : position(point), x(cellX), y(cellY) {}

template <class Visit>
void Node::ForEachNeighbour(NodeMapBase& map, bool allowDiagonal, int range, Visit&& visit) const {
    for (int i = x - range; i <= x + range; ++i) {
        for (int j = y - range; j <= y + range; ++j) {
            // At range 2 the offset (1, 1) sums to 2 and stays, while (2, 1) sums to 3 and drops
            // out.
            if (std::abs(i - x) + std::abs(j - y) > range) continue;
            if (i == x && j == y) continue;
            if (!allowDiagonal && i != x && j != y) continue;
            if (Node* neighbour = map.UntypedNode(i, j)) visit(*neighbour);
        }
    }
}

std::vector<Node*> Node::FindNeighbours(NodeMapBase& map, bool allowDiagonal, int range) const {
    std::vector<Node*> neighbours;
    ForEachNeighbour(map, allowDiagonal, range, [&](Node& neighbour) { neighbours.push_back(&neighbour); });
    return neighbours;
}

void Node::CalculateWeight(NodeMapBase& /*map*/) { weight = NO_WEIGHT; }

void Node::AddWeightToNeighbours(NodeMapBase& map, bool allowDiagonal, int range, int extraWeight) const {
    ForEachNeighbour(map, allowDiagonal, range, [&](Node& neighbour) { neighbour.weight += extraWeight; });
}

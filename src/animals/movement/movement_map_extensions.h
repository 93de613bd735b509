#pragma once

#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "animals/movement/movement_node.h"
#include "engine/shared_random.h"

class TreeController;

/// Filters over sequences of cells that the map's queries chain: `map.grid |
/// GetNodesAroundTree(tree) | GetNodesOutsideTreeBounds()`. Each keeps the order and gives the kept
/// cells as a list of pointers into the grid, so a chain is worked out once, where it is written.
namespace MovementMapExtensions {

using NodeList = std::vector<MovementNode*>;

/// A filter in a chain: keeps the cells for which `keep` holds.
template <class Keep>
struct NodeFilter {
    Keep keep;
};

template <class Keep>
NodeList operator|(const NodeList& nodes, const NodeFilter<Keep>& filter) {
    NodeList kept;
    for (MovementNode* node : nodes)
        if (filter.keep(*node)) kept.push_back(node);
    return kept;
}

template <class Keep>
NodeList operator|(std::vector<MovementNode>& grid, const NodeFilter<Keep>& filter) {
    NodeList kept;
    for (MovementNode& node : grid)
        if (filter.keep(node)) kept.push_back(&node);
    return kept;
}

template <class Keep>
NodeFilter<Keep> Where(Keep keep) {
    return {std::move(keep)};
}

inline auto GetNodesAroundTree(const TreeController* tree) {
    return Where([tree](const MovementNode& node) { return node.IsWithinGamePlayAreaForTree(tree); });
}
inline auto GetNodesWithWeight(int weight) {
    return Where([weight](const MovementNode& node) { return node.weight == weight; });
}
inline auto GetNodesOutsideTreeBounds() {
    return Where([](const MovementNode& node) { return !node.IsWithinTreeBounds(); });
}
inline auto GetNodesBelowHeight(float height) {
    return Where([height](const MovementNode& node) { return node.position.y < height; });
}

/// An element at a uniformly drawn index, as a pointer (a sequence of pointers gives the pointer
/// itself); none for an empty sequence. The sequence is walked twice.
template <std::ranges::input_range R>
auto GetRandomElement(R&& sequence) {
    using Reference = std::ranges::range_reference_t<R>;
    using Result = std::conditional_t<std::is_pointer_v<std::remove_cvref_t<Reference>>,
                                      std::remove_cvref_t<Reference>, std::remove_reference_t<Reference>*>;
    const auto count = std::ranges::distance(sequence);
    if (count == 0) return Result{nullptr};
    const int index = Engine::SharedRandom().Range(0, static_cast<int>(count));
    auto chosen = std::ranges::next(std::ranges::begin(sequence), index);
    if constexpr (std::is_pointer_v<std::remove_cvref_t<Reference>>)
        return Result{*chosen};
    else
        return Result{&*chosen};
}

}  // namespace MovementMapExtensions

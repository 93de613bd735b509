#pragma once

#include <iterator>
#include <ranges>
#include <type_traits>

#include "animals/movement/movement_node.h"
#include "engine/shared_random.h"

class TreeController;

/// Filters over sequences of cells that the map's queries chain: `map.grid |
/// GetNodesAroundTree(tree) | GetNodesOutsideTreeBounds()`. Each keeps the order and is lazy, so a
/// chain is worked out afresh each time it is walked.
namespace MovementMapExtensions {

inline auto GetNodesAroundTree(const TreeController* tree) {
    return std::views::filter(
        [tree](const MovementNode& node) { return node.IsWithinGamePlayAreaForTree(tree); });
}
inline auto GetNodesWithWeight(int weight) {
    return std::views::filter([weight](const MovementNode& node) { return node.weight == weight; });
}
inline auto GetNodesOutsideTreeBounds() {
    return std::views::filter([](const MovementNode& node) { return !node.IsWithinTreeBounds(); });
}
inline auto GetNodesBelowHeight(float height) {
    return std::views::filter([height](const MovementNode& node) { return node.position.y < height; });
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

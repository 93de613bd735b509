#pragma once

#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "animals/movement/movement_node.h"
#include "engine/shared_random.h"

class TreeController;

/// Filters over sequences of cells that the map's queries chain: `map.grid |
/// GetNodesAroundTree(tree) | GetNodesOutsideTreeBounds()`. Each keeps the order and is lazy, so a
/// chain is worked out afresh each time it is walked.
namespace MovementMapExtensions {

/// The elements of `Inner` that `Keep` accepts, found as the walk reaches them.
template <class Inner, class Keep>
class Filtered {
public:
    Filtered(Inner inner, Keep keep) : inner_(std::move(inner)), keep_(std::move(keep)) {}

    class Iterator {
    public:
        using Base = decltype(std::declval<Inner&>().begin());
        Iterator(Base at, Base end, const Keep* keep) : at_(at), end_(end), keep_(keep) { Skip(); }
        decltype(auto) operator*() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void Skip() {
            while (at_ != end_ && !(*keep_)(*at_)) ++at_;
        }
        Base at_;
        Base end_;
        const Keep* keep_;
    };

    Iterator begin() { return {inner_.begin(), inner_.end(), &keep_}; }
    Iterator end() { return {inner_.end(), inner_.end(), &keep_}; }

private:
    Inner inner_;
    Keep keep_;
};

/// A filter waiting for the sequence it filters.
template <class Keep>
struct Filter {
    Keep keep;
};

template <class T, class Keep>
Filtered<std::span<T>, Keep> operator|(std::vector<T>& sequence, Filter<Keep> filter) {
    return {std::span<T>(sequence), std::move(filter.keep)};
}
template <class Inner, class InnerKeep, class Keep>
Filtered<Filtered<Inner, InnerKeep>, Keep> operator|(Filtered<Inner, InnerKeep> sequence,
                                                     Filter<Keep> filter) {
    return {std::move(sequence), std::move(filter.keep)};
}

template <class Keep>
Filter<Keep> Where(Keep keep) {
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
template <class Sequence>
auto GetRandomElement(Sequence&& sequence) {
    using Reference = decltype(*sequence.begin());
    constexpr bool pointers = std::is_pointer_v<std::remove_cvref_t<Reference>>;
    using Result =
        std::conditional_t<pointers, std::remove_cvref_t<Reference>, std::remove_reference_t<Reference>*>;
    int count = 0;
    for (auto it = sequence.begin(); it != sequence.end(); ++it) ++count;
    if (count == 0) return Result{nullptr};
    auto chosen = sequence.begin();
    for (int index = Engine::SharedRandom().Range(0, count); index > 0; --index) ++chosen;
    if constexpr (pointers)
        return Result{*chosen};
    else
        return Result{&*chosen};
}

}  // namespace MovementMapExtensions

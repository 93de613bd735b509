#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/random.h"
#include "engine/content/asset.h"
#include "engine/shared_random.h"

namespace Ostrello {

/// A data asset holding a designer-filled array of items, handed out by index, at random or by
/// search. An empty collection has no item to hand out: asking for one throws `std::out_of_range`.
template <class T>
class Collection : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<Collection<T>>& type) {
        type.Field("collection", &Collection::collection);
    }

    int Count() const { return static_cast<int>(collection.size()); }
    /// An item drawn uniformly by the run's shared generator.
    const T& Random() const { return GetRandom(Engine::SharedRandom()); }
    /// An item drawn uniformly by `random`, so that a seeded generator repeats its draws.
    const T& GetRandom(Engine::Random& random) const {
        RequireItems();
        return collection[static_cast<std::size_t>(random.Range(0, Count()))];
    }
    /// The item at `index` modulo the count; a negative index has no item.
    const T& Get(int index) const {
        RequireItems();
        return collection.at(static_cast<std::size_t>(index % Count()));
    }
    /// The first position of `item`, or -1.
    int Index(const T& item) const {
        auto found = std::find(collection.begin(), collection.end(), item);
        return found == collection.end() ? -1 : static_cast<int>(found - collection.begin());
    }
    bool Contains(const T& item) const { return Index(item) >= 0; }

    std::vector<T> collection;

protected:
    // Only the kinds of collection are made, never the base.
    Collection() = default;

private:
    void RequireItems() const {
        if (collection.empty()) throw std::out_of_range("The collection " + name + " holds no items");
    }
};

}  // namespace Ostrello

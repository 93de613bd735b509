#include "animals/movement/garden_trees.h"

#include <cstdint>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "garden/tree/tree_controller.h"

namespace GardenTrees {
namespace {

struct Listing {
    std::vector<Engine::Ref<TreeController>> trees;
    std::uint64_t frame = 0;
    bool listed = false;
};

}  // namespace

const std::vector<Engine::Ref<TreeController>>& Planted() {
    Listing& listing = Engine::World::Current().RunStatic<Listing>();
    const std::uint64_t frame = Engine::Time::FrameCount();
    if (listing.listed && listing.frame == frame) return listing.trees;
    listing.trees.clear();
    Engine::World::Current().ForEachActiveObject([&](Engine::SceneObject& object) {
        if (TreeController* tree = object.GetComponent<TreeController>(); tree && tree->data)
            listing.trees.emplace_back(tree);
        return true;
    });
    listing.frame = frame;
    listing.listed = true;
    return listing.trees;
}

TreeController* Current() {
    for (const Engine::Ref<TreeController>& tree : Planted())
        if (tree && tree->simulate) return tree.Get();
    return nullptr;
}

}  // namespace GardenTrees

/*
 * Finds the scene's hub and reads the garden's trees through it. `Hub` keeps its answer for the
 * current frame, and the tree queries go through `Hub`, so without a hub they yield an empty list
 * or null.
 */
#include "animals/movement/garden_trees.h"

#include <cstdint>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "garden/tree/tree_controller.h"

namespace GardenTrees {
namespace {

struct FoundHub {
    Engine::Ref<HubController> hub;
    std::uint64_t frame = 0;
    bool looked = false;
};

}  // namespace

HubController* Hub() {
    FoundHub& found = Engine::World::Current().RunStatic<FoundHub>();
    const std::uint64_t frame = Engine::Time::FrameCount();
    // Searches again in a new frame or when the kept reference is empty. A missing hub is
    // therefore looked for on each call, and one that appears in mid-frame is found.
    if (!found.looked || found.frame != frame || !found.hub) {
        found.hub = Engine::World::Current().FindObjectOfType<HubController>();
        found.frame = frame;
        found.looked = true;
    }
    return found.hub.Get();
}

std::vector<Engine::Ref<TreeController>> Planted() {
    std::vector<Engine::Ref<TreeController>> trees;
    ForEachPlanted([&](TreeController& tree) { trees.emplace_back(&tree); });
    return trees;
}

TreeController* Current() {
    HubController* hub = Hub();
    return hub ? hub->CurrentTree() : nullptr;
}

bool Loaded() { return HubController::Loaded(); }

}  // namespace GardenTrees

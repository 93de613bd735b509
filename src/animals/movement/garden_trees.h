#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"

class TreeController;

/// The garden's trees as the visitors see them: the trees of the hub's plots. The hub is looked up
/// once a frame and never made here, so a scene without a garden has no trees.
namespace GardenTrees {

/// The scene's hub; none without one.
HubController* Hub();

/// Calls `visit` with each planted tree, in the order of the plots.
template <class Visit>
void ForEachPlanted(Visit&& visit) {
    if (HubController* hub = Hub())
        for (const Engine::Ref<LevelNode>& plot : hub->Nodes)
            if (plot && plot->HasTree()) visit(*plot->Tree);
}

/// The planted trees, in the order of the plots.
std::vector<Engine::Ref<TreeController>> Planted();
/// The tree being played; none without one.
TreeController* Current();
/// Whether the hub has restored its plots' trees.
bool Loaded();

}  // namespace GardenTrees

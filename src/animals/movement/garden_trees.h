#pragma once

#include <vector>

#include "engine/object/ref.h"

class TreeController;

/// The garden's planted trees as the visitors see them: every active tree of the loaded scenes
/// that holds a seed's data, in scene order, listed once a frame.
namespace GardenTrees {

const std::vector<Engine::Ref<TreeController>>& Planted();

template <class Visit>
void ForEachPlanted(Visit&& visit) {
    for (const Engine::Ref<TreeController>& tree : Planted())
        if (tree) visit(*tree);
}

/// The tree being played; none while no tree is played.
TreeController* Current();

}  // namespace GardenTrees

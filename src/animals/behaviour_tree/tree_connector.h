#pragma once

#include "animals/behaviour_tree/leaf_node.h"
#include "animals/behaviour_tree/node_tree.h"

namespace Ostrello {

/// A leaf that runs another tree asset as a sub-tree of its own.
class TreeConnector : public LeafNode {
public:
    static void Describe(Engine::TypeBuilder<TreeConnector>& type);

    int Heuristic() override { return tree ? tree->Heuristic() : 0; }
    void Reset() override;
    int Tick() override { return tree->Process(); }
    /// Clones the sub-tree, which lists its own nodes; the outer tree lists only this connector.
    void Initialize() override;

    Engine::Ref<NodeTree> tree;
};

}  // namespace Ostrello

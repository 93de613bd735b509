#pragma once

#include <vector>

#include "animals/behaviour_tree/decorator_node.h"

namespace Ostrello {

/// The root asset of a behaviour tree; its child is the top node.
class NodeTree : public DecoratorNode {
public:
    const std::vector<Engine::Ref<Node>>& Nodes() const { return nodes; }
    /// Deletes `node` from this tree: every node forgets it, and an agent's node is destroyed at
    /// once (an asset belongs to the content that loaded it).
    void RemoveNode(Node* node);

    int Tick() override { return child->Process(); }
    /// Clones the whole tree below, depth first, then lists it: this tree first, then every node
    /// in child order.
    void Initialize() override;

    std::vector<Engine::Ref<Node>> nodes;  // this agent's nodes, once initialised

protected:
    void OnEnabled() override;
};

}  // namespace Ostrello

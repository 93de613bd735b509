/*
 * Passes a reset on to a nested tree and exchanges the configured tree for this agent's clone.
 */
#include "animals/behaviour_tree/tree_connector.h"

namespace Ostrello {

void TreeConnector::Describe(Engine::TypeBuilder<TreeConnector>& type) {
    type.Field("tree", &TreeConnector::tree);
}

void TreeConnector::Reset() {
    LeafNode::Reset();
    if (tree) tree->Reset();
}

// From here on `tree` is the clone, so `Process` and `Reset` act on that.
void TreeConnector::Initialize() { tree = static_cast<NodeTree*>(&InstantiateChild(tree)); }

}  // namespace Ostrello

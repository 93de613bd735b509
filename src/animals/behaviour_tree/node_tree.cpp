#include "animals/behaviour_tree/node_tree.h"

#include <algorithm>

namespace Ostrello {

void NodeTree::RemoveNode(Node* node) {
    for (const Engine::Ref<Node>& listed : nodes)
        if (listed) listed->OnNodeDeleted(node);
    std::erase(nodes, Engine::Ref<Node>(node));
    if (machine) machine->DestroyNode(node);
}

void NodeTree::Initialize() {
    DecoratorNode::Initialize();
    nodes.clear();
    AddNodes(nodes);
}

void NodeTree::OnEnabled() {
    // A tree keeps its own name; it only gets a window when it has none.
    if (rect == Engine::Rect{}) rect = Engine::Rect{100, 100, 150, 50};
}

}  // namespace Ostrello

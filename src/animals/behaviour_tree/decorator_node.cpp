/*
 * Passes reset, listing and set-up on to a single child, which Initialize replaces with a clone
 * for the agent.
 */
#include "animals/behaviour_tree/decorator_node.h"

#include <algorithm>

namespace Ostrello {

void DecoratorNode::Describe(Engine::TypeBuilder<DecoratorNode>& type) {
    type.Field("child", &DecoratorNode::child);
}

void DecoratorNode::Reset() {
    Node::Reset();
    if (child) child->Reset();
}

void DecoratorNode::AddNodes(std::vector<Engine::Ref<Node>>& nodes) {
    // Added before descending, so a link back here ends the walk.
    nodes.emplace_back(this);
    if (child && std::find(nodes.begin(), nodes.end(), child) == nodes.end()) child->AddNodes(nodes);
}

void DecoratorNode::OnCreate(Engine::Vector2 position, float /*buffer*/) { Node::OnCreate(position, 20); }

void DecoratorNode::Initialize() { child = &InstantiateChild(child); }

}  // namespace Ostrello

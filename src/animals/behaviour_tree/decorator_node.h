/*
 * Holds one child link and answers Heuristic with the child's own value, or 0 without a child.
 */
#pragma once

#include "animals/behaviour_tree/node.h"

namespace Ostrello {

/// A node that alters the run of one child.
class DecoratorNode : public Node {
public:
    static void Describe(Engine::TypeBuilder<DecoratorNode>& type);

    int Heuristic() override { return child ? child->Heuristic() : 0; }
    void Reset() override;
    void AddNodes(std::vector<Engine::Ref<Node>>& nodes) override;
    void OnCreate(Engine::Vector2 position, float buffer) override;
    void Connect(Node* other) override { child = other; }
    // There is one link, so it is cleared whichever node is named.
    void Disconnect(Node* /*other*/) override { child = nullptr; }
    void Initialize() override;

    Engine::Ref<Node> child;
};

}  // namespace Ostrello

#pragma once

#include <vector>

#include "animals/behaviour_tree/node.h"

namespace Ostrello {

/// A node that runs an ordered list of children, choosing the next in list order, in a shuffled
/// order or by the children's heuristics. The children are kept sorted by the top edge of their
/// editor windows, so the designer orders them by placing them.
class CompositeNode : public Node {
public:
    enum class SortMethod { NONE = 0, RANDOM = 1, HEURISTICS = 2 };

    static void Describe(Engine::TypeBuilder<CompositeNode>& type);

    const std::vector<Engine::Ref<Node>>& Nodes() const { return nodes; }
    /// The position of the child to run. With `HEURISTICS`, unless the current child is running,
    /// every child's heuristic is read again and the first of the highest becomes current.
    int CurrentIndex() { return sortMethod == SortMethod::NONE ? currentIndex : ChooseIndex(); }
    /// A stable sort by window top: children with equal tops keep their order.
    void Sort();

    int Heuristic() override;
    void Reset() override;
    void OnCreate(Engine::Vector2 position, float buffer) override;
    void Connect(Node* other) override;
    void Disconnect(Node* other) override;
    void AddNodes(std::vector<Engine::Ref<Node>>& list) override;
    void OnNodeDeleted(Node* node) override;
    void Initialize() override;

    SortMethod sortMethod = SortMethod::NONE;
    std::vector<Engine::Ref<Node>> nodes;
    std::vector<int> executionOrder;
    int currentIndex = 0;

protected:
    /// `CurrentIndex` for the shuffled and the heuristic orders.
    int ChooseIndex();
    /// Back to the first child, with a new shuffle for `RANDOM`.
    void StartExecution();
};

}  // namespace Ostrello

/*
 * Keeps a composite's children in window order and picks which one to run. StartExecution puts
 * currentIndex back to zero and fills executionOrder; ChooseIndex then turns that position into a
 * child index, through the shuffled order or by heuristics. Connect, Disconnect and Initialize
 * sort the children again after changing them. Initialize swaps the authored children for the
 * agent's own clones.
 */
#include "animals/behaviour_tree/composite_node.h"

#include <algorithm>
#include <numeric>

#include "foundation/extensions/collection_extensions.h"

namespace Ostrello {

void CompositeNode::Describe(Engine::TypeBuilder<CompositeNode>& type) {
    type.Field("sortMethod", &CompositeNode::sortMethod).Field("nodes", &CompositeNode::nodes);
}

int CompositeNode::ChooseIndex() {
    switch (sortMethod) {
        case SortMethod::NONE:
            return currentIndex;
        case SortMethod::RANDOM:
            // currentIndex stays a position in the shuffled order, so a caller can step it by one:
            // with executionOrder {2, 0, 1}, position 0 runs child 2 and position 1 runs child 0.
            return currentIndex < static_cast<int>(executionOrder.size())
                       ? executionOrder[static_cast<std::size_t>(currentIndex)]
                       : currentIndex;
        case SortMethod::HEURISTICS: {
            // A running child keeps its turn even if another now scores higher.
            if (currentIndex < static_cast<int>(nodes.size()) &&
                nodes[static_cast<std::size_t>(currentIndex)]->State() == RUNNING)
                return currentIndex;
            int best = 0;
            int bestHeuristic = 0;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                const int heuristic = nodes[i]->Heuristic();
                // The first child seeds the best, so negative heuristics work, and a tie keeps the
                // earlier one: -5, -2, -2 picks index 1.
                if (i == 0 || heuristic > bestHeuristic) {
                    best = static_cast<int>(i);
                    bestHeuristic = heuristic;
                }
            }
            currentIndex = best;
            return currentIndex;
        }
    }
    return currentIndex;
}

void CompositeNode::Sort() {
    const auto top = [](const Engine::Ref<Node>& node) { return node ? node->rect.y : 0.0f; };
    std::stable_sort(nodes.begin(), nodes.end(),
                     [&](const Engine::Ref<Node>& a, const Engine::Ref<Node>& b) { return top(a) < top(b); });
}

int CompositeNode::Heuristic() {
    if (nodes.empty()) return 0;
    // Asking for the heuristic goes through CurrentIndex, so with HEURISTICS it can move
    // currentIndex.
    return nodes[static_cast<std::size_t>(CurrentIndex())]->Heuristic();
}

void CompositeNode::StartExecution() {
    currentIndex = 0;
    // Only a shuffled order changes between starts; the others keep the one they have.
    if (sortMethod != SortMethod::RANDOM && executionOrder.size() == nodes.size()) return;
    executionOrder.resize(nodes.size());
    std::iota(executionOrder.begin(), executionOrder.end(), 0);
    if (sortMethod == SortMethod::RANDOM) ExtensionMethods::ShuffleBetter(executionOrder);
}

void CompositeNode::Reset() {
    Node::Reset();
    StartExecution();
    for (const Engine::Ref<Node>& child : nodes) child->Reset();
}

void CompositeNode::OnCreate(Engine::Vector2 position, float /*buffer*/) { Node::OnCreate(position, 20); }

void CompositeNode::Connect(Node* other) {
    if (std::find(nodes.begin(), nodes.end(), other) == nodes.end()) nodes.emplace_back(other);
    Sort();
}

void CompositeNode::Disconnect(Node* other) {
    std::erase(nodes, Engine::Ref<Node>(other));
    Sort();
}

void CompositeNode::AddNodes(std::vector<Engine::Ref<Node>>& list) {
    // Listed before its children, so a link back to this node finds it and the walk ends.
    list.emplace_back(this);
    for (std::size_t i = 0; i < nodes.size();) {
        // An empty child is an asset deleted in the editor.
        if (!nodes[i]) {
            nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i));
            // The next child has slid into slot i, so i stays.
            continue;
        }
        if (std::find(list.begin(), list.end(), nodes[i]) == list.end()) nodes[i]->AddNodes(list);
        ++i;
    }
}

void CompositeNode::OnNodeDeleted(Node* node) { std::erase(nodes, Engine::Ref<Node>(node)); }

void CompositeNode::Initialize() {
    // Past the last child there is nothing to run, and the sequences count on a last child.
    if (nodes.empty()) throw BehaviourTreeError(displayName + " has no children");
    StartExecution();
    for (Engine::Ref<Node>& child : nodes) child = &InstantiateChild(child);
    Sort();
}

}  // namespace Ostrello

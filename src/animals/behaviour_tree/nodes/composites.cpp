#include "animals/behaviour_tree/nodes/composites.h"

namespace Ostrello {
namespace {

// One tick of a sequence or a selector, which differ only in the result that ends them early.
// (A template, so that each is compiled into its own tick.)
template <int endsEarly>
int RunInTurn(CompositeNode& composite) {
    if (composite.nodes.empty()) return Node::FAIL;
    const int result = composite.nodes[static_cast<std::size_t>(composite.CurrentIndex())]->Process();
    if (result == endsEarly) return endsEarly;
    if (result == Node::FAIL || result == Node::SUCCESS) {
        if (composite.currentIndex >= static_cast<int>(composite.nodes.size()) - 1) return result;
        ++composite.currentIndex;
    }
    return Node::RUNNING;
}

}  // namespace

int Sequence::Tick() { return RunInTurn<FAIL>(*this); }

int Selector::Tick() { return RunInTurn<SUCCESS>(*this); }

int Splitter::Tick() {
    if (nodes.empty()) return FAIL;
    Node& child = *nodes[static_cast<std::size_t>(currentIndex)];
    currentIndex = (currentIndex + 1) % static_cast<int>(nodes.size());
    const int result = child.Process();
    if (result == FAIL || result == SUCCESS) child.Reset();
    return RUNNING;
}

}  // namespace Ostrello

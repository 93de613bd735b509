#pragma once

#include <string>
#include <vector>

#include "animals/behaviour_tree/leaf_node.h"

namespace Ostrello {

/// Hands out the elements of `stack` into the agent's memory under `popKey`, one per tick from the
/// start of each run, and fails once they are used up. Concrete stacks choose the element type.
template <class T>
class Stack : public LeafNode {
public:
    static void Describe(Engine::TypeBuilder<Stack>& type) {
        type.Field("popKey", &Stack::popKey).Field("stack", &Stack::stack);
    }

    void Begin() override {
        LeafNode::Begin();
        currentIndex = 0;
    }
    int Tick() override {
        if (currentIndex >= static_cast<int>(stack.size())) return FAIL;
        machine->SetMemory(popKey, stack[static_cast<std::size_t>(currentIndex)]);
        ++currentIndex;
        return SUCCESS;
    }

    std::string popKey;
    int currentIndex = 0;
    std::vector<T> stack;
};

}  // namespace Ostrello

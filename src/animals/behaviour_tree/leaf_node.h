#pragma once

#include "animals/behaviour_tree/node.h"

namespace Ostrello {

/// A node that acts: it has no children and knows when it began.
class LeafNode : public Node {
public:
    /// Scaled game seconds since the node began.
    float RunTime() const;

    void AddNodes(std::vector<Engine::Ref<Node>>& nodes) override { nodes.emplace_back(this); }
    void Begin() override;

    float startTime = 0;  // scaled game seconds
};

}  // namespace Ostrello

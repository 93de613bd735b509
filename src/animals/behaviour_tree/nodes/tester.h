#pragma once

#include "animals/behaviour_tree/leaf_node.h"

namespace Ostrello {

/// A stand-in leaf for trying trees out: runs for `successCount` ticks, then fails or succeeds.
/// Its count survives resets, so after its first result it answers at once for this agent.
class Tester : public LeafNode {
public:
    static void Describe(Engine::TypeBuilder<Tester>& type);

    int Tick() override;
    void Initialize() override { count = 0; }

    int successCount = 100;
    bool fail = false;
    int count = 0;
};

}  // namespace Ostrello

#pragma once

#include "garden/economy/tree_upgrade.h"

/// A passive leaf of the graph: it takes no children, never runs and never counts as an active
/// child, so its parents turn their output into energy.
class EndUpgrade : public TreeUpgrade {
public:
    static void Describe(Engine::TypeBuilder<EndUpgrade>& type);

    bool IsPassive() const override { return true; }
    bool AcceptsChildren() const override { return false; }
    void Update() override {}
    void FinishRunning() override {}

protected:
    EndUpgrade() = default;
};

/// More time charges: `extraTimeResource` for each level while switched on.
class TimeUpgrade : public EndUpgrade {
public:
    static void Describe(Engine::TypeBuilder<TimeUpgrade>& type);

    int Cost() override { return cost; }
    int TimeResourceBonus() const {
        return enabled ? ClampToInt(std::int64_t{Level()} * extraTimeResource) : 0;
    }

    int extraTimeResource = 2;  // charges per level
    int cost = 1000;
};

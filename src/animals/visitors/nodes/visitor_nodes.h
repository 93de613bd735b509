#pragma once

#include <vector>

#include "animals/behaviour_tree/decorator_node.h"
#include "animals/behaviour_tree/leaf_node.h"
#include "animals/behaviour_tree/nodes/waits.h"
#include "animals/behaviour_tree/utility_machine.h"

/// A wait that an interruption ("Interrupted" in memory) ends with a failure.
class InterruptableWait : public Ostrello::Wait {
public:
    int Tick() override;
};

/// Runs its child, and gives a heuristic choice a fresh random priority between `minHeuristic` and
/// `maxHeuristic` (both included) at most once every `heuristicChangeInterval` seconds.
class RandomHeuristicNode : public Ostrello::DecoratorNode {
public:
    static void Describe(Engine::TypeBuilder<RandomHeuristicNode>& type);

    /// `maxHeuristic` for the authored tree; for an agent's, the current draw while
    /// `CheckCondition` holds, else `minHeuristic`.
    int Heuristic() override;
    int Tick() override { return child->Process(); }
    /// Whether the branch may take its drawn priority.
    virtual bool CheckCondition() { return true; }

    int heuristic = 0;
    int minHeuristic = 0;
    int maxHeuristic = 100;
    float heuristicChangeInterval = 1;  // seconds
    float nextHeuristicChangeTime = 0;  // scaled game seconds
};

/// Writes its primers' values into memory, in order, and succeeds.
class SetMemory : public Ostrello::LeafNode {
public:
    static void Describe(Engine::TypeBuilder<SetMemory>& type);

    int Tick() override;
    void Initialize() override {}

    std::vector<Ostrello::UtilityMachine::Primer> primers;
};

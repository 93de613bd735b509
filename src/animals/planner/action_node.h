#pragma once

#include <any>
#include <map>
#include <string>

#include "animals/behaviour_tree/leaf_node.h"
#include "animals/memory/dynamic_value_filter.h"
#include "foundation/values/comparison.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

class ActionList;

/// A step that a goal planner can put in a plan: what it costs, what must hold in memory before it,
/// and what it makes true in memory once it has succeeded. Concrete actions supply the `Tick` that
/// performs the step.
class ActionNode : public LeafNode {
public:
    using State = std::map<std::string, std::any, std::less<>>;

    static void Describe(Engine::TypeBuilder<ActionNode>& type);

    const std::string& EffectKey() const { return effect.key; }
    std::any EffectValue() const { return effect.dynamicValue.Value(); }

    /// Writes the effect into the agent's memory.
    void Complete();
    /// The condition's key is in `state` and its value passes the condition.
    bool IsPossible(const State& state) const;
    /// As above, or an action already in `branch` establishes the condition.
    bool IsPossible(const State& state, const ActionList& branch) const;
    /// The effect sets `key` to a value that passes `mode` against `value` (`GreaterThan`: the
    /// effect's value is the greater).
    bool CompletesGoal(std::string_view key, const std::any& value, ComparisonMode mode) const;
    /// This action's effect meets `action`'s condition.
    bool SolvesAnyCondition(const ActionNode& action) const;

    int Heuristic() override { return cost; }
    /// Also takes the effect back out of the agent's memory: the key reads the default of its type.
    void Reset() override;

    int cost = 10;
    DynamicValueData effect;
    DynamicValueFilter condition;
};

}  // namespace Ostrello

#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "animals/memory/dynamic_value_filter.h"
#include "animals/planner/action_node.h"

namespace Ostrello {

/// One plan of a goal planner: a stack of actions, the goal's action at the bottom and its
/// prerequisites above, with what the plan costs and what it would write into memory.
class ActionList {
public:
    /// Pushes `action`, adding its cost and its effect.
    void AddAction(ActionNode& action);
    /// Pops the top action and takes back its cost and its effect, so that a search that backs out
    /// of a step leaves the plan as it was before it.
    void RemoveAction();

    ActionNode& Current() const { return *actions.back().action; }
    bool Empty() const { return actions.empty(); }
    bool Contains(const ActionNode& action) const;
    /// An action of the plan establishes `condition`.
    bool SolvesCondition(const DynamicValueFilter& condition) const;
    bool CanRun(const ActionNode::State& state) const { return Current().IsPossible(state); }
    /// Runs the current action; once it succeeds its effect goes into memory and the next is up.
    /// `SUCCESS` when the last has succeeded.
    int Tick();

    struct Step {
        Engine::Ref<ActionNode> action;
        std::optional<std::any> replaced;  // what `stateChange` held under the key before
    };

    int cost = 0;
    std::vector<Step> actions;  // the top is the back
    std::map<std::string, std::any, std::less<>> stateChange;
};

}  // namespace Ostrello

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "animals/behaviour_tree/composite_node.h"
#include "animals/memory/dynamic_value_filter.h"
#include "animals/planner/action_list.h"
#include "animals/planner/action_node.h"

namespace Ostrello {

/// A composite that plans instead of running its children in a fixed order. Each time it begins it
/// reads a goal from memory and searches backwards from it for chains of its actions whose
/// preconditions memory or earlier actions meet; then it runs the cheapest chain, one action at a
/// time. It plans again only when it begins again after a reset.
class ActionPlanner : public CompositeNode {
public:
    using ActionList = Ostrello::ActionList;

    static constexpr std::string_view GOAL_KEY = "Goal";

    static void Describe(Engine::TypeBuilder<ActionPlanner>& type);

    void Initialize() override;
    void Begin() override;
    /// The selected plan's tick; `FAIL` without a plan or when its next action's precondition no
    /// longer holds, `SUCCESS` once the plan is used up.
    int Tick() override;

    DynamicValueFilter defaultGoal;
    std::vector<Engine::Ref<ActionNode>> actions;  // the children that are actions, in child order
    std::vector<ActionList> tree;                  // the complete plans found at the last begin
    std::optional<ActionList> selected;
    DynamicValueFilter goal;

private:
    /// Grows `plan` depth first until memory or the plan itself meets its top action's condition.
    bool Extend(ActionList& plan);
};

}  // namespace Ostrello

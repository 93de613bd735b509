/*
 * Searches backwards from a goal for chains of actions, then runs the cheapest one. `Initialize`
 * gathers the candidate actions, `Begin` starts one search from each action that meets the goal,
 * and `Tick` works on the copy left in `selected`.
 */
#include "animals/planner/action_planner.h"

#include <string>

namespace Ostrello {

void ActionPlanner::Describe(Engine::TypeBuilder<ActionPlanner>& type) {
    type.Field("defaultGoal", &ActionPlanner::defaultGoal);
}

void ActionPlanner::Initialize() {
    CompositeNode::Initialize();
    actions.clear();
    for (const Engine::Ref<Node>& child : nodes)
        if (auto* action = dynamic_cast<ActionNode*>(child.Get())) actions.emplace_back(action);
}

void ActionPlanner::Begin() {
    CompositeNode::Begin();
    goal = machine->GetMemory(GOAL_KEY, defaultGoal);
    selected.reset();
    tree.clear();
    const std::any wanted = goal.value.Value();
    for (const Engine::Ref<ActionNode>& action : actions) {
        if (!action->CompletesGoal(goal.key, wanted, goal.compareMode)) continue;
        ActionList plan;
        plan.AddAction(*action);
        if (Extend(plan)) tree.push_back(std::move(plan));
    }
    // The strict comparison keeps the earlier of equal plans: with costs 20, 15 and 15 the second
    // is selected.
    for (const ActionList& plan : tree)
        if (!selected || plan.cost < selected->cost) selected = plan;
}

bool ActionPlanner::Extend(ActionList& plan) {
    if (plan.Current().IsPossible(machine->Memory(), plan)) return true;
    for (const Engine::Ref<ActionNode>& action : actions) {
        // Barring actions already in the plan ends the recursion: the stack can grow no deeper
        // than the number of actions.
        if (plan.Contains(*action) || !action->SolvesAnyCondition(plan.Current())) continue;
        plan.AddAction(*action);
        if (Extend(plan)) return true;
        plan.RemoveAction();
    }
    return false;
}

int ActionPlanner::Tick() {
    if (!selected) return FAIL;
    if (selected->Empty()) return SUCCESS;
    return selected->CanRun(machine->Memory()) ? selected->Tick() : FAIL;
}

}  // namespace Ostrello

/*
 * Keeps a plan as a stack of actions, with their total cost and the state their effects lead to.
 * Adding and removing let a search try an action and take it back, while Tick works the stack off
 * from its end.
 */
#include "animals/planner/action_list.h"

#include <algorithm>

namespace Ostrello {

void ActionList::AddAction(ActionNode& action) {
    cost += action.Heuristic();
    Step step{&action, std::nullopt};
    if (const auto found = stateChange.find(action.EffectKey()); found != stateChange.end()) {
        // If the key held 1 and the action sets 2, the 1 is kept here for RemoveAction to put
        // back.
        step.replaced = found->second;
        found->second = action.EffectValue();
    } else {
        stateChange.emplace(action.EffectKey(), action.EffectValue());
    }
    actions.push_back(std::move(step));
}

void ActionList::RemoveAction() {
    Step step = std::move(actions.back());
    actions.pop_back();
    // The list must not be empty, and Heuristic must still give the value it gave when added, or
    // the cost drifts.
    cost -= step.action->Heuristic();
    if (step.replaced)
        stateChange[step.action->EffectKey()] = std::move(*step.replaced);
    else
        stateChange.erase(step.action->EffectKey());
}

bool ActionList::Contains(const ActionNode& action) const {
    return std::any_of(actions.begin(), actions.end(),
                       [&](const Step& step) { return step.action == &action; });
}

bool ActionList::SolvesCondition(const DynamicValueFilter& condition) const {
    const auto found = stateChange.find(condition.key);
    return found != stateChange.end() && condition.CheckFilter(found->second);
}

int ActionList::Tick() {
    ActionNode& current = Current();
    const int result = current.Process();
    if (result != Node::SUCCESS) return result;
    current.Complete();
    actions.pop_back();
    // The next action waits for the next Tick.
    return actions.empty() ? Node::SUCCESS : Node::RUNNING;
}

}  // namespace Ostrello

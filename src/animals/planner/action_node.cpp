/*
 * Turns an action's condition and effect into the tests that the planner chains actions by, and
 * moves the effect in and out of the agent's memory. The search reads the effect and changes
 * nothing; `Complete` and `Reset` are what write, both under the effect's key.
 */
#include "animals/planner/action_node.h"

#include "animals/planner/action_list.h"
#include "foundation/extensions/value_extensions.h"

namespace Ostrello {

void ActionNode::Describe(Engine::TypeBuilder<ActionNode>& type) {
    type.Field("cost", &ActionNode::cost)
        .Field("effect", &ActionNode::effect)
        .Field("condition", &ActionNode::condition);
}

void ActionNode::Complete() {
    std::any value = EffectValue();
    // The type is read in its own statement because the next line moves the value away, and the
    // order in which a call's arguments are evaluated is not fixed.
    const RuntimeType type = RuntimeType::OfValue(value);
    machine->SetMemoryValue(effect.key, std::move(value), type);
}

bool ActionNode::IsPossible(const State& state) const {
    const auto found = state.find(condition.key);
    return found != state.end() && condition.CheckFilter(found->second);
}

bool ActionNode::IsPossible(const State& state, const ActionList& branch) const {
    return branch.SolvesCondition(condition) || IsPossible(state);
}

bool ActionNode::CompletesGoal(std::string_view key, const std::any& value, ComparisonMode mode) const {
    // With `GreaterThan`, a wanted value of 3 and an effect of 5 pass, since 5 is the greater.
    return effect.key == key && ExtensionMethods::Compare(value, EffectValue(), mode);
}

bool ActionNode::SolvesAnyCondition(const ActionNode& action) const {
    return CompletesGoal(action.condition.key, action.condition.value.Value(), action.condition.compareMode);
}

void ActionNode::Reset() {
    LeafNode::Reset();
    if (!machine) return;
    const RuntimeType type = effect.dynamicValue.ValueSetType();
    machine->SetMemoryValue(effect.key, ExtensionMethods::GetDefault(type), type);
}

}  // namespace Ostrello

/*
 * Weighs a child by entry conditions and stops it by exit conditions, both tested by Passes
 * against the agent's memory.
 */
#include "animals/behaviour_tree/nodes/filter.h"

#include "foundation/extensions/value_extensions.h"

namespace Ostrello {

void Filter::Describe(Engine::TypeBuilder<Filter>& type) {
    type.Field("passHeuristic", &Filter::passHeuristic)
        .Field("failHeuristic", &Filter::failHeuristic)
        .Field("entryConditions", &Filter::entryConditions)
        .Field("exitConditions", &Filter::exitConditions);
}

int Filter::Heuristic() {
    // Without a machine there is no memory to read, so the node scores passHeuristic.
    if (machine && !entryConditions.empty() && !Passes(entryConditions)) return failHeuristic;
    return passHeuristic;
}

int Filter::Tick() {
    // Passes is true for an empty list, so without the empty test a filter with no exit conditions
    // would fail on every tick.
    if (exitConditions.empty() || !Passes(exitConditions)) return child->Process();
    // Leaves the child idle, to begin afresh if ticked again; Process then records FAIL for this
    // node.
    Reset();
    return FAIL;
}

bool Filter::Passes(const std::vector<DynamicValueFilter>& conditions) const {
    for (const DynamicValueFilter& condition : conditions) {
        const std::any remembered = machine->GetMemory(condition.key, condition.value.ValueSetType());
        if (!ExtensionMethods::Compare(remembered, condition.value.Value(), condition.compareMode))
            return false;
    }
    return true;
}

}  // namespace Ostrello

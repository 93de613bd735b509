#pragma once

#include <vector>

#include "animals/behaviour_tree/decorator_node.h"
#include "animals/memory/dynamic_value_filter.h"

namespace Ostrello {

/// Guards a child with conditions on the agent's memory. Entry conditions only shape the
/// heuristic by which a parent chooses; exit conditions, once they all pass, stop the child and
/// fail. The memory value is the first operand of each comparison, so `GreaterThan` passes when
/// the configured value is the greater.
class Filter : public DecoratorNode {
public:
    static void Describe(Engine::TypeBuilder<Filter>& type);

    int Heuristic() override;
    int Tick() override;

    int passHeuristic = 100;
    int failHeuristic = 0;
    std::vector<DynamicValueFilter> entryConditions;
    std::vector<DynamicValueFilter> exitConditions;

private:
    /// Every condition passes, tested in order; an absent key reads as the default of the
    /// configured value's type.
    bool Passes(const std::vector<DynamicValueFilter>& conditions) const;
};

}  // namespace Ostrello

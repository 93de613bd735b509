/*
 * Small nodes that steer a visitor's tree through memory and priorities: a wait that an
 * interruption breaks off, a priority redrawn over time and a leaf that writes preset values.
 */
#include "animals/visitors/nodes/visitor_nodes.h"

#include "engine/scene/time.h"
#include "engine/shared_random.h"

int InterruptableWait::Tick() { return machine->GetMemory("Interrupted", false) ? FAIL : Wait::Tick(); }

void RandomHeuristicNode::Describe(Engine::TypeBuilder<RandomHeuristicNode>& type) {
    type.Field("heuristic", &RandomHeuristicNode::heuristic)
        .Field("minHeuristic", &RandomHeuristicNode::minHeuristic)
        .Field("maxHeuristic", &RandomHeuristicNode::maxHeuristic)
        .Field("heuristicChangeInterval", &RandomHeuristicNode::heuristicChangeInterval)
        .Field("nextHeuristicChangeTime", &RandomHeuristicNode::nextHeuristicChangeTime);
}

int RandomHeuristicNode::Heuristic() {
    if (!machine) return maxHeuristic;
    const auto now = static_cast<float>(Engine::Time::GameTime());
    // With an interval of 1, a draw at 10.5 s holds up to and including 11.5 s. The draw is
    // renewed even while CheckCondition fails.
    if (now > nextHeuristicChangeTime) {
        // The integer range leaves out its upper end, hence the + 1: limits of 0 and 100 can give
        // 100.
        heuristic = Engine::SharedRandom().Range(minHeuristic, maxHeuristic + 1);
        nextHeuristicChangeTime = now + heuristicChangeInterval;
    }
    return CheckCondition() ? heuristic : minHeuristic;
}

void SetMemory::Describe(Engine::TypeBuilder<SetMemory>& type) { type.Field("primers", &SetMemory::primers); }

int SetMemory::Tick() {
    for (const Ostrello::UtilityMachine::Primer& primer : primers)
        machine->SetMemoryValue(primer.key, primer.value.Value());
    return SUCCESS;
}

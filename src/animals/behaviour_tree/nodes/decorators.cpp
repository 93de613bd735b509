/*
 * Decorators that change what a parent sees of a child's result, or how often the child is ticked.
 * They use child untested, relying on DecoratorNode::Initialize to throw when it is empty.
 */
#include "animals/behaviour_tree/nodes/decorators.h"

#include <string>

#include "engine/scene/time.h"
#include "engine/shared_random.h"

namespace Ostrello {

int Inverter::Tick() {
    const int result = child->Process();
    if (result == FAIL) return SUCCESS;
    if (result == SUCCESS) return FAIL;
    return RUNNING;
}

int Succeeder::Tick() {
    const int result = child->Process();
    return result == FAIL || result == SUCCESS ? SUCCESS : RUNNING;
}

void Repeater::Describe(Engine::TypeBuilder<Repeater>& type) {
    type.Field("exitCondition", &Repeater::exitCondition);
}

int Repeater::Tick() {
    // Process stores the state after Tick, so State() here is still the previous tick's result.
    if (exitCondition == ExitCondition::FAIL && State() == FAIL) return FAIL;
    if (exitCondition == ExitCondition::SUCCESS && State() == SUCCESS) return SUCCESS;
    const int result = child->Process();
    if (result != FAIL && result != SUCCESS) return RUNNING;
    // The enum shares the values of FAIL and SUCCESS; NONE is 0 and so matches neither.
    if (result == static_cast<int>(exitCondition)) return result;
    child->Reset();
    return RUNNING;
}

void Throttle::Describe(Engine::TypeBuilder<Throttle>& type) {
    type.Field("executionFrame", &Throttle::executionFrame).Field("offset", &Throttle::offset);
}

int Throttle::Tick() {
    const auto frame = static_cast<std::int64_t>(Engine::Time::FrameCount());
    // With executionFrame 4 and offset 3, the child is ticked on frames 1, 5 and 9.
    if ((frame + offset) % executionFrame == 0) return child->Process();
    return State();
}

void Throttle::Initialize() {
    DecoratorNode::Initialize();
    // Tick takes a remainder by this number, so zero must not get through.
    if (executionFrame < 1)
        throw BehaviourTreeError(displayName + " runs every " + std::to_string(executionFrame) +
                                 " frames; it needs at least 1");
    offset = Engine::SharedRandom().Range(0, executionFrame);
}

}  // namespace Ostrello

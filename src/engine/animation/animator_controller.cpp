/*
 * Registers the fields of the controller asset and its nested types with the type builder, each
 * under a string equal to the member's name. The pieces nest: a controller holds parameters and
 * layers, a layer its states, a state its transitions, a transition its conditions. Links across
 * that nesting are plain names, so renaming a state or parameter means changing the strings that
 * point at it too.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/state_machine_behaviour.h"

namespace Engine {

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& type) {
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

// The two times differ in unit: for a state lasting 2 seconds, an exitTime of 0.5 falls 1 second
// in, while a duration of 0.5 blends for half a second.
void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("behaviours", &AnimatorState::behaviours)
        .Field("transitions", &AnimatorState::transitions);
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
    type.Field("name", &AnimatorLayer::name)
        .Field("weight", &AnimatorLayer::weight)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
}

}  // namespace Engine

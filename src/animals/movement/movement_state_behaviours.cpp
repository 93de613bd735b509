/*
 * Lets the states of an animator act on the animal as they are entered and left: they write
 * animator parameters, switch movement on or off and run particles. The components involved are
 * looked up on first use and kept in references, while the parameters stay in the animator.
 */
#include "animals/movement/movement_state_behaviours.h"

#include <vector>

#include "animals/movement/base_animal_movement.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

void StateCounter::Describe(Engine::TypeBuilder<StateCounter>& type) {
    type.Field("resetCounter", &StateCounter::resetCounter)
        .Field("parameterKey", &StateCounter::parameterKey);
}

void StateCounter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*state*/,
                                int /*layer*/) {
    // A parameter at 2 becomes 3 on the next entry, or 0 when resetCounter is set.
    animator.SetInteger(parameterKey, resetCounter ? 0 : animator.GetInteger(parameterKey) + 1);
}

void StateMoveControl::Describe(Engine::TypeBuilder<StateMoveControl>& type) {
    type.Field("moveOnEnter", &StateMoveControl::moveOnEnter)
        .Field("moveOnExit", &StateMoveControl::moveOnExit);
}

// Only a successful search is remembered. Without a movement, each entry and exit searches again
// and logs the warning again.
BaseAnimalMovement* StateMoveControl::Movement(Engine::Animator& animator) {
    if (!movement) movement = animator.GetSceneObject().GetComponentInParent<BaseAnimalMovement>();
    if (!movement)
        Engine::Log::Warning("{} has no animal movement to control", animator.GetSceneObject().Path());
    return movement.Get();
}

void StateMoveControl::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*state*/,
                                    int /*layer*/) {
    // With the defaults, entering the state halts the animal and leaving it sets it free. The flag
    // is simply overwritten, so the last state to write it decides.
    if (BaseAnimalMovement* found = Movement(animator)) found->canMove = moveOnEnter;
}

void StateMoveControl::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*state*/,
                                   int /*layer*/) {
    if (BaseAnimalMovement* found = Movement(animator)) found->canMove = moveOnExit;
}

void StateParticlePlayer::Describe(Engine::TypeBuilder<StateParticlePlayer>& type) {
    type.Field("key", &StateParticlePlayer::key);
}

void StateParticlePlayer::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*state*/,
                                       int /*layer*/) {
    if (!searched_) {
        // Set before the search, so that a missing system costs one search only. A system added
        // later under that name is therefore not picked up.
        searched_ = true;
        std::vector<Engine::ParticleSystem*> systems;
        animator.GetSceneObject().GetComponentsInChildren(systems);
        for (Engine::ParticleSystem* each : systems) {
            // The name must match exactly, and the first match in the order of the search is
            // taken.
            if (each->GetSceneObject().name != key) continue;
            system = each;
            break;
        }
    }
    if (system) system->Play();
}

void StateParticlePlayer::OnStateExit(Engine::Animator& /*animator*/,
                                      const Engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    // Nothing happens when no system was found, or when the state is left before a first entry.
    if (system) system->Stop();
}

void AnimationStateTracker::Describe(Engine::TypeBuilder<AnimationStateTracker>& type) {
    type.Field("parameter", &AnimationStateTracker::parameter)
        .Field("onStateEnter", &AnimationStateTracker::onStateEnter)
        .Field("onStateExit", &AnimationStateTracker::onStateExit);
}

void AnimationStateTracker::OnStateEnter(Engine::Animator& animator,
                                         const Engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    // Both switches are off by default, and then the parameter is left alone. With only
    // onStateEnter set, the bool stays true after the state is left, until something else clears
    // it.
    if (onStateEnter) animator.SetBool(parameter, true);
}

void AnimationStateTracker::OnStateExit(Engine::Animator& animator,
                                        const Engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (onStateExit) animator.SetBool(parameter, false);
}

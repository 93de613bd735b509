/*
 * Raises events from an animator state's enter, update and exit callbacks. Each callback first
 * makes sure of an agent; enter and exit then raise their event on it by name, while update walks
 * the triggers and raises those whose position has been passed. The Triggered flags carry over
 * from one update to the next and are cleared on entry.
 */
#include "services/events/animation_state_events.h"

#include "engine/animation/animator.h"
#include "services/events/event_agent.h"
#include "services/events/global_event.h"

namespace Ostrello {

void Events::Trigger::Describe(Engine::TypeBuilder<Trigger>& type) {
    type.Field("invokeGlobal", &Trigger::invokeGlobal)
        .Field("position", &Trigger::position)
        .Field("eventTrigger", &Trigger::eventTrigger);
}

void AnimationStateEvents::Describe(Engine::TypeBuilder<AnimationStateEvents>& type) {
    type.Field("enterEvent", &AnimationStateEvents::enterEvent)
        .Field("exitEvent", &AnimationStateEvents::exitEvent)
        .Field("triggers", &AnimationStateEvents::triggers);
}

void AnimationStateEvents::FindAgent(Engine::Animator& animator) {
    // An agent that is already set is kept; otherwise the lookup is repeated at each callback
    // until it finds one.
    if (!agent) agent = animator.GetComponent<IEventAgent>();
}

void AnimationStateEvents::RaiseLocally(const GlobalEvent& event) {
    if (IEventAgent* target = agent.Get()) target->InvokeEvent(event.name);
}

void AnimationStateEvents::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    FindAgent(animator);
    if (GlobalEvent* event = enterEvent.Get()) RaiseLocally(*event);
    for (Events::Trigger& trigger : triggers) trigger.Triggered = false;
}

void AnimationStateEvents::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                         int) {
    FindAgent(animator);
    for (Events::Trigger& trigger : triggers) {
        // The comparison is strict: with a position of 1, a normalized time of exactly 1 still
        // waits and 1.02 fires.
        if (trigger.Triggered || state.normalizedTime <= trigger.position) continue;
        if (GlobalEvent* event = trigger.eventTrigger.Get()) {
            if (trigger.invokeGlobal)
                event->Invoke({});
            else
                RaiseLocally(*event);
        }
        // Set even when no event is assigned or no agent was found, so the trigger is not tried
        // again before the next entry.
        trigger.Triggered = true;
    }
}

void AnimationStateEvents::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    FindAgent(animator);
    if (GlobalEvent* event = exitEvent.Get()) RaiseLocally(*event);
}

}  // namespace Ostrello

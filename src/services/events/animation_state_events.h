#pragma once

#include <vector>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/object/ref.h"

namespace Ostrello {

class GlobalEvent;
class IEventAgent;

namespace Events {
/// An event raised once per visit of a state, after its normalized time passes `position`.
struct Trigger {
    static void Describe(Engine::TypeBuilder<Trigger>& type);

    bool Triggered = false;
    bool invokeGlobal = false;
    float position = 1;
    Engine::Ref<GlobalEvent> eventTrigger;
};
}  // namespace Events

/// Raises events as an animator enters, plays and leaves a state: locally through the first agent
/// on the animator's object, or globally.
class AnimationStateEvents : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<AnimationStateEvents>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    Engine::Ref<GlobalEvent> enterEvent;
    Engine::Ref<GlobalEvent> exitEvent;
    std::vector<Events::Trigger> triggers;
    Engine::Ref<IEventAgent> agent;

private:
    void FindAgent(Engine::Animator& animator);
    void RaiseLocally(const GlobalEvent& event);
};

}  // namespace Ostrello

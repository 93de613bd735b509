#pragma once

#include <string>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/object/ref.h"
#include "engine/particles/particle_system.h"

class BaseAnimalMovement;

// Behaviours on the states of an animal's animator: they count state entries, give movement back
// when a flip or an interaction ends, play a state's particles and mirror a state into a bool.

/// Counts entries of its state in an int parameter, or sets it back to 0.
class StateCounter : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StateCounter>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    bool resetCounter = false;
    std::string parameterKey = "Random";
};

/// Allows or stops the animal's movement as its state is entered and left.
class StateMoveControl : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StateMoveControl>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    bool moveOnEnter = false;
    bool moveOnExit = true;
    Engine::Ref<BaseAnimalMovement> movement;

private:
    /// The movement on the animator's object (or above it), found on first use; none, with a warning.
    BaseAnimalMovement* Movement(Engine::Animator& animator);
};

/// Plays the particle system named `key` below the animator while its state plays.
class StateParticlePlayer : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StateParticlePlayer>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    std::string key = "Effect";
    Engine::Ref<Engine::ParticleSystem> system;

private:
    bool searched_ = false;
};

/// Sets a bool parameter on entering its state and clears it on leaving, as chosen.
class AnimationStateTracker : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<AnimationStateTracker>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    std::string parameter;
    bool onStateEnter = false;
    bool onStateExit = false;
};

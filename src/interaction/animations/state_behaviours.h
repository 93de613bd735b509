#pragma once

#include <cstdint>
#include <string>

#include "base/maths.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/object/ref.h"
#include "engine/scene/transform.h"

// Behaviours that content puts on animator states, so that entering, playing or leaving a state
// has a side effect without code. Each animator calls its own copies.
namespace Engine {
class AudioClip;
}

namespace Ostrello {

class AudioCollection;

/// Disables the animator when its state is entered or left.
class StateAnimatorDeactivate : public Engine::StateMachineBehaviour {
public:
    enum class StateMethod : std::int32_t { Enter = 0, Exit = 1 };

    static void Describe(Engine::TypeBuilder<StateAnimatorDeactivate>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    StateMethod deactivateMethod = StateMethod::Exit;
};

/// Plays a sound through the audio manager when its state is entered: a random clip of
/// `collection` with its setting, or `clip` with the manager's default. Neither plays nothing.
class StateAudio : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StateAudio>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    bool playFromCollection = false;
    Engine::Ref<Engine::AudioClip> clip;
    Engine::Ref<AudioCollection> collection;
};

/// Shows a part below the animator's object while the state plays (or hides it, without `enable`),
/// by its scale.
class StateBodyPartControl : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StateBodyPartControl>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    bool enable = false;
    std::string path;

private:
    void Show(bool shown);
    Engine::Ref<Engine::Transform> part;
};

/// Deactivates the animator's object once its state has played through.
class StateDeactivate : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StateDeactivate>& type);

    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                       int layer) override;
};

/// Sets a float parameter to a uniform draw in `range` on entry.
class StateFloatParameterSet : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StateFloatParameterSet>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    std::string parameterKey = "Offset";
    Engine::Vector2 range{0, 1};
};

/// Sets an integer parameter on entry to a draw in [0, `stateCount`) other than its current value.
class StateRandomizer : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StateRandomizer>& type);

    /// Throws `std::invalid_argument` for fewer than two states.
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    std::string parameterKey = "Random";
    int stateCount = 2;
};

/// Blocks the UI for as long as one pass of its state lasts.
class AnimationStateInputControl : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<AnimationStateInputControl>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    bool disableOnEnter = false;
};

}  // namespace Ostrello

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"

namespace Engine {

class StateMachineBehaviour;

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

/// A value that transitions test, set by code through the animator.
struct AnimatorParameter {
    static void Describe(TypeBuilder<AnimatorParameter>& type);

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// If and IfNot test a bool or a trigger; the others compare a number with the threshold.
enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    static void Describe(TypeBuilder<AnimatorCondition>& type);

    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

/// A way from one state to another, taken when all its conditions hold (and its exit time has come).
struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    std::string to;  // the state's name in the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // in passes of the state: 0.5 is half of it
    float duration = 0;  // seconds over which the two states are blended
};

struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    Ref<AnimationClip> clip;  // none: the state keys nothing and lasts a second
    float speed = 1;
    /// Each animator calls copies of its own, so a behaviour may keep state per animator.
    std::vector<Ref<StateMachineBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;
};

/// One state machine; later layers are laid over earlier ones by their weight.
struct AnimatorLayer {
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    std::string name;
    float weight = 1;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    /// Tried before the current state's own, from whichever state plays (but not into it again).
    std::vector<AnimatorTransition> anyStateTransitions;
};

/// The state machines an animator runs: parameters and layers of states that play clips.
class AnimatorController : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

}  // namespace Engine

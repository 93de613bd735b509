#pragma once

#include <cstdint>
#include <string_view>

#include "engine/content/asset.h"

namespace Engine {

class Animator;

/// Where a layer of an animator stands in a state.
struct AnimatorStateInfo {
    int shortNameHash = 0;  // of the state's name
    int fullPathHash = 0;   // of "Layer.State"
    float length = 0;       // seconds one pass of the state lasts at its speed
    float speed = 1;
    bool loop = false;
    /// Passes of the state so far: 0 at its start, 1 at the end of the first, beyond 1 while it loops
    /// or holds its end.
    float normalizedTime = 0;

    /// Whether the state is called `name`, or "Layer.State" is `name`.
    bool IsName(std::string_view name) const;
};

/// Behaviour that sits on states of an animator controller: the animator calls its own copy when
/// the state is entered, on every update while it plays, and when it is left. A callback may
/// disable the animator or its object.
class StateMachineBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace Engine

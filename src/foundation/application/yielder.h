#pragma once

#include "engine/scene/routine.h"

namespace Ostrello {

/// Shared wait instructions for routines, so that waits of the same length reuse one object.
class Yielder {
public:
    static const Engine::EndOfFrame& EndOfFrame();
    static const Engine::PhysicsStep& PhysicsStep();
    /// Waits one frame.
    static const Engine::NextFrame& NullYield();
    /// The wait of exactly `seconds` of game time; durations are compared exactly.
    static const Engine::Seconds& Get(float seconds);
};

}  // namespace Ostrello

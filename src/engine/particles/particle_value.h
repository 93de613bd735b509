#pragma once

#include <cstdint>

#include "base/animation_curve.h"
#include "engine/object/type_builder.h"

namespace Engine {

enum class ParticleValueMode : std::uint8_t { Constant, TwoConstants, Curve };

/// A setting of a particle system given as a constant, a random pick between two constants, or a
/// curve over the cycle (0 at its start, 1 at its end) times a multiplier.
struct ParticleValue {
    static void Describe(TypeBuilder<ParticleValue>& type);

    /// A constant value.
    static ParticleValue Constant(float value);
    /// `random` is a draw in 0..1, used only between two constants.
    float Evaluate(float cycleTime, float random) const;

    ParticleValueMode mode = ParticleValueMode::Constant;
    float constant = 0;  // also the upper end of the random range
    float constantMin = 0;
    AnimationCurve curve;
    float curveMultiplier = 1;
};

}  // namespace Engine

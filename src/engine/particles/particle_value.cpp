/*
 * Evaluates a particle setting by its mode; the caller supplies both the cycle time and the random
 * draw, so equal inputs give equal results.
 */
#include "engine/particles/particle_value.h"

namespace Engine {

void ParticleValue::Describe(TypeBuilder<ParticleValue>& type) {
    type.Field("mode", &ParticleValue::mode)
        .Field("constant", &ParticleValue::constant)
        .Field("constantMin", &ParticleValue::constantMin)
        .Field("curve", &ParticleValue::curve)
        .Field("curveMultiplier", &ParticleValue::curveMultiplier);
}

ParticleValue ParticleValue::Constant(float value) {
    ParticleValue constant;
    constant.constant = value;
    // Both ends are set, so the value stays the same if the mode becomes TwoConstants.
    constant.constantMin = value;
    return constant;
}

float ParticleValue::Evaluate(float cycleTime, float random) const {
    switch (mode) {
        case ParticleValueMode::TwoConstants:
            // Between 2 and 6, a draw of 0.25 gives 3.
            return constantMin + (constant - constantMin) * random;
        case ParticleValueMode::Curve:
            return curve.Evaluate(cycleTime) * curveMultiplier;
        case ParticleValueMode::Constant:
            break;
    }
    return constant;
}

}  // namespace Engine

/*
 * Describes the fields of a hinge's limits, spring and motor by name, so that the joint classes
 * can offer each group as a single field of their own; values pass as stored, angles in degrees,
 * without conversion or range checks.
 */
#include "engine/physics/joint_settings.h"

namespace Engine {

void JointLimits::Describe(TypeBuilder<JointLimits>& type) {
    type.Field("min", &JointLimits::min)
        .Field("max", &JointLimits::max)
        .Field("bounciness", &JointLimits::bounciness);
}

void JointSpring::Describe(TypeBuilder<JointSpring>& type) {
    type.Field("spring", &JointSpring::spring)
        .Field("damper", &JointSpring::damper)
        .Field("targetPosition", &JointSpring::targetPosition);
}

void JointMotor::Describe(TypeBuilder<JointMotor>& type) {
    type.Field("targetVelocity", &JointMotor::targetVelocity)
        .Field("force", &JointMotor::force)
        .Field("freeSpin", &JointMotor::freeSpin);
}

}  // namespace Engine

#pragma once

#include "engine/object/type_builder.h"

namespace Engine {

/// How far a hinge may turn either way from where it started, in degrees, and how it meets them.
struct JointLimits {
    static void Describe(TypeBuilder<JointLimits>& type);
    float min = 0;
    float max = 0;
    /// 0: a hinge that reaches a limit stops there; 1: it turns back as fast as it arrived.
    float bounciness = 0;
};

/// Pulls a hinge towards an angle.
struct JointSpring {
    static void Describe(TypeBuilder<JointSpring>& type);
    float spring = 0;          // newton metres per radian
    float damper = 0;          // newton metre seconds per radian
    float targetPosition = 0;  // degrees
};

/// Drives a hinge at a speed with at most a given force.
struct JointMotor {
    static void Describe(TypeBuilder<JointMotor>& type);
    float targetVelocity = 0;  // degrees per second
    float force = 0;           // newton metres at most
    bool freeSpin = false;     // speeds the hinge up to its speed but never brakes it
};

}  // namespace Engine

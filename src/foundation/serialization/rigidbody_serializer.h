#pragma once

#include "foundation/serialization/storable_type.h"
#include "foundation/serialization/value_records.h"

namespace Ostrello::Serialization {

/// A storable snapshot of a 3D rigid body's mass, flags and velocities.
struct RigidbodySerializer {
    float mass = 0;
    bool useGravity = false;
    bool isKinematic = false;
    Float3 angularVelocity;
    Float3 velocity;

    static void Describe(StorableBuilder<RigidbodySerializer>& type);
};

/// A storable snapshot of a 2D rigid body; `velocity.z` is always 0.
struct Rigidbody2DSerializer {
    bool autoMass = false;
    float mass = 0;
    float gravityScale = 0;
    bool isKinematic = false;
    float angularVelocity = 0;
    Float3 velocity;

    static void Describe(StorableBuilder<Rigidbody2DSerializer>& type);
};

}  // namespace Ostrello::Serialization

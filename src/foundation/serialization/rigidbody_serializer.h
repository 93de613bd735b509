#pragma once

#include "foundation/serialization/storable_type.h"
#include "foundation/serialization/value_records.h"

namespace Engine {
class Rigidbody;
class Rigidbody2D;
}  // namespace Engine

namespace Ostrello::Serialization {

/// A storable snapshot of a 3D rigid body's mass, flags and velocities.
struct RigidbodySerializer {
    RigidbodySerializer() = default;
    explicit RigidbodySerializer(const Engine::Rigidbody& body);
    /// Mass, gravity and kinematic flag, in that order.
    void ApplyLight(Engine::Rigidbody& body) const;
    /// `ApplyLight`, then the velocity and the angular velocity.
    void Apply(Engine::Rigidbody& body) const;

    float mass = 0;
    bool useGravity = false;
    bool isKinematic = false;
    Float3 angularVelocity;
    Float3 velocity;

    static void Describe(StorableBuilder<RigidbodySerializer>& type);
};

/// A storable snapshot of a 2D rigid body; `velocity.z` is always 0.
struct Rigidbody2DSerializer {
    Rigidbody2DSerializer() = default;
    explicit Rigidbody2DSerializer(const Engine::Rigidbody2D& body);
    /// Auto mass, gravity scale, kinematic flag and velocities, and the mass unless it is automatic.
    void Apply(Engine::Rigidbody2D& body) const;

    bool autoMass = false;
    float mass = 0;
    float gravityScale = 0;
    bool isKinematic = false;
    float angularVelocity = 0;
    Float3 velocity;

    static void Describe(StorableBuilder<Rigidbody2DSerializer>& type);
};

}  // namespace Ostrello::Serialization

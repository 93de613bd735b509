#pragma once

#include <cstdint>

#include "base/maths.h"
#include "engine/scene/component.h"

class b2Body;

namespace Engine {

/// Simulated (moved by forces), kinematic (moved by its transform or velocity, pushing others) or
/// static (never moves).
enum class RigidbodyType2D : std::uint8_t { Dynamic, Kinematic, Static };

enum class ForceMode2D : std::uint8_t {
    Force,    // newtons, over one physics step
    Impulse,  // newton seconds, at once
};

/// A simulated body in the plane (x right, y up): its object moves as physics says, shaped by the
/// 2D colliders at and below it that have no nearer body.
class Rigidbody2D : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody2D>& type);
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool isKinematic);
    /// With it, the mass comes from the colliders' areas and densities.
    bool UseAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool useAutoMass);
    /// Kilograms: the set mass, or the colliders' when automatic.
    float Mass() const;
    void SetMass(float mass);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    Vector2 Velocity() const;  // metres per second
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    bool InWorld() const { return body_ != nullptr; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld2D;
    void Changed();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool useAutoMass_ = false;
    float mass_ = 1;
    float gravityScale_ = 1;
    Vector2 velocity_{0, 0};  // kept while out of the world
    float angularVelocity_ = 0;

    b2Body* body_ = nullptr;
    // The pose last written to or read from the transform: a different one was set by someone else.
    Vector2 seenPosition_{0, 0};
    float seenAngle_ = 0;  // radians
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/maths.h"
#include "engine/scene/component.h"

class btRigidBody;
class btCompoundShape;

namespace Engine {

class Collider;

/// How a force is applied: as a force or an impulse, scaled by the mass or not.
enum class ForceMode : std::uint8_t {
    Force,           // newtons, over one physics step
    Acceleration,    // metres per second squared, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

/// How a simulated body's transform moves between physics steps.
enum class RigidbodyInterpolation : std::uint8_t { None, Interpolate, Extrapolate };

enum class CollisionDetectionMode : std::uint8_t {
    Discrete,
    Continuous,  // sweeps fast bodies, so they do not pass through thin colliders
};

/// Axes a body may not move along or turn about; values combine as bits.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};

/// A simulated 3D body: its object moves as physics says, shaped by the colliders at and below it
/// that have no nearer body. A kinematic body moves only with its transform and pushes others.
class Rigidbody : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);
    ~Rigidbody() override;

    float Mass() const { return mass_; }  // kilograms
    void SetMass(float mass);
    /// Loss of speed: velocity falls as exp(-drag * seconds).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);
    RigidbodyInterpolation GetInterpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
    CollisionDetectionMode GetCollisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 Velocity() const;  // metres per second
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;  // radians per second, about world axes
    void SetAngularVelocity(Vector3 velocity);
    /// In the object's space; by default the volume-weighted centre of its colliders.
    Vector3 CenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 center);
    void ResetCenterOfMass();
    /// Diagonal of the inertia tensor in the object's axes, kg m²; by default from the colliders.
    Vector3 InertiaTensor() const { return inertia_; }
    void SetInertiaTensor(Vector3 inertia);
    void ResetInertiaTensor();

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// A force in the object's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Moves the body to `position` in the next physics step; a kinematic body pushes what is in
    /// its way, a simulated one is put there.
    void MovePosition(Vector3 position);

    bool InWorld() const { return inWorld_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    void Changed();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    Vector3 centerOfMass_{0, 0, 0};
    Vector3 inertia_{1, 1, 1};
    bool autoCenter_ = true;
    bool autoInertia_ = true;
    Vector3 velocity_{0, 0, 0};  // kept while out of the world
    Vector3 angularVelocity_{0, 0, 0};
    std::optional<Vector3> pendingMove_;

    bool inWorld_ = false;
    btRigidBody* body_ = nullptr;
    btCompoundShape* compound_ = nullptr;
    std::vector<Collider*> colliders_;
    // The pose last written to or read from the transform: a different one was set by someone else.
    Vector3 seenPosition_{0, 0, 0};
    Quaternion seenRotation_{1, 0, 0, 0};
    // The pose before the last step, for interpolation.
    Vector3 previousPosition_{0, 0, 0};
    Quaternion previousRotation_{1, 0, 0, 0};
};

}  // namespace Engine

/*
 * Holds a 3D body's settings and hands them to PhysicsWorld, which it joins when enabled and
 * leaves when disabled or destroyed. Most setters store a value and call Changed, which refreshes
 * the body only while it is in the world. Velocities, forces and torques act on the Bullet body
 * directly, and on a kinematic body they have no effect there.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

btVector3 ToNative(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromNative(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
        .Property("interpolation", &Rigidbody::GetInterpolation, &Rigidbody::SetInterpolation)
        .Property("collisionDetectionMode", &Rigidbody::GetCollisionDetectionMode,
                  &Rigidbody::SetCollisionDetectionMode)
        .Property("constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints);
}

// Find is used because destroying a body must not create a simulation.
Rigidbody::~Rigidbody() {
    if (inWorld_)
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody::OnEnabled() {
    Component::OnEnabled();
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisabled() {
    Component::OnDisabled();
    if (inWorld_) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::Changed() {
    if (inWorld_) PhysicsWorld::Get().RefreshBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats a mass of zero as a static body, so the mass is kept just above it.
    mass_ = std::max(mass, 1e-7f);
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    Changed();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    Changed();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Changed();
}

// Without a native body this gives the stored value, otherwise the one Bullet is using.
Vector3 Rigidbody::Velocity() const { return body_ ? FromNative(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Stored in any case, but a kinematic body's native velocity stays as it is, and that is what
    // Velocity then returns.
    velocity_ = velocity;
    if (body_ && !isKinematic_) body_->setLinearVelocity(ToNative(velocity));
}

Vector3 Rigidbody::AngularVelocity() const {
    return body_ ? FromNative(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    if (body_ && !isKinematic_) body_->setAngularVelocity(ToNative(velocity));
}

void Rigidbody::SetCenterOfMass(Vector3 center) {
    centerOfMass_ = center;
    // The given centre stays in force until ResetCenterOfMass.
    autoCenter_ = false;
    Changed();
}

void Rigidbody::ResetCenterOfMass() {
    autoCenter_ = true;
    Changed();
}

void Rigidbody::SetInertiaTensor(Vector3 inertia) {
    // Negative components become zero, each axis on its own.
    inertia_ = glm::max(inertia, Vector3(0));
    autoInertia_ = false;
    Changed();
}

void Rigidbody::ResetInertiaTensor() {
    autoInertia_ = true;
    Changed();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A force on a body that is absent or kinematic is dropped, not kept for later.
    if (!body_ || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(ToNative(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying first cancels it: 3 on a mass of 2 is
            // applied as 6 and accelerates by 3.
            body_->applyCentralForce(ToNative(force * mass_));
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(ToNative(force));
            break;
        case ForceMode::VelocityChange:
            body_->applyCentralImpulse(ToNative(force * mass_));
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // Only the rotation is applied, so the object's scale does not change the force.
    AddForce(GetTransform().Rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(ToNative(torque));
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(ToNative(torque));
            break;
        // Whatever the inertia: the angular velocity changes by exactly this.
        case ForceMode::Acceleration:
            // An acceleration acts for one fixed step: 10 over 0.02 seconds adds 0.2 radians per
            // second. The angular factor keeps a locked axis, whose factor is zero, from gaining
            // speed.
            body_->setAngularVelocity(body_->getAngularVelocity() +
                                      ToNative(torque * Time::FixedDeltaTime()) * body_->getAngularFactor());
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() +
                                      ToNative(torque) * body_->getAngularFactor());
            break;
    }
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!body_) {
        GetTransform().SetPosition(position);
        return;
    }
    // Only remembered here, so a second call before it is used replaces the first.
    pendingMove_ = position;
}

}  // namespace Engine

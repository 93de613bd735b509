/*
 * Ties a 3D hinge's membership in PhysicsWorld to its component state: enabling adds the joint,
 * disabling or destruction removes it. The constraint itself is not built here; the settings are
 * plain fields, described by name, with no setter to announce a change.
 */
#include "engine/physics/hinge_joint.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

void HingeJoint::Describe(TypeBuilder<HingeJoint>& type) {
    type.Field("connectedBody", &HingeJoint::connectedBody)
        .Field("anchor", &HingeJoint::anchor)
        .Field("autoConfigureConnectedAnchor", &HingeJoint::autoConfigureConnectedAnchor)
        .Field("connectedAnchor", &HingeJoint::connectedAnchor)
        .Field("axis", &HingeJoint::axis)
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("limits", &HingeJoint::limits)
        .Field("useSpring", &HingeJoint::useSpring)
        .Field("spring", &HingeJoint::spring)
        .Field("useMotor", &HingeJoint::useMotor)
        .Field("motor", &HingeJoint::motor)
        .Field("breakForce", &HingeJoint::breakForce)
        .Field("breakTorque", &HingeJoint::breakTorque)
        .Field("enableCollision", &HingeJoint::enableCollision)
        .Field("enablePreprocessing", &HingeJoint::enablePreprocessing)
        .Field("massScale", &HingeJoint::massScale)
        .Field("connectedMassScale", &HingeJoint::connectedMassScale);
}

// The feedback is allocated once and lives as long as the joint. The header only declares
// btJointFeedback, so constructor and destructor are defined here, where the type is complete and
// the unique_ptr can delete it.
HingeJoint::HingeJoint() : feedback_(std::make_unique<btJointFeedback>()) {}

HingeJoint::~HingeJoint() {
    // A joint that was already disabled is skipped, and so is a world that no longer exists.
    if (inWorld_)
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveJoint(*this);
}

void HingeJoint::OnEnabled() {
    Component::OnEnabled();
    PhysicsWorld::Get().AddJoint(*this);
}

void HingeJoint::OnDisabled() {
    Component::OnDisabled();
    if (inWorld_) PhysicsWorld::Get().RemoveJoint(*this);
}

}  // namespace Engine

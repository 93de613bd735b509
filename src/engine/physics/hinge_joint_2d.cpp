/*
 * Adds a 2D hinge to PhysicsWorld2D when it is enabled and removes it when it is disabled or
 * destroyed, with inWorld_ guarding against removing a joint the world does not hold.
 */
#include "engine/physics/hinge_joint_2d.h"

#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace Engine {

void HingeJoint2D::Describe(TypeBuilder<HingeJoint2D>& type) {
    type.Field("connectedBody", &HingeJoint2D::connectedBody)
        .Field("anchor", &HingeJoint2D::anchor)
        .Field("useLimits", &HingeJoint2D::useLimits)
        .Field("limits", &HingeJoint2D::limits)
        .Field("useMotor", &HingeJoint2D::useMotor)
        .Field("motor", &HingeJoint2D::motor);
}

HingeJoint2D::~HingeJoint2D() {
    // Destruction looks the world up with Find and accepts null, whereas OnDisabled uses Get.
    if (inWorld_)
        if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->RemoveJoint(*this);
}

void HingeJoint2D::OnEnabled() {
    Component::OnEnabled();
    PhysicsWorld2D::Get().AddJoint(*this);
}

void HingeJoint2D::OnDisabled() {
    Component::OnDisabled();
    if (inWorld_) PhysicsWorld2D::Get().RemoveJoint(*this);
}

}  // namespace Engine

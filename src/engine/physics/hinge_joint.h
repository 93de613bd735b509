#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/physics/joint_settings.h"
#include "engine/scene/component.h"

class btGeneric6DofSpring2Constraint;

namespace Engine {

class Rigidbody;

/// Holds this object's body to `connectedBody` (or to the world, when none) at a point, turning
/// only about one axis. It acts while both bodies are in the world; settings apply each step.
class HingeJoint : public Component {
public:
    static void Describe(TypeBuilder<HingeJoint>& type);
    ~HingeJoint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0, 0, 0};  // in this object's space
    Vector3 axis{1, 0, 0};    // in this object's space
    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;
    bool useMotor = false;
    JointMotor motor;

    /// Holding the bodies now.
    bool IsConnected() const { return constraint_ != nullptr; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    bool inWorld_ = false;
    btGeneric6DofSpring2Constraint* constraint_ = nullptr;
    Rigidbody* heldBody_ = nullptr;
    Rigidbody* heldConnected_ = nullptr;
};

}  // namespace Engine

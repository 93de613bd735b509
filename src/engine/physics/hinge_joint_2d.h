#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/physics/joint_settings.h"
#include "engine/scene/component.h"

class b2Joint;

namespace Engine {

class Rigidbody2D;

/// Pins this object's 2D body to `connectedBody` (or to the world, when none) at a point, about
/// which both may turn. It acts while both bodies are in the world; settings apply each step.
class HingeJoint2D : public Component {
public:
    static void Describe(TypeBuilder<HingeJoint2D>& type);
    ~HingeJoint2D() override;

    Ref<Rigidbody2D> connectedBody;
    Vector2 anchor{0, 0};  // in this object's space
    bool useLimits = false;
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;  // force: the largest torque, newton metres

    bool IsConnected() const { return joint_ != nullptr; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld2D;
    bool inWorld_ = false;
    b2Joint* joint_ = nullptr;
    Rigidbody2D* heldBody_ = nullptr;
    Rigidbody2D* heldConnected_ = nullptr;
};

}  // namespace Engine

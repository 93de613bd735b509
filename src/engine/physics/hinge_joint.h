#pragma once

#include <limits>
#include <memory>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/physics/joint_settings.h"
#include "engine/scene/component.h"

class btGeneric6DofSpring2Constraint;
struct btJointFeedback;

namespace Engine {

class Rigidbody;

/// Holds this object's body to `connectedBody` (or to the world, when none) at a point, turning
/// only about one axis. It acts while both bodies are in the world; settings apply each step. Pulled
/// harder than `breakForce` or `breakTorque`, it breaks: it lets go and its component is destroyed.
class HingeJoint : public Component {
public:
    static void Describe(TypeBuilder<HingeJoint>& type);
    HingeJoint();
    ~HingeJoint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0, 0, 0};  // in this object's space
    /// Where the connected body is held, in its space (in the world without one). With
    /// `autoConfigureConnectedAnchor` it is worked out from `anchor` whenever the bodies are joined.
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor{0, 0, 0};
    Vector3 axis{1, 0, 0};  // in this object's space
    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;
    bool useMotor = false;
    JointMotor motor;
    float breakForce = std::numeric_limits<float>::infinity();   // newtons
    float breakTorque = std::numeric_limits<float>::infinity();  // newton metres
    /// Whether the two bodies still collide with each other.
    bool enableCollision = false;
    /// Kept with the hinge's settings and copied with them. The solver builds every joint's rows
    /// from the bodies' own masses in one pass, so these have no effect on how it holds.
    bool enablePreprocessing = true;
    float massScale = 1;
    float connectedMassScale = 1;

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
    bool heldCollision_ = false;
    bool broken_ = false;
    float lastAngle_ = 0;                        // radians, as the last step left it
    std::unique_ptr<btJointFeedback> feedback_;  // what the last step's solve pulled with
};

}  // namespace Engine

#pragma once

#include <limits>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/gameplay/mass_object.h"

namespace Engine {
class Rigidbody;
}

namespace Ostrello {

/// Measures a 3D body each physics step (speed, local velocities, acceleration), limits its speed,
/// adds the mass of what it carries and sets its centre of mass.
class RigidbodyExtension : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RigidbodyExtension>& type);

    /// The body on this object, found on first use.
    Engine::Rigidbody& RigidBody();

    void SetCOM();
    /// `SetCOM()` with the preset, else the body works its centre out again.
    void SetCOM(bool usePreset);
    void RestoreDefaultCOM();
    void RemoveRigidbody();
    void SetLocalZVelocity(float velocity);
    void SetLocalYVelocity(float velocity);
    void SetLocalYAngularVelocity(float velocity);
    void SetLocalXAngularVelocity(float velocity);
    void AddForwardForce(float force);
    void ResetConstraints();

    float Speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    Engine::Vector3 LocalVelocity() const { return localVelocity_; }
    void SetLocalVelocity(Engine::Vector3 value) { localVelocity_ = value; }
    Engine::Vector3 LocalAngularVelocity() const { return localAngularVelocity_; }
    void SetLocalAngularVelocity(Engine::Vector3 value) { localAngularVelocity_ = value; }
    Engine::Vector3 NormalizedVelocity() const { return normalizedVelocity_; }
    void SetNormalizedVelocity(Engine::Vector3 value) { normalizedVelocity_ = value; }
    Engine::Vector3 Acceleration() const { return acceleration_; }
    void SetAcceleration(Engine::Vector3 value) { acceleration_ = value; }
    Engine::Vector3 LocalAcceleration() const { return localAcceleration_; }
    void SetLocalAcceleration(Engine::Vector3 value) { localAcceleration_ = value; }
    float ForwardSpeed() const { return localVelocity_.z; }
    float MaxSpeed() const { return maxSpeed; }
    void SetMaxSpeed(float value) { maxSpeed = value; }
    bool CanMove() const { return canMove_; }
    void SetCanMove(bool value) { canMove_ = value; }
    bool CanRotate() const { return canRotate_; }
    void SetCanRotate(bool value) { canRotate_ = value; }

    bool debug = false;
    // The engine keeps a body's inertia in its own axes, so its rotation is always the identity.
    bool resetInertiaTensorRotation = false;
    bool collectMass = false;
    Engine::Vector3 centerOfMassOffset{0, 0, 0};  // in the body's local space
    bool applyMaxSpeed = false;
    float maxSpeed = std::numeric_limits<float>::max();

protected:
    void OnCreated() override;
    void OnSettingsChanged() override { SetCOM(); }
    void OnPhysicsStep() override;
    void OnDrawGuides(Engine::GuideDrawer& guides) override;

private:
    Engine::Ref<Engine::Rigidbody> rBody_;
    float defaultMass_ = 1;
    Engine::Vector3 lastVelocity_{0, 0, 0};
    std::vector<Engine::Ref<IMassObject>> massObjects_;
    float speed_ = 0;
    Engine::Vector3 localVelocity_{0, 0, 0};
    Engine::Vector3 localAngularVelocity_{0, 0, 0};
    Engine::Vector3 normalizedVelocity_{0, 0, 0};
    Engine::Vector3 acceleration_{0, 0, 0};
    Engine::Vector3 localAcceleration_{0, 0, 0};
    bool canMove_ = true;
    bool canRotate_ = true;
};

}  // namespace Ostrello

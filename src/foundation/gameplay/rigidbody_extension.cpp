/*
 * Tracks a rigidbody's motion and adjusts its mass, centre of mass and speed. OnCreated records
 * the starting mass and gathers the mass objects; every OnPhysicsStep then derives speed,
 * direction and acceleration from the body's velocity, applying the speed cap and the summed mass
 * on the way. The methods reach the body through RigidBody, except for the guide drawing, which
 * reads the cached pointer.
 */
#include "foundation/gameplay/rigidbody_extension.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Ostrello {
namespace {

// The platform's normalisation: nearly zero gives zero.
Engine::Vector3 Normalized(Engine::Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Engine::Vector3(0, 0, 0);
}

// A local vector in world space, turned and scaled but not moved.
Engine::Vector3 TransformVector(const Engine::Transform& transform, Engine::Vector3 local) {
    // The fourth component 0 leaves out the matrix's translation.
    return Engine::Vector3(transform.LocalToWorldMatrix() * Engine::Vector4(local, 0));
}

}  // namespace

void RigidbodyExtension::Describe(Engine::TypeBuilder<RigidbodyExtension>& type) {
    // The cast on SetCOM picks the overload taking a bool, since the bare name would be ambiguous.
    type.Field("debug", &RigidbodyExtension::debug)
        .Field("resetInertiaTensorRotation", &RigidbodyExtension::resetInertiaTensorRotation)
        .Field("collectMass", &RigidbodyExtension::collectMass)
        .Field("centerOfMassOffset", &RigidbodyExtension::centerOfMassOffset)
        .Field("applyMaxSpeed", &RigidbodyExtension::applyMaxSpeed)
        .Field("maxSpeed", &RigidbodyExtension::maxSpeed)
        .Method("SetCOM", static_cast<void (RigidbodyExtension::*)(bool)>(&RigidbodyExtension::SetCOM))
        .Method("RestoreDefaultCOM", &RigidbodyExtension::RestoreDefaultCOM)
        .Method("RemoveRigidbody", &RigidbodyExtension::RemoveRigidbody)
        .Method("SetLocalZVelocity", &RigidbodyExtension::SetLocalZVelocity)
        .Method("SetLocalYVelocity", &RigidbodyExtension::SetLocalYVelocity)
        .Method("SetLocalYAngularVelocity", &RigidbodyExtension::SetLocalYAngularVelocity)
        .Method("SetLocalXAngularVelocity", &RigidbodyExtension::SetLocalXAngularVelocity)
        .Method("AddForwardForce", &RigidbodyExtension::AddForwardForce)
        .Method("ResetConstraints", &RigidbodyExtension::ResetConstraints);
}

Engine::Rigidbody& RigidbodyExtension::RigidBody() {
    // Looked up on first use and then cached, so it works even before OnCreated has run. The
    // object must carry a Rigidbody, as the result is dereferenced without a test.
    if (!rBody_) rBody_ = GetComponent<Engine::Rigidbody>();
    return *rBody_;
}

void RigidbodyExtension::OnCreated() {
    // Read before any physics step writes a summed mass to the body; otherwise the carried masses
    // would be part of the base and count twice.
    defaultMass_ = RigidBody().Mass();
    canMove_ = true;
    canRotate_ = true;
    SetCOM();
    if (collectMass) {
        std::vector<IMassObject*> found;
        // The children are gathered once, and only if collectMass is set at this moment. Mass
        // objects attached later are not counted, and switching the flag on later finds an empty
        // list.
        GetSceneObject().GetComponentsInChildren(found);
        massObjects_.assign(found.begin(), found.end());
    }
}

void RigidbodyExtension::OnPhysicsStep() {
    Engine::Rigidbody& body = RigidBody();
    const Engine::Transform& transform = GetTransform();
    Engine::Vector3 velocity = body.Velocity();
    // The speed and local velocity are taken before the cap, so in a capped step they show the
    // speed the body had reached, not the one it is left with.
    speed_ = glm::length(velocity);
    localVelocity_ = transform.InverseTransformDirection(velocity);
    localAngularVelocity_ = transform.InverseTransformDirection(body.AngularVelocity());
    normalizedVelocity_ = Normalized(velocity);
    // A body at rest has no direction of its own, so the object's forward stands in. The vector's
    // length here is either about 1 or exactly 0, so the threshold only has to tell these two
    // apart.
    if (glm::dot(normalizedVelocity_, normalizedVelocity_) < 1e-10f)
        normalizedVelocity_ = transform.Forward();
    // The cap keeps the direction and shortens the velocity: at speed 30 with a maximum of 20, the
    // body continues the same way at 20. The local copy is updated too, because the acceleration
    // below is computed from it.
    if (applyMaxSpeed && speed_ > maxSpeed) {
        velocity = normalizedVelocity_ * maxSpeed;
        body.SetVelocity(velocity);
    }
    if (collectMass) {
        // The sum starts afresh from the recorded mass at each step, so it does not pile up, and a
        // carried object whose mass changes is followed. A base of 10 with objects of 2 and 3
        // gives 15.
        float mass = defaultMass_;
        for (const auto& each : massObjects_)
            if (each) mass += each->Mass();
        body.SetMass(mass);
    }
    const float step = Engine::Time::FixedDeltaTime();
    // A change from 2 to 3 along an axis in a step of 0.02 seconds is an acceleration of 50. A
    // step of zero gives zero instead of a division by zero.
    acceleration_ = step > 0 ? (velocity - lastVelocity_) / step : Engine::Vector3(0, 0, 0);
    localAcceleration_ = transform.InverseTransformDirection(acceleration_);
    // Stored last, since the acceleration needs the previous step's value. It is the capped
    // velocity, so the cut itself shows up as deceleration once and not again in the next step.
    lastVelocity_ = velocity;
}

void RigidbodyExtension::SetCOM() { RigidBody().SetCenterOfMass(centerOfMassOffset); }

// True applies centerOfMassOffset as the centre of mass itself; false returns to the body's own
// default.
void RigidbodyExtension::SetCOM(bool usePreset) {
    if (usePreset)
        SetCOM();
    else
        RestoreDefaultCOM();
}

void RigidbodyExtension::RestoreDefaultCOM() { RigidBody().ResetCenterOfMass(); }

void RigidbodyExtension::RemoveRigidbody() { Engine::World::Current().Destroy(RigidBody()); }

void RigidbodyExtension::SetLocalZVelocity(float velocity) {
    const Engine::Vector3 current = RigidBody().Velocity();
    RigidBody().SetVelocity(TransformVector(GetTransform(), {current.x, current.y, velocity}));
}

void RigidbodyExtension::SetLocalYVelocity(float velocity) {
    const Engine::Vector3 current = RigidBody().Velocity();
    RigidBody().SetVelocity(TransformVector(GetTransform(), {current.x, velocity, current.z}));
}

void RigidbodyExtension::SetLocalYAngularVelocity(float velocity) {
    const Engine::Vector3 current = RigidBody().AngularVelocity();
    RigidBody().SetAngularVelocity(TransformVector(GetTransform(), {current.x, velocity, current.z}));
}

void RigidbodyExtension::SetLocalXAngularVelocity(float velocity) {
    const Engine::Vector3 current = RigidBody().AngularVelocity();
    RigidBody().SetAngularVelocity(TransformVector(GetTransform(), {velocity, current.y, current.z}));
}

// The force is given in the body's own axes, so z follows the object as it turns.
void RigidbodyExtension::AddForwardForce(float force) { RigidBody().AddRelativeForce({0, 0, force}); }

void RigidbodyExtension::ResetConstraints() {
    RigidBody().SetConstraints(Engine::RigidbodyConstraints::None);
    RigidBody().ResetInertiaTensor();
}

void RigidbodyExtension::OnDrawGuides(Engine::GuideDrawer& guides) {
    // The cached pointer is tested instead of calling RigidBody, which would dereference a failed
    // lookup; until the body has been found, nothing is drawn.
    if (!debug || !rBody_) return;
    guides.SetColor({1, 0.92f, 0.016f, 1});
    // The centre of mass is relative to the object, so it is turned into world axes before the
    // position is added.
    guides.DrawSphere(GetTransform().Position() + GetTransform().TransformDirection(rBody_->CenterOfMass()),
                      0.2f);
}

}  // namespace Ostrello

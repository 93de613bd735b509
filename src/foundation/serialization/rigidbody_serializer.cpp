/*
 * Copies the physics state of a 3D or 2D rigid body into a plain record and writes it back onto a
 * body. The constructors read the body once, so later changes to it do not reach the record.
 * `Describe` fixes the stored names and their order, which need not match the order in which
 * `Apply` calls the setters.
 */
#include "foundation/serialization/rigidbody_serializer.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"

namespace Ostrello::Serialization {

// The order of the `Member` calls is the stored order and the strings are the stored names, so
// changing either changes the form of saved data. `ValueType` is not called, so the record is
// stored by reference.
void RigidbodySerializer::Describe(StorableBuilder<RigidbodySerializer>& type) {
    type.Name("Ostrello.Serialization.RigidbodySerializer", FrameworkLibrary)
        .Member<&RigidbodySerializer::mass>("mass")
        .Member<&RigidbodySerializer::useGravity>("useGravity")
        .Member<&RigidbodySerializer::isKinematic>("isKinematic")
        .Member<&RigidbodySerializer::angularVelocity>("angularVelocity")
        .Member<&RigidbodySerializer::velocity>("velocity");
}

RigidbodySerializer::RigidbodySerializer(const Engine::Rigidbody& body)
    : mass(body.Mass()),
      useGravity(body.UseGravity()),
      isKinematic(body.IsKinematic()),
      angularVelocity(body.AngularVelocity()),
      velocity(body.Velocity()) {}

void RigidbodySerializer::ApplyLight(Engine::Rigidbody& body) const {
    body.SetMass(mass);
    body.SetUseGravity(useGravity);
    body.SetKinematic(isKinematic);
}

void RigidbodySerializer::Apply(Engine::Rigidbody& body) const {
    ApplyLight(body);
    body.SetVelocity(velocity.ToVector3());
    body.SetAngularVelocity(angularVelocity.ToVector3());
}

Rigidbody2DSerializer::Rigidbody2DSerializer(const Engine::Rigidbody2D& body)
    : autoMass(body.UseAutoMass()),
      mass(body.Mass()),
      gravityScale(body.GravityScale()),
      isKinematic(body.IsKinematic()),
      angularVelocity(body.AngularVelocity()),
      velocity(Engine::Vector3(body.Velocity(), 0)) {}

// With `autoMass` true the saved `mass` is not applied: a record holding mass 3 then hands the
// body its other values and no mass.
void Rigidbody2DSerializer::Apply(Engine::Rigidbody2D& body) const {
    body.SetUseAutoMass(autoMass);
    body.SetGravityScale(gravityScale);
    body.SetKinematic(isKinematic);
    body.SetVelocity({velocity.x, velocity.y});
    body.SetAngularVelocity(angularVelocity);
    // Last, so that nothing set before works the mass out again.
    if (!autoMass) body.SetMass(mass);
}

void Rigidbody2DSerializer::Describe(StorableBuilder<Rigidbody2DSerializer>& type) {
    type.Name("Ostrello.Serialization.Rigidbody2DSerializer", FrameworkLibrary)
        .Member<&Rigidbody2DSerializer::autoMass>("autoMass")
        .Member<&Rigidbody2DSerializer::mass>("mass")
        .Member<&Rigidbody2DSerializer::gravityScale>("gravityScale")
        .Member<&Rigidbody2DSerializer::isKinematic>("isKinematic")
        .Member<&Rigidbody2DSerializer::angularVelocity>("angularVelocity")
        .Member<&Rigidbody2DSerializer::velocity>("velocity");
}

}  // namespace Ostrello::Serialization

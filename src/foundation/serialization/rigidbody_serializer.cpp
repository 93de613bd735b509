#include "foundation/serialization/rigidbody_serializer.h"

namespace Ostrello::Serialization {

void RigidbodySerializer::Describe(StorableBuilder<RigidbodySerializer>& type) {
    type.Name("Ostrello.Serialization.RigidbodySerializer", FrameworkLibrary)
        .Member<&RigidbodySerializer::mass>("mass")
        .Member<&RigidbodySerializer::useGravity>("useGravity")
        .Member<&RigidbodySerializer::isKinematic>("isKinematic")
        .Member<&RigidbodySerializer::angularVelocity>("angularVelocity")
        .Member<&RigidbodySerializer::velocity>("velocity");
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

/*
 * Defines the concrete records, each joining a serializer for one kind of component with a time
 * stamp. A record is filled from the component on construction, and `Load` later casts the
 * component it is given back to that class and applies the values. The `Describe` methods set the
 * names under which type and members are stored, and `RegisterRecordStorage` makes the classes
 * known to the storage registry.
 */
#include "interaction/recording/records.h"

#include "foundation/serialization/value_records.h"

namespace Ostrello {

using Serialization::FrameworkLibrary;

// The stored type name is a string of its own, with a "Recording" part that the C++ namespace
// lacks. Renaming the class does not touch stored data, but changing the string does.
void IRecord::Describe(Serialization::StorableBuilder<IRecord>& type) {
    type.Name("Ostrello.Recording.IRecord", FrameworkLibrary);
}

// Stored format: the snapshot's members, then `Time`, as recordings have always been written.
TransformRecord::TransformRecord(const Engine::Transform& transform, float recordTime)
    : TransformSerializer(transform, nullptr), time(recordTime) {}

// Casting to a reference throws `std::bad_cast` for a component of another class. Playback picks
// the target by `ComponentType`, and the recorder pairs records and states by position.
void TransformRecord::Load(Engine::Component& component) {
    Apply(dynamic_cast<Engine::Transform&>(component));
}

// The strings belong to the stored format, "positon" and the capital in "Time" included, and must
// stay as they are for stored recordings to be read.
void TransformRecord::Describe(Serialization::StorableBuilder<TransformRecord>& type) {
    type.Name("Ostrello.Recording.TransformRecord", FrameworkLibrary)
        .Member<&TransformRecord::positon>("positon")
        .Member<&TransformRecord::scale>("scale")
        .Member<&TransformRecord::rotation>("rotation")
        .Member<&TransformRecord::parent>("parent")
        .Member<&TransformRecord::time>("Time");
}

RigidbodyRecord::RigidbodyRecord(const Engine::Rigidbody& body, float recordTime)
    : RigidbodySerializer(body), time(recordTime) {}

void RigidbodyRecord::Load(Engine::Component& component) {
    Apply(dynamic_cast<Engine::Rigidbody&>(component));
}

void RigidbodyRecord::Describe(Serialization::StorableBuilder<RigidbodyRecord>& type) {
    type.Name("Ostrello.Recording.RigidbodyRecord", FrameworkLibrary)
        .Member<&RigidbodyRecord::mass>("mass")
        .Member<&RigidbodyRecord::useGravity>("useGravity")
        .Member<&RigidbodyRecord::isKinematic>("isKinematic")
        .Member<&RigidbodyRecord::angularVelocity>("angularVelocity")
        .Member<&RigidbodyRecord::velocity>("velocity")
        .Member<&RigidbodyRecord::time>("Time");
}

// `RecordingState::CreateState` does not produce this kind; it reaches playback through a list
// that is passed in or read from storage.
Rigidbody2DRecord::Rigidbody2DRecord(const Engine::Rigidbody2D& body, float recordTime)
    : Rigidbody2DSerializer(body), time(recordTime) {}

void Rigidbody2DRecord::Load(Engine::Component& component) {
    Apply(dynamic_cast<Engine::Rigidbody2D&>(component));
}

// Differs from the 3D record in its gravity, a scale instead of a flag, and in the additional
// `autoMass`.
void Rigidbody2DRecord::Describe(Serialization::StorableBuilder<Rigidbody2DRecord>& type) {
    type.Name("Ostrello.Recording.Rigidbody2DRecord", FrameworkLibrary)
        .Member<&Rigidbody2DRecord::autoMass>("autoMass")
        .Member<&Rigidbody2DRecord::mass>("mass")
        .Member<&Rigidbody2DRecord::gravityScale>("gravityScale")
        .Member<&Rigidbody2DRecord::isKinematic>("isKinematic")
        .Member<&Rigidbody2DRecord::angularVelocity>("angularVelocity")
        .Member<&Rigidbody2DRecord::velocity>("velocity")
        .Member<&Rigidbody2DRecord::time>("Time");
}

// Recordings are lists of pointers to `IRecord`, so the concrete class of an element has to be
// found when it is read. A new kind of record needs its own `AddDerived` line here besides its
// `Describe`.
void RegisterRecordStorage() {
    using Serialization::StorableRegistry;
    StorableRegistry::AddBase<IRecord>();
    StorableRegistry::AddDerived<TransformRecord, IRecord>();
    StorableRegistry::AddDerived<RigidbodyRecord, IRecord>();
    StorableRegistry::AddDerived<Rigidbody2DRecord, IRecord>();
}

}  // namespace Ostrello

/*
 * Keeps a local position, rotation and scale, and derives world placement from them through the
 * chain of parents. The setters end in MarkMoved when a local value changes, which flags the
 * cached world matrices of the whole subtree; LocalToWorldMatrix rebuilds one when it is next
 * read. World setters convert their argument into the parent's space and then use the local
 * setters.
 */
#include "engine/scene/transform.h"

#include "base/rotation.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

// Rotations apply z, then x, then y: q = qy * qx * qz.
Quaternion Transform::RotationFromEuler(Vector3 degrees) { return Rotation::Euler(degrees); }

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

Transform* Transform::Parent() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Does not stop at a transform that is already dirty, because OnPlacementChanged must reach all
// below on every move.
void Transform::MarkMoved() {
    worldDirty_ = true;
    OnPlacementChanged();
    SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) object.Child(i).GetTransform().MarkMoved();
}

// A write of the value already held moves nothing, so it leaves the placements below it alone.
void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized before the comparison, so (2, 0, 0, 0) counts as the identity (1, 0, 0, 0) and
    // moves nothing.
    Quaternion unit = glm::normalize(rotation);
    if (unit == localRotation_) return;
    localRotation_ = unit;
    MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkMoved();
}

Vector3 Transform::LocalEulerAngles() const { return Rotation::EulerAngles(localRotation_); }

void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(RotationFromEuler(degrees)); }

const Matrix4& Transform::LocalToWorldMatrix() const {
    if (worldDirty_) {
        // A point is scaled, then rotated, then moved: scale 2 and position (1, 0, 0) take (1, 0,
        // 0) to (3, 0, 0).
        Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                        glm::scale(Matrix4(1), localScale_);
        Transform* parent = Parent();
        localToWorld_ = parent ? parent->LocalToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::Position() const { return Vector3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(Vector3 position) {
    Transform* parent = Parent();
    // Under a parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) becomes the local
    // (2, 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Multiplied up the parents rather than read from the matrix, whose axes also carry scale.
Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = Parent();
    // Cancels the parent's turn: 120 degrees about y under a parent turned 90 leaves a local 30.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const { return Rotation::EulerAngles(Rotation()); }

void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(RotationFromEuler(degrees)); }

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return Vector3(LocalToWorldMatrix() * Vector4(point, 1));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Vector3(WorldToLocalMatrix() * Vector4(point, 1));
}

// Applies rotation alone, so scale and position do not affect the result.
Vector3 Transform::TransformDirection(Vector3 direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return glm::inverse(Rotation()) * direction;
}

void Transform::Translate(Vector3 offset) { SetPosition(Position() + offset); }

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 forward = target - Position();
    // Compares a squared length: a target nearer than about 0.000001 units gives no usable
    // direction, and the rotation stays.
    if (glm::dot(forward, forward) < 1e-12f) return;
    forward = glm::normalize(forward);
    // quatLookAtLH makes +z face the direction, as the engine's axes want.
    SetRotation(glm::quatLookAtLH(forward, worldUp));
}

}  // namespace Engine

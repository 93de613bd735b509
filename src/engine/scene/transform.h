#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"

namespace Engine {

/// Where a scene object stands: position, rotation and scale relative to its parent. Every scene
/// object has exactly one, as its first component. The engine's axes: x right, y up, z forward.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    /// Rotation as Euler angles in degrees, applied z, then x, then y.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    /// The rotation that Euler angles in degrees stand for, in the order above.
    static Quaternion RotationFromEuler(Vector3 degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    /// The world scale, ignoring any skew from rotated parents.
    Vector3 LossyScale() const;

    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    /// Moves by `offset` in world space.
    void Translate(Vector3 offset);
    /// Turns so that forward points at `target`.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3(0, 1, 0));

    Transform* Parent() const;

protected:
    /// Called whenever this transform or one above it moves.
    virtual void OnPlacementChanged() {}
    /// Called when the object takes another place among its siblings.
    virtual void OnSiblingIndexChanged() {}

private:
    friend class SceneObject;
    void MarkMoved();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable Matrix4 localToWorld_{1};
    mutable bool worldDirty_ = true;
};

}  // namespace Engine

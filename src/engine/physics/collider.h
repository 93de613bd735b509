#pragma once

#include "base/bounds.h"
#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class Rigidbody;

/// A 3D shape on a scene object, part of the nearest body at or above it, or static when there is
/// none. A trigger reports what enters it and pushes nothing. Sizes are in the object's space, so
/// they scale with it.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);
    ~Collider() override;

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    Ref<PhysicsMaterial> Material() const { return material_; }
    void SetMaterial(Ref<PhysicsMaterial> material);

    /// The world box around the shape.
    Bounds GetBounds() const;
    /// The point of the shape nearest to `point`, which is `point` itself inside the shape.
    Vector3 ClosestPoint(Vector3 point) const;
    /// The body this collider is part of; none for a static collider.
    Rigidbody* AttachedRigidbody() const { return body_; }
    /// Taking part in the physics world: enabled on an active object.
    bool InWorld() const { return inWorld_; }

    /// The shape in world terms: where it stands and its scaled dimensions.
    struct Shape {
        enum class Kind : std::uint8_t { Box, Sphere, Capsule } kind;
        Vector3 position;
        Quaternion rotation;
        Vector3 halfExtents;  // box
        float radius;         // sphere, capsule
        float halfSegment;    // capsule: half the distance between the centres of its caps
        int axis;             // capsule: 0 x, 1 y, 2 z
        float Volume() const;
    };
    Shape WorldShape() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// A setting of the shape changed: the world builds it anew.
    void Changed();
    /// Kind and dimensions in the object's space, before scaling.
    virtual Shape LocalShape(Vector3 scale) const = 0;

private:
    friend class PhysicsWorld;

    Vector3 center_{0, 0, 0};
    bool isTrigger_ = false;
    Ref<PhysicsMaterial> material_;

    Rigidbody* body_ = nullptr;
    bool inWorld_ = false;
    btCollisionShape* shape_ = nullptr;
    btCollisionObject* object_ = nullptr;  // own object when static or a trigger
    Vector3 builtScale_{1, 1, 1};
    Vector3 placedPosition_{0, 0, 0};
    Quaternion placedRotation_{1, 0, 0, 0};
};

/// A box collider.
class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

protected:
    Shape LocalShape(Vector3 scale) const override;

private:
    Vector3 size_{1, 1, 1};
};

/// A ball collider.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    Shape LocalShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

/// A capsule collider: a cylinder with round caps along one axis of the object.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// From the top of one cap to the bottom of the other.
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int direction);

protected:
    Shape LocalShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;  // 0 x, 1 y, 2 z
};

}  // namespace Engine

#pragma once

#include <cstdint>

#include "base/bounds.h"
#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;

/// A shape in the plane on a scene object, part of the nearest 2D body at or above it, or static
/// when there is none. A trigger reports what enters it and pushes nothing.
class Collider2D : public Component {
public:
    static void Describe(TypeBuilder<Collider2D>& type);
    ~Collider2D() override;

    Vector2 Offset() const { return offset_; }  // in the object's space
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    /// Kilograms per square metre, for a body's automatic mass.
    float Density() const { return density_; }
    void SetDensity(float density);
    Ref<PhysicsMaterial> Material() const { return material_; }
    void SetMaterial(Ref<PhysicsMaterial> material);

    Rigidbody2D* AttachedRigidbody() const { return body_; }
    bool InWorld() const { return inWorld_; }

    /// The shape in world terms, scaled with the object.
    struct Shape {
        enum class Kind : std::uint8_t { Box, Circle } kind;
        Vector2 position;
        float angle;          // radians, counter-clockwise
        Vector2 halfExtents;  // box
        float radius;         // circle
    };
    Shape WorldShape() const;
    /// The world box around the shape, flat in the plane z = 0.
    Bounds GetBounds() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Changed();
    virtual Shape LocalShape(Vector3 scale) const = 0;

private:
    friend class PhysicsWorld2D;

    Vector2 offset_{0, 0};
    bool isTrigger_ = false;
    float density_ = 1;
    Ref<PhysicsMaterial> material_;

    Rigidbody2D* body_ = nullptr;
    bool inWorld_ = false;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // a static collider's
    Vector3 builtScale_{1, 1, 1};
    Vector2 placedPosition_{0, 0};
    float placedAngle_ = 0;
};

/// A rectangle collider.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    Shape LocalShape(Vector3 scale) const override;

private:
    Vector2 size_{1, 1};
};

/// A disc collider.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    Shape LocalShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine

#pragma once

#include <span>

#include "base/maths.h"

namespace Engine {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;
class SceneObject;

/// One point where two 3D colliders touch, seen from `thisCollider`.
struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // unit, from the other collider towards this one
    float separation = 0;     // metres; negative while they overlap
    float impulse = 0;        // the impulse along the normal in the last step, newton seconds
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;

    ContactPoint Flipped() const {
        return {point, -normal, separation, impulse, otherCollider, thisCollider};
    }
};

/// A 3D collision as one of its colliders sees it; valid only during the hook it is given to.
struct Collision {
    Collider* collider = nullptr;            // the other one
    Rigidbody* rigidbody = nullptr;          // the other's body; none for a static collider
    std::span<const ContactPoint> contacts;  // empty when the collision ends
    Vector3 impulse{0, 0, 0};                // the total impulse on this collider in the last step
    Vector3 relativeVelocity{0, 0, 0};       // of the other body relative to this one, metres per second

    SceneObject& GetSceneObject() const;  // the other collider's
};

/// One point where two 2D colliders touch, seen from `thisCollider`.
struct ContactPoint2D {
    Vector2 point{0, 0};
    Vector2 normal{0, 0};     // unit, from the other collider towards this one
    float separation = 0;     // metres; negative while they overlap
    float normalImpulse = 0;  // newton seconds in the last step
    Collider2D* thisCollider = nullptr;
    Collider2D* otherCollider = nullptr;

    ContactPoint2D Flipped() const {
        return {point, -normal, separation, normalImpulse, otherCollider, thisCollider};
    }
};

/// A 2D collision as one of its colliders sees it; valid only during the hook it is given to.
struct Collision2D {
    Collider2D* collider = nullptr;            // the other one
    Collider2D* otherCollider = nullptr;       // this object's own collider in the contact
    Rigidbody2D* rigidbody = nullptr;          // the other's body; none for a static collider
    std::span<const ContactPoint2D> contacts;  // empty when the collision ends
    Vector2 relativeVelocity{0, 0};

    SceneObject& GetSceneObject() const;  // the other collider's
};

}  // namespace Engine

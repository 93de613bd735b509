#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody_2d.h"

namespace Engine {
class Collider;
class Component;
class HingeJoint;
class Rigidbody;
class Transform;
}  // namespace Engine

// Operations on transforms, colliders, contacts, rigid bodies and joints.
namespace Ostrello::ExtensionMethods {

/// The world positions of the components' transforms, in order.
std::vector<Engine::Vector3> GetPositions(std::span<Engine::Component* const> components);
/// `trans` takes `transform`'s world position, then its world rotation, then its local scale.
void MimicTransform(Engine::Transform& trans, const Engine::Transform& transform);
/// Sorts the first `range` colliders (all for -1) by the squared distance of their transforms from
/// `position`, nearest first, or farthest first when `closestFirst` is off; later ones stay put.
void SortByDistanceFromPosition(std::span<Engine::Collider*> colliders, Engine::Vector3 position,
                                bool closestFirst, int range = -1);
/// The point, nearest the coordinate, of the bounds of the nearest collider of the mask within
/// `range`; none when no such collider is in range.
std::optional<Engine::Vector3> GroundPositionAtCoordinate(Engine::Vector3 coordinate, int groundMask,
                                                          float range);
/// The average of the contact points; not a number for none.
Engine::Vector3 GetAveragePosition(std::span<const Engine::ContactPoint> contacts);
/// Whether the layer's bit (the layer modulo 32) is set in the mask.
bool ContainsLayer(int mask, int layer);
/// The length of the collision's total impulse.
float GetForce(const Engine::Collision& collision);
/// The sum of the normal impulses of its contact points.
float GetForce(const Engine::Collision2D& collision);
/// Pushes the body away from `position`: full force at the centre, none at or beyond `radius`,
/// lifted by `upwardsModifier`. A body at the centre without a lift, or a zero radius, has no
/// direction or no falloff and is not pushed.
void AddExplosionForce(Engine::Rigidbody2D& body, float explosionForce, Engine::Vector2 explosionPosition,
                       float explosionRadius, float upwardsModifier = 0,
                       Engine::ForceMode2D mode = Engine::ForceMode2D::Force);
/// Mass, kinematic flag, drags, gravity, interpolation, detection mode and constraints.
void CopyFixed(Engine::Rigidbody& to, const Engine::Rigidbody& from);
/// Velocity, then angular velocity.
void CopyDynamic(Engine::Rigidbody& to, const Engine::Rigidbody& from);
/// Anchor and its automatic connected anchor, axis, spring, motor and limits, each with its switch,
/// the break force and torque, and whether the bodies collide.
void Copy(Engine::HingeJoint& to, const Engine::HingeJoint& from);

}  // namespace Ostrello::ExtensionMethods

/*
 * Measures and changes physics objects through the references and spans it is given, keeping no
 * state between calls. The ground lookup collects overlapping colliders, orders them with the
 * distance sort and takes a point from the first. The explosion push turns an offset into a
 * direction and a falloff before applying one force. Rigid body state is copied in two independent
 * halves, settings and motion, so that a caller can take either alone.
 */
#include "foundation/extensions/physics_extensions.h"

#include <algorithm>
#include <cmath>

#include "base/vector_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Ostrello::ExtensionMethods {
namespace {

// Measures to the collider's transform, not to its surface, so a wide collider with a distant
// origin ranks as far away. The square gives the same order as the distance without a root.
float SquaredDistance(const Engine::Collider* collider, Engine::Vector3 position) {
    const Engine::Vector3 offset = collider->GetTransform().Position() - position;
    return glm::dot(offset, offset);
}

}  // namespace

// The pointers are dereferenced unchecked, so none may be null.
std::vector<Engine::Vector3> GetPositions(std::span<Engine::Component* const> components) {
    std::vector<Engine::Vector3> positions;
    positions.reserve(components.size());
    for (const Engine::Component* component : components)
        positions.push_back(component->GetTransform().Position());
    return positions;
}

void MimicTransform(Engine::Transform& trans, const Engine::Transform& transform) {
    trans.SetPosition(transform.Position());
    trans.SetRotation(transform.Rotation());
    // The scale is local, unlike the position and rotation, so the two objects differ in world
    // size when their parents are scaled differently.
    trans.SetLocalScale(transform.LocalScale());
}

void SortByDistanceFromPosition(std::span<Engine::Collider*> colliders, Engine::Vector3 position,
                                bool closestFirst, int range) {
    // The negative case must be taken before the cast, which would turn -1 into a huge count. A
    // range above the size is cut to the size, as `subspan` requires.
    const std::size_t count =
        range < 0 ? colliders.size() : std::min(colliders.size(), static_cast<std::size_t>(range));
    // With five colliders and a range of 3, the last two keep their places even if they are nearer
    // than the first three.
    const auto sorted = colliders.subspan(0, count);
    // Colliders at equal distances end up in no particular order, because `std::sort` is not
    // stable.
    std::sort(sorted.begin(), sorted.end(), [position](const Engine::Collider* a, const Engine::Collider* b) {
        return SquaredDistance(a, position) < SquaredDistance(b, position);
    });
    if (!closestFirst) std::reverse(sorted.begin(), sorted.end());
}

std::optional<Engine::Vector3> GroundPositionAtCoordinate(Engine::Vector3 coordinate, int groundMask,
                                                          float range) {
    std::vector<Engine::Collider*> found = Engine::Physics::OverlapSphere(coordinate, range, groundMask);
    // Must come before `front()`, which is undefined on an empty vector.
    if (found.empty()) return std::nullopt;
    SortByDistanceFromPosition(found, coordinate, true);
    // The collider is chosen by its transform's distance, but the point comes from its bounds, so
    // it can lie off the collider's actual shape.
    return found.front()->GetBounds().ClosestPoint(coordinate);
}

Engine::Vector3 GetAveragePosition(std::span<const Engine::ContactPoint> contacts) {
    Engine::Vector3 sum{0, 0, 0};
    for (const Engine::ContactPoint& contact : contacts) sum += contact.point;
    return sum / static_cast<float>(contacts.size());
}

bool ContainsLayer(int mask, int layer) {
    // The unsigned cast makes a negative layer wrap: -1 becomes 4294967295, and modulo 32 that is
    // bit 31.
    const auto bit = static_cast<unsigned>(layer) % 32u;
    return (static_cast<unsigned>(mask) & (1u << bit)) != 0;
}

float GetForce(const Engine::Collision& collision) { return glm::length(collision.impulse); }

// Adds plain numbers, so impulses along opposite normals add up here, whereas the length of a
// summed vector would let them cancel.
float GetForce(const Engine::Collision2D& collision) {
    float sum = 0;
    for (const Engine::ContactPoint2D& contact : collision.contacts) sum += contact.normalImpulse;
    return sum;
}

void AddExplosionForce(Engine::Rigidbody2D& body, float explosionForce, Engine::Vector2 explosionPosition,
                       float explosionRadius, float upwardsModifier, Engine::ForceMode2D mode) {
    Engine::Vector2 direction = Engine::Vector2(body.GetTransform().Position()) - explosionPosition;
    // Taken before the lift is added, so the lift turns the push without weakening it. For an
    // offset of (3, 0), lift 4, radius 6 and force 10, the direction becomes (0.6, 0.8), the
    // falloff (6 - 3) / 6 = 0.5 and the force (3, 4).
    const float distance = glm::length(direction);
    // Guards both divisions below: by the radius, and by the distance when there is no lift.
    if (explosionRadius == 0 || (distance == 0 && upwardsModifier == 0)) return;
    if (upwardsModifier != 0) {
        direction.y += upwardsModifier;
        direction = Engine::VectorMath::Normalize(direction);
    } else {
        direction /= distance;
    }
    // Beyond the radius the quotient is negative, and without the clamp it would pull the body
    // inwards.
    const float falloff = std::clamp((explosionRadius - distance) / explosionRadius, 0.0f, 1.0f);
    body.AddForce(direction * (explosionForce * falloff), mode);
}

void CopyFixed(Engine::Rigidbody& to, const Engine::Rigidbody& from) {
    to.SetMass(from.Mass());
    to.SetKinematic(from.IsKinematic());
    to.SetDrag(from.Drag());
    to.SetAngularDrag(from.AngularDrag());
    to.SetUseGravity(from.UseGravity());
    to.SetInterpolation(from.GetInterpolation());
    to.SetCollisionDetectionMode(from.GetCollisionDetectionMode());
    to.SetConstraints(from.Constraints());
}

void CopyDynamic(Engine::Rigidbody& to, const Engine::Rigidbody& from) {
    to.SetVelocity(from.Velocity());
    to.SetAngularVelocity(from.AngularVelocity());
}

// Which body the joint connects to is not among the copied settings. The mass scales and the
// preprocessing switch are.
void Copy(Engine::HingeJoint& to, const Engine::HingeJoint& from) {
    to.anchor = from.anchor;
    to.autoConfigureConnectedAnchor = from.autoConfigureConnectedAnchor;
    to.axis = from.axis;
    to.useSpring = from.useSpring;
    to.spring = from.spring;
    to.useMotor = from.useMotor;
    to.motor = from.motor;
    to.useLimits = from.useLimits;
    to.limits = from.limits;
    to.breakForce = from.breakForce;
    to.breakTorque = from.breakTorque;
    to.enableCollision = from.enableCollision;
    to.enablePreprocessing = from.enablePreprocessing;
    to.massScale = from.massScale;
    to.connectedMassScale = from.connectedMassScale;
}

}  // namespace Ostrello::ExtensionMethods

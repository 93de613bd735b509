/*
 * Reduces a collision to a strength and a mean contact point, and tests layers against a bit mask.
 */
#include "interaction/colliders/collision_force.h"

#include <glm/geometric.hpp>

namespace Ostrello::ExtensionMethods {

float GetForce(const Engine::Collision& collision) { return glm::length(collision.impulse); }

// Normal impulses of 3 and 4 give 7, and a collision without contacts gives 0.
float GetForce(const Engine::Collision2D& collision) {
    float sum = 0;
    for (const Engine::ContactPoint2D& contact : collision.contacts) sum += contact.normalImpulse;
    return sum;
}

std::optional<Engine::Vector3> GetAveragePosition(std::span<const Engine::ContactPoint> contacts) {
    // Returning here keeps the mean below from dividing by zero.
    if (contacts.empty()) return std::nullopt;
    Engine::Vector3 sum{0};
    for (const Engine::ContactPoint& contact : contacts) sum += contact.point;
    return sum / static_cast<float>(contacts.size());
}

std::optional<Engine::Vector3> GetAveragePosition(std::span<const Engine::ContactPoint2D> contacts) {
    if (contacts.empty()) return std::nullopt;
    Engine::Vector2 sum{0};
    for (const Engine::ContactPoint2D& contact : contacts) sum += contact.point;
    return Engine::Vector3(sum / static_cast<float>(contacts.size()), 0);
}

// The range test must come first, as shifting a 32-bit int by a negative amount or by 32 or more
// is undefined. A mask of 5 has bits 0 and 2, so it contains layer 2 but not layer 1.
bool ContainsLayer(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

}  // namespace Ostrello::ExtensionMethods

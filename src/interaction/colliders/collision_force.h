#pragma once

#include <optional>
#include <span>

#include "base/maths.h"
#include "engine/physics/collision.h"

// What the collision components read from a collision.
namespace Ostrello::ExtensionMethods {

/// The length of the collision's impulse.
float GetForce(const Engine::Collision& collision);
/// The sum of its contacts' normal impulses.
float GetForce(const Engine::Collision2D& collision);
/// The mean of the points; none for no points.
std::optional<Engine::Vector3> GetAveragePosition(std::span<const Engine::ContactPoint> contacts);
std::optional<Engine::Vector3> GetAveragePosition(std::span<const Engine::ContactPoint2D> contacts);
/// Whether `mask` has the bit of `layer`.
bool ContainsLayer(int mask, int layer);

}  // namespace Ostrello::ExtensionMethods

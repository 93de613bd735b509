#pragma once

#include <limits>
#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// Where a ray in the plane met a collider.
struct RaycastHit2D {
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    float distance = 0;  // metres from the ray's origin
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
};

/// Questions to the current run's 2D physics. Triggers answer only while `QueriesHitTriggers`.
namespace Physics2D {
bool Raycast(Vector2 origin, Vector2 direction, RaycastHit2D& hit,
             float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = AllLayers);
/// Every collider on a layer of `layerMask` that reaches into the disc, each once.
std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);
/// The same into `results`, without allocating: the number stored, at most its size.
int OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask = AllLayers);
}  // namespace Physics2D

}  // namespace Engine

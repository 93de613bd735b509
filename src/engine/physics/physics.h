#pragma once

#include <limits>
#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

class Collider;
class Rigidbody;

/// Where a ray met a collider.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // of the surface, unit
    float distance = 0;       // metres from the ray's origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body; none for a static one
};

/// Questions to the current run's 3D physics. Triggers answer only while `QueriesHitTriggers`.
namespace Physics {
/// The nearest collider on a layer of `layerMask` along the ray, within `maxDistance` metres.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = AllLayers);
/// Every collider on a layer of `layerMask` that reaches into the ball, each once.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers);
/// The same into `results`, without allocating: the number stored, at most its size.
int OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, int layerMask = AllLayers);
}  // namespace Physics

}  // namespace Engine

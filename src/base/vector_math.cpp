/*
 * Implements the vector helpers once as templates over the vector type, with thin overloads for
 * two and three dimensions. Near-zero input takes an early way out, so no division by a vanishing
 * length takes place. Signed angles take their size from the unsigned angle and their sign from a
 * cross product.
 */
#include "base/vector_math.h"

#include <algorithm>
#include <cmath>

#include "base/mathf.h"

namespace Engine::VectorMath {
namespace {

constexpr float MinimumLength = 1e-5f;
constexpr float EqualSquaredDistance = 1e-10f;
// Below this product of squared lengths an angle is meaningless.
constexpr float MinimumSquaredLengths = 1e-15f;

template <class V>
V NormalizeAny(V v) {
    float length = glm::length(v);
    return length > MinimumLength ? v / length : V(0.0f);
}

template <class V>
float AngleAny(V from, V to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < MinimumSquaredLengths) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <class V>
V MoveTowardsAny(V current, V target, float maxDistance) {
    V step = target - current;
    float squared = glm::dot(step, step);
    // Equal points return here, before the division by the distance. From (0,0) towards (10,0), 12
    // arrives and 3 gives (3,0); a negative distance skips the arrival test, so -2 steps away to
    // (-2,0).
    if (squared == 0.0f || (maxDistance >= 0.0f && squared <= maxDistance * maxDistance)) return target;
    return current + step / std::sqrt(squared) * maxDistance;
}

}  // namespace

Vector2 Normalize(Vector2 v) { return NormalizeAny(v); }
Vector3 Normalize(Vector3 v) { return NormalizeAny(v); }

bool Approximately(Vector2 a, Vector2 b) { return glm::dot(a - b, a - b) < EqualSquaredDistance; }
bool Approximately(Vector3 a, Vector3 b) { return glm::dot(a - b, a - b) < EqualSquaredDistance; }

float Angle(Vector2 from, Vector2 to) { return AngleAny(from, to); }
float Angle(Vector3 from, Vector3 to) { return AngleAny(from, to); }

float SignedAngle(Vector2 from, Vector2 to) {
    // From (1,0) to (0,1) the cross term is 1, giving +90; swapped, it is -1, giving -90.
    return AngleAny(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return AngleAny(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return MoveTowardsAny(current, target, maxDistance);
}
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return MoveTowardsAny(current, target, maxDistance);
}

}  // namespace Engine::VectorMath

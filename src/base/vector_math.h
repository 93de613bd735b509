#pragma once

#include "base/maths.h"

namespace Engine {

/// Vector operations that gameplay code expects beyond glm's: safe normalising, angles in degrees, steps.
namespace VectorMath {

/// A vector shorter than 1e-5 has no direction and gives zero.
Vector2 Normalize(Vector2 v);
Vector3 Normalize(Vector3 v);

/// Equal when the squared distance is below 1e-10, which absorbs float rounding in positions.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);

/// The unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Degrees, positive counter-clockwise (x towards y); positive when the vectors are parallel.
float SignedAngle(Vector2 from, Vector2 to);
/// Degrees, signed by the side of `axis` the cross product falls on; positive at a zero cross product.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// `t` is clamped to 0..1.
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);

/// Moves `current` towards `target` by at most `maxDistance`, never past it.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);

}  // namespace VectorMath
}  // namespace Engine

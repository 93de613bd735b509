#pragma once

#include <span>

#include "base/maths.h"

// Operations on vectors, rotations, points and paths. Angles are degrees; random draws come from
// the run's shared generator.
namespace Ostrello::ExtensionMethods {

/// Each component c becomes a uniform draw in [c - amount c, c + amount c], amount clamped to 0..1.
Engine::Vector3 Randomize(Engine::Vector3 v, float amount);
/// The angle from `other` to `v`, 0..180, negative when other · (up × v) is negative.
float SignedAngle(Engine::Vector3 v, Engine::Vector3 other);
/// The shortest signed difference, in (-180, 180], between the angles of the two rotations' forward
/// in the y-z plane (atan2(z, y)); `SignedYAngle` in the x-z plane (atan2(z, x)); `SignedZAngle`
/// between their up vectors in the x-y plane (atan2(y, x)).
float SignedXAngle(Engine::Quaternion q, Engine::Quaternion other);
float SignedYAngle(Engine::Quaternion q, Engine::Quaternion other);
float SignedZAngle(Engine::Quaternion q, Engine::Quaternion other);
Engine::Vector3 Clamp(Engine::Vector3 v, Engine::Vector3 min, Engine::Vector3 max);
Engine::Vector3 ClampX(Engine::Vector3 v, float min, float max);
Engine::Vector3 ClampY(Engine::Vector3 v, float min, float max);
Engine::Vector3 ClampZ(Engine::Vector3 v, float min, float max);
/// Every component strictly between those of `min` and `max`.
bool IsInRange(Engine::Vector3 v, Engine::Vector3 min, Engine::Vector3 max);
/// Every component differs by strictly less than `tolerance`.
bool EqualsVector(Engine::Vector3 v, Engine::Vector3 other, float tolerance);
/// A uniform draw between x and y, both included.
float Range(Engine::Vector2 range);
/// Each component floored to a multiple of `precision`: rounding is downward.
Engine::Vector3 Round(Engine::Vector3 v, float precision);
/// The average of the points; not a number for none.
Engine::Vector3 MidPoint(std::span<const Engine::Vector3> points);
/// The length of the path through the points, segment by segment; 0 for fewer than two.
float GetDistance(std::span<const Engine::Vector3> path);
/// The projection onto the infinite line through `start` and `end`; `start` when they coincide.
Engine::Vector3 ProjectPoint(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 end);
/// A point on the line beyond either end of the segment becomes the nearer end.
Engine::Vector3 ProjectClamp(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 end);
/// The closest point of the segment.
Engine::Vector3 ProjectBetweenPoints(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 end);

}  // namespace Ostrello::ExtensionMethods

#pragma once

#include "base/maths.h"

namespace Engine {

// The world is left-handed with y up, x right and z forward. A positive angle about an axis turns
// clockwise when seen from the axis's positive end (turning forward towards right about y). Euler
// angles are degrees applied about z first, then x, then y, each about the fixed world axes, so
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward). Products and the
// rotation of a vector are glm's operator*.

/// Quaternion rotations in degrees under the convention above.
namespace Rotation {

/// An axis shorter than 1e-5 gives no rotation; the axis need not be of unit length.
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion Euler(Vector3 degrees);
/// The Euler angles of `rotation`, each wrapped to [0, 360). At x = 90 or 270 the z part is given as 0.
Vector3 EulerAngles(Quaternion rotation);
/// The z Euler angle alone, in [0, 360): the turn of a flat object in the x-y plane.
float ZAngle(Quaternion rotation);
/// The rotation that turns z towards `forward` and y as near to `up` as it can. A zero `forward` gives
/// no rotation; when `up` is parallel to `forward`, the shortest turn from z to `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0.0f, 1.0f, 0.0f});
/// The shortest turn from direction `from` to direction `to`.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// The shorter arc between `a` and `b`; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion Inverse(Quaternion rotation);

}  // namespace Rotation
}  // namespace Engine

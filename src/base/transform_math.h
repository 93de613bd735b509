#pragma once

#include "base/maths.h"

namespace Engine {

/// Moving points between an object's local space and the world, given its position, rotation and scale.
namespace TransformMath {

/// Applies scale, then rotation, then position.
Vector3 TransformPoint(Vector3 position, Quaternion rotation, Vector3 scale, Vector3 localPoint);
/// The inverse of TransformPoint. An axis of zero scale has collapsed, and its local coordinate reads 0.
Vector3 InverseTransformPoint(Vector3 position, Quaternion rotation, Vector3 scale, Vector3 worldPoint);

}  // namespace TransformMath
}  // namespace Engine

/*
 * Converts points between local and world space; the inverse undoes the forward steps in reverse
 * order: position, rotation, then scale.
 */
#include "base/transform_math.h"

namespace Engine::TransformMath {

Vector3 TransformPoint(Vector3 position, Quaternion rotation, Vector3 scale, Vector3 localPoint) {
    return position + rotation * (scale * localPoint);
}

Vector3 InverseTransformPoint(Vector3 position, Quaternion rotation, Vector3 scale, Vector3 worldPoint) {
    Vector3 unscaled = glm::inverse(rotation) * (worldPoint - position);
    Vector3 local(0.0f);
    // Skipping an axis of zero scale avoids dividing by it.
    for (int i = 0; i < 3; ++i)
        if (scale[i] != 0.0f) local[i] = unscaled[i] / scale[i];
    return local;
}

}  // namespace Engine::TransformMath

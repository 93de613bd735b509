/*
 * Answers containment, overlap, nearest-point and ray questions for an axis-aligned box, and grows
 * it. The box is stored as centre and half size, but the work is done on the corners from `Min`
 * and `Max`; `Encapsulate` turns the grown corners back into the stored form through `FromMinMax`.
 */
#include "base/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

bool Bounds::Contains(Vector3 point) const {
    Vector3 min = Min();
    Vector3 max = Max();
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
           glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }

std::optional<float> Bounds::IntersectRay(Vector3 origin, Vector3 direction) const {
    float length = glm::length(direction);
    // Written as a negation so that a NaN length is refused along with zero.
    if (!(length > 0.0f)) return std::nullopt;
    Vector3 unit = direction / length;
    Vector3 min = Min();
    Vector3 max = Max();
    // Slabs: the ray is inside the box between the latest entry and the earliest exit over the axes.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, so its position alone decides.
        // Dividing would give 0/0, a NaN, for an origin lying on a face.
        if (unit[axis] == 0.0f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        float near = (min[axis] - origin[axis]) / unit[axis];
        float far = (max[axis] - origin[axis]) / unit[axis];
        // A ray running in the negative direction meets the max face first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        // This also drops a box behind the origin. With x from 2 to 4, origin 5 and direction +x,
        // the crossings are -3 and -1, so `enter` stays 0 while `exit` becomes -1.
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

}  // namespace Engine

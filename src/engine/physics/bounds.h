#pragma once

#include "base/maths.h"

namespace Engine {

/// An axis-aligned box in world space, by its centre and half size.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size on each axis

    static Bounds FromMinMax(Vector3 min, Vector3 max);
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    /// Boundaries count as inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
};

}  // namespace Engine

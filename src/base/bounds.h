#pragma once

#include <optional>

#include "base/maths.h"

namespace Engine {

/// An axis-aligned box: a centre and the half size on each axis.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    /// Points on the faces are inside.
    bool Contains(Vector3 point) const;
    /// Boxes that touch intersect.
    bool Intersects(const Bounds& other) const;
    /// Grows the box just enough to hold `point`.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The point of the box nearest to `point`; `point` itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// The distance along an endless ray to where it first meets the box (0 when it starts inside), or
    /// nothing when it misses or has no direction. The distance is in world units whatever the
    /// length of `direction`.
    std::optional<float> IntersectRay(Vector3 origin, Vector3 direction) const;

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Engine

#pragma once

#include "base/maths.h"

namespace Engine {

/// An axis-aligned rectangle in a plane: a corner and a size. A negative size spans the other way.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    /// The smaller coordinates on each axis.
    Vector2 Min() const;
    /// The larger coordinates on each axis.
    Vector2 Max() const;
    Vector2 Center() const;
    /// Includes the lower edges and excludes the upper ones, so tiles that share an edge never both hold a
    /// point.
    bool Contains(Vector2 point) const;
    /// True when the interiors share area; rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine

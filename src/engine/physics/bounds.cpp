/*
 * Converts between corner and centre forms of a box and tests overlap axis by axis.
 */
#include "engine/physics/bounds.h"

namespace Engine {

// Corners 2 and 6 on an axis give centre 4 and half size 2.
Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

bool Bounds::Contains(Vector3 point) const {
    Vector3 low = Min(), high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 low = Min(), high = Max(), otherLow = other.Min(), otherHigh = other.Max();
    // A gap on one axis is enough to separate the boxes; touching faces still intersect.
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

}  // namespace Engine

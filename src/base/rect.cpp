/*
 * Finds the corners and centre of a rectangle and tests points and other rectangles against it.
 * The tests go through Min and Max, so x 5 with width -2 is treated as 3 to 5.
 */
#include "base/rect.h"

namespace Engine {

Vector2 Rect::Min() const { return glm::min(Vector2(x, y), Vector2(x + width, y + height)); }

Vector2 Rect::Max() const { return glm::max(Vector2(x, y), Vector2(x + width, y + height)); }

Vector2 Rect::Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

bool Rect::Contains(Vector2 point) const {
    Vector2 min = Min();
    Vector2 max = Max();
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    Vector2 min = Min();
    Vector2 max = Max();
    Vector2 otherMin = other.Min();
    Vector2 otherMax = other.Max();
    return otherMax.x > min.x && otherMin.x < max.x && otherMax.y > min.y && otherMin.y < max.y;
}

}  // namespace Engine

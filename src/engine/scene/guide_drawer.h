#pragma once

#include <vector>

#include "base/maths.h"

namespace Engine {

/// Collects the debug lines that components draw as guides (`OnDrawGuides`), in world space,
/// for the drawing code to show over the scene when guides are switched on.
class GuideDrawer {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Vector4 color;  // red, green, blue, alpha in 0..1
    };

    void SetColor(Vector4 color) { color_ = color; }
    void DrawLine(Vector3 from, Vector3 to) { lines_.push_back({from, to, color_}); }
    /// A circle in the plane facing the camera's z axis, as 24 segments.
    void DrawCircle(Vector3 center, float radius);
    /// A sphere as three such circles, one in each plane of two axes.
    void DrawSphere(Vector3 center, float radius);
    /// The twelve edges of an axis-aligned box.
    void DrawBox(Vector3 center, Vector3 size);

    const std::vector<Line>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    /// A circle spanned by the unit directions `u` and `v`.
    void DrawRing(Vector3 center, float radius, Vector3 u, Vector3 v);

    Vector4 color_{1, 1, 1, 1};
    std::vector<Line> lines_;
};

}  // namespace Engine

/*
 * Breaks each guide shape into straight lines and passes them to DrawLine, which stores them with
 * the current colour. Circles and spheres are built from DrawRing.
 */
#include "engine/scene/guide_drawer.h"

#include <cmath>
#include <numbers>

namespace Engine {

// Each segment joins the angles i and i + 1 of 24, so i = 6 runs from 90 to 105 degrees, and the
// last one closes the ring.
void GuideDrawer::DrawRing(Vector3 center, float radius, Vector3 u, Vector3 v) {
    constexpr int segments = 24;
    for (int i = 0; i < segments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
        float b = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / segments;
        DrawLine(center + radius * (std::cos(a) * u + std::sin(a) * v),
                 center + radius * (std::cos(b) * u + std::sin(b) * v));
    }
}

void GuideDrawer::DrawCircle(Vector3 center, float radius) { DrawRing(center, radius, {1, 0, 0}, {0, 1, 0}); }

void GuideDrawer::DrawSphere(Vector3 center, float radius) {
    DrawRing(center, radius, {1, 0, 0}, {0, 1, 0});
    DrawRing(center, radius, {1, 0, 0}, {0, 0, 1});
    DrawRing(center, radius, {0, 1, 0}, {0, 0, 1});
}

void GuideDrawer::DrawBox(Vector3 center, Vector3 size) {
    Vector3 h = size * 0.5f;
    Vector3 corners[8];
    // Bits 0, 1 and 2 of the index choose the positive side in x, y and z, so corner 5 is (+x, -y,
    // +z).
    for (int i = 0; i < 8; ++i)
        corners[i] = center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Drawing only from a clear bit to the same bit set gives each edge once.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) DrawLine(corners[i], corners[i | bit]);
}

}  // namespace Engine

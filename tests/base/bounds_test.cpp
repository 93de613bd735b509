/*
 * Checks an axis-aligned box held as a centre and half-sizes: containment, overlap, growth,
 * nearest point and ray entry. Most cases share one constant box, while the growth test builds its
 * own and enlarges it step by step. Points and boxes that just touch a face count as inside or
 * overlapping.
 */
#include <gtest/gtest.h>

#include "base/bounds.h"

namespace {

using Engine::Bounds;
using Engine::Vector3;

// Spans -1..1 in x, -2..2 in y and -3..3 in z.
const Bounds Box{{0, 0, 0}, {1, 2, 3}};

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    EXPECT_TRUE(Box.Contains({1, 2, 3}));
    EXPECT_TRUE(Box.Contains({-1, 0, 0}));
    EXPECT_FALSE(Box.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(Box.Intersects({{2, 0, 0}, {1, 1, 1}}));  // touching
    EXPECT_FALSE(Box.Intersects({{2.1f, 0, 0}, {1, 1, 1}}));
    EXPECT_TRUE(Box.Intersects({{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    // A box of zero size is still the point at the origin, so the origin stays inside after
    // growing.
    Bounds b{{0, 0, 0}, {0, 0, 0}};
    b.Encapsulate(Vector3(2, -2, 0));
    EXPECT_EQ(b, Bounds::FromMinMax({0, -2, 0}, {2, 0, 0}));
    // This point is already inside, so nothing may change.
    b.Encapsulate(Vector3(1, -1, 0));
    EXPECT_EQ(b, Bounds::FromMinMax({0, -2, 0}, {2, 0, 0}));
    b.Encapsulate(Box);
    EXPECT_EQ(b.Min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.Max(), Vector3(2, 2, 3));
    EXPECT_EQ(b.Size(), Vector3(3, 4, 6));
}

TEST(Bounds, ClosestPointClampsToTheBox) {
    // Each axis is clamped on its own: 5 becomes 1, 0 stays, -9 becomes -3.
    EXPECT_EQ(Box.ClosestPoint({5, 0, -9}), Vector3(1, 0, -3));
    EXPECT_EQ(Box.ClosestPoint({0.5f, 1, 2}), Vector3(0.5f, 1, 2));
}

TEST(Bounds, IntersectRayGivesTheDistanceToEntry) {
    // For the edge case, the ray from (-3, -4) along (1, 1) reaches x = -1 and y = -2 together
    // after 2 steps, which is 2 * sqrt(2) = 2.828427 world units.
    struct Case {
        Vector3 origin, direction;
        float distance;  // negative: a miss
    } cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, 4},           // straight at a face
        {{-5, 0, 0}, {10, 0, 0}, 4},          // a long direction still gives world units
        {{-5, 0, 0}, {-1, 0, 0}, -1},         // pointing away
        {{0, 0, 0}, {0, 1, 0}, 0},            // starting inside
        {{-5, 2, 0}, {1, 0, 0}, 4},           // grazing a face
        {{-5, 2.5f, 0}, {1, 0, 0}, -1},       // passing above
        {{-3, -4, 0}, {1, 1, 0}, 2.828427f},  // entering at an edge
        {{0, 0, 0}, {0, 0, 0}, -1},           // no direction
    };
    for (const auto& c : cases) {
        auto hit = Box.IntersectRay(c.origin, c.direction);
        if (c.distance < 0) {
            EXPECT_FALSE(hit) << c.origin.x << "," << c.origin.y << " towards " << c.direction.x;
        } else {
            // ASSERT leaves the test on a miss, so the empty optional is not dereferenced below.
            ASSERT_TRUE(hit) << c.origin.x << "," << c.origin.y << " towards " << c.direction.x;
            EXPECT_NEAR(*hit, c.distance, 1e-4f);
        }
    }
}

}  // namespace

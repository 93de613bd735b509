/*
 * Checks a rectangle given by a corner and a size: containment is half-open and overlap needs a
 * shared interior.
 */
#include <gtest/gtest.h>

#include "base/rect.h"

namespace {

using Engine::Rect;
using Engine::Vector2;

TEST(Rect, ContainsIncludesLowerEdgesOnly) {
    Rect r{1, 2, 4, 3};
    EXPECT_EQ(r.Min(), Vector2(1, 2));
    EXPECT_EQ(r.Max(), Vector2(5, 5));
    EXPECT_EQ(r.Center(), Vector2(3, 3.5f));
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{1, 2}, true}, {{4.99f, 4.99f}, true}, {{5, 3}, false}, {{3, 5}, false}, {{0.99f, 3}, false}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    // A negative size spans the other way.
    Rect flipped{5, 5, -4, -3};
    // From (5, 5) a size of (-4, -3) reaches (1, 2), so Min has to take the smaller coordinate on
    // each axis, not the stored corner.
    EXPECT_EQ(flipped.Min(), Vector2(1, 2));
    EXPECT_TRUE(flipped.Contains({2, 3}));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    Rect r{0, 0, 2, 2};
    EXPECT_TRUE(r.Overlaps({1, 1, 2, 2}));
    EXPECT_TRUE(r.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));  // inside
    EXPECT_FALSE(r.Overlaps({2, 0, 2, 2}));             // sharing an edge
    EXPECT_FALSE(r.Overlaps({0, 3, 2, 2}));
    EXPECT_TRUE(r.Overlaps({3, 3, -2, -2}));
}

}  // namespace

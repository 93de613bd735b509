/*
 * Checks the vector helpers in two and three dimensions, mostly at their edges: tiny or zero
 * input, opposite directions and steps past the target.
 */
#include <gtest/gtest.h>

#include "base/vector_math.h"

namespace {

using namespace Engine;
using namespace Engine::VectorMath;

// The cutoff lies between the lengths 9e-6, which gives zero, and 2e-5, which still gives a unit
// vector.
TEST(VectorMath, NormalizeGivesZeroForTinyVectors) {
    EXPECT_EQ(Normalize(Vector3(3, 0, 4)), Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(Normalize(Vector3(9e-6f, 0, 0)), Vector3(0.0f));
    EXPECT_EQ(Normalize(Vector2(0, 2e-5f)), Vector2(0, 1));
    EXPECT_EQ(Normalize(Vector2(0.0f)), Vector2(0.0f));
}

// A gap of 5e-6 squares to 2.5e-11 and passes; 1e-4 squares to 1e-8 and does not.
TEST(VectorMath, ApproximatelyUsesASmallSquaredDistance) {
    EXPECT_TRUE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000005f)));
    EXPECT_FALSE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f)));
    EXPECT_TRUE(Approximately(Vector2(0, 0), Vector2(5e-6f, 0)));
}

// The sign follows the cross product of from and to against the axis: x cross z is -y, so about +y
// the angle is -90. In two dimensions counterclockwise is positive.
TEST(VectorMath, AnglesInDegrees) {
    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 90, -90},   {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 90, 90},
        {{1, 0, 0}, {-1, 1, 0}, {0, 0, 1}, 135, 135}, {{2, 0, 0}, {5, 0, 0}, {0, 1, 0}, 0, 0},
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, 180, 180},  // zero cross product: positive
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
    }
    EXPECT_NEAR(SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-3f);
    EXPECT_NEAR(SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f, 1e-3f);
    EXPECT_NEAR(Angle(Vector2(1, 0), Vector2(1, 1)), 45.0f, 1e-3f);
}

TEST(VectorMath, LerpAndMoveTowardsStopAtTheTarget) {
    EXPECT_EQ(Lerp(Vector3(0), Vector3(10, 0, 0), 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Lerp(Vector2(0), Vector2(0, 10), 0.25f), Vector2(0, 2.5f));
    EXPECT_EQ(MoveTowards(Vector3(0), Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3));
    EXPECT_EQ(MoveTowards(Vector3(0), Vector3(0, 0, 10), 30.0f), Vector3(0, 0, 10));
    // Equal points have no direction to step in, so the result must be the target, not a division
    // by zero.
    EXPECT_EQ(MoveTowards(Vector2(1, 1), Vector2(1, 1), 1.0f), Vector2(1, 1));
    EXPECT_EQ(MoveTowards(Vector2(0), Vector2(4, 0), -1.0f), Vector2(-1, 0));  // a negative step moves away
}

}  // namespace

#include <gtest/gtest.h>

#include "base/rotation.h"
#include "base/transform_math.h"
#include "base/vector_math.h"

namespace {

using namespace Engine;
using Rotation::AngleAxis;
using Rotation::Euler;
using Rotation::EulerAngles;

constexpr Vector3 Right{1, 0, 0};
constexpr Vector3 Up{0, 1, 0};
constexpr Vector3 Forward{0, 0, 1};

void ExpectNear(Vector3 got, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
    EXPECT_NEAR(got.z, expected.z, tolerance);
}

TEST(Rotation, PositiveAnglesTurnClockwiseSeenFromTheAxis) {
    ExpectNear(AngleAxis(90, Up) * Forward, Right);
    ExpectNear(AngleAxis(90, Right) * Up, Forward);
    ExpectNear(AngleAxis(90, Forward) * Right, Up);
    ExpectNear(AngleAxis(90, Up * 5.0f) * Forward, Right);  // the axis need not be of unit length
    ExpectNear(AngleAxis(90, Vector3(0)) * Forward, Forward);
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    Vector3 angles(30, 50, 70);
    Quaternion composed = AngleAxis(50, Up) * AngleAxis(30, Right) * AngleAxis(70, Forward);
    Vector3 probe(0.3f, -0.5f, 0.8f);
    ExpectNear(Euler(angles) * probe, composed * probe);
}

// Axes without a turn are left out of the product, which must not change a single bit of it.
TEST(Rotation, EulerIsExactlyTheProductOfItsThreeTurns) {
    const Vector3 cases[] = {{0, 0, 37.5f}, {0, 0, -190}, {12, 0, 0},   {0, 271, 0},
                             {30, 0, 45},   {0, 80, -3},  {10, 20, 30}, {0, 0, 0}};
    for (const Vector3& angles : cases) {
        const Quaternion full = Rotation::AngleAxis(angles.y, {0, 1, 0}) *
                                Rotation::AngleAxis(angles.x, {1, 0, 0}) *
                                Rotation::AngleAxis(angles.z, {0, 0, 1});
        const Quaternion fast = Euler(angles);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fast[i], full[i]) << angles.x << ' ' << angles.y << ' ' << angles.z;
    }
}

TEST(Rotation, EulerAnglesReadBackWrappedToAFullTurn) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{30, 50, 70}, {30, 50, 70}}, {{-30, -50, -70}, {330, 310, 290}},
        {{0, 0, 400}, {0, 0, 40}},    {{89.9f, 10, 20}, {89.9f, 10, 20}},
        {{90, 40, 0}, {90, 40, 0}},   // gimbal lock gives all of the turn to y
        {{90, 40, 25}, {90, 15, 0}},  // at x = 90, z turns the other way about the same axis as y
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 got = EulerAngles(Euler(c.in));
        ExpectNear(got, c.out, 2e-2f);
        ExpectNear(Euler(got) * Vector3(0.3f, -0.5f, 0.8f), Euler(c.in) * Vector3(0.3f, -0.5f, 0.8f), 1e-3f);
    }
    EXPECT_NEAR(Rotation::ZAngle(AngleAxis(-90, Forward)), 270.0f, 1e-3f);
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUp) {
    Vector3 direction = VectorMath::Normalize(Vector3(1, 1, 0));
    Quaternion look = Rotation::LookRotation(direction, Up);
    ExpectNear(look * Forward, direction);
    EXPECT_GT((look * Up).y, 0.0f);
    EXPECT_NEAR(glm::dot(look * Right, Up), 0.0f, 1e-5f);  // no roll
    // Up parallel to forward: the shortest turn; a zero forward: no turn.
    ExpectNear(Rotation::LookRotation(Up, Up) * Forward, Up);
    ExpectNear(Rotation::LookRotation(-Forward, Up) * Forward, -Forward);
    ExpectNear(Rotation::LookRotation(Vector3(0), Up) * Forward, Forward);
}

TEST(Rotation, SlerpTakesTheShorterArcAndInverseUndoes) {
    Quaternion a = AngleAxis(10, Up);
    Quaternion b = AngleAxis(350, Up);  // the same turn as -10, on the far side of the sphere
    ExpectNear(Rotation::Slerp(a, b, 0.5f) * Forward, Forward);
    ExpectNear(Rotation::Slerp(AngleAxis(0, Up), AngleAxis(90, Up), 0.5f) * Forward,
               AngleAxis(45, Up) * Forward);
    ExpectNear(Rotation::Slerp(a, AngleAxis(90, Up), 7.0f) * Forward, AngleAxis(90, Up) * Forward);
    Quaternion q = Euler({20, 30, 40});
    ExpectNear(Rotation::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
}

TEST(TransformMath, PointsRoundTripBetweenLocalAndWorld) {
    Vector3 position(10, 0, 0);
    Quaternion rotation = AngleAxis(90, Up);
    Vector3 scale(2, 3, 4);
    Vector3 world = TransformMath::TransformPoint(position, rotation, scale, {0, 1, 1});
    ExpectNear(world, {14, 3, 0});  // scaled to (0, 3, 4), turned to (4, 3, 0), moved
    ExpectNear(TransformMath::InverseTransformPoint(position, rotation, scale, world), {0, 1, 1});
    // A collapsed axis reads 0 instead of dividing by zero.
    ExpectNear(TransformMath::InverseTransformPoint({}, Quaternion(1, 0, 0, 0), {1, 0, 1}, {1, 5, 1}),
               {1, 0, 1});
}

}  // namespace

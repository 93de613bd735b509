/*
 * Checks the scalar helpers for interpolation, angles, wrapping, rounding and approximate
 * equality. Most tests are tables of inputs with results worked out by hand, and a label or the
 * inputs are printed when a row fails. The rows favour the edges: factors outside 0..1, empty or
 * descending ranges, negative input and exact halves.
 */
#include <gtest/gtest.h>

#include "base/mathf.h"

namespace {

using namespace Engine::Mathf;

TEST(Mathf, InterpolationClampsWhereItShould) {
    // Descending ranges work because the signs cancel: (12.5 - 20) / (10 - 20) = 0.75. An empty
    // range gives 0 instead of dividing by zero.
    struct Case {
        const char* what;
        float got;
        float expected;
    } cases[] = {
        {"Clamp below", Clamp(-2.0f, -1.0f, 1.0f), -1.0f},
        {"Clamp01 above", Clamp01(1.5f), 1.0f},
        {"Lerp clamps t", Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"Lerp inside", Lerp(2.0f, 4.0f, 0.25f), 2.5f},
        {"LerpUnclamped extrapolates", LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp", InverseLerp(10.0f, 20.0f, 12.5f), 0.25f},
        {"InverseLerp clamps", InverseLerp(10.0f, 20.0f, 30.0f), 1.0f},
        {"InverseLerp descending", InverseLerp(20.0f, 10.0f, 12.5f), 0.75f},
        {"InverseLerp empty range", InverseLerp(5.0f, 5.0f, 5.0f), 0.0f},
        {"SmoothStep midpoint", SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"SmoothStep eased", SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"SmoothStep clamps", SmoothStep(0.0f, 1.0f, -1.0f), 0.0f},
        {"MoveTowards stops at target", MoveTowards(1.0f, 1.5f, 2.0f), 1.5f},
        {"MoveTowards steps", MoveTowards(1.0f, -5.0f, 2.0f), -1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(Clamp(7, 0, 5), 5);
}

TEST(Mathf, AnglesTakeTheShorterWay) {
    // LerpAngle adds the shorter difference to the start without wrapping the result, so 350 to 10
    // passes 360. From -720 to 45 the difference is 45, and t = 2 is clamped to 1, giving -675.
    struct Case {
        float a, b, t, lerp, delta;
    } cases[] = {
        {350.0f, 10.0f, 0.5f, 360.0f, 20.0f},   {10.0f, 350.0f, 0.5f, 0.0f, -20.0f},
        {0.0f, 180.0f, 0.5f, 90.0f, 180.0f},  // a half turn counts as positive
        {0.0f, 190.0f, 1.0f, -170.0f, -170.0f}, {-720.0f, 45.0f, 2.0f, -675.0f, 45.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LerpAngle(c.a, c.b, c.t), c.lerp, 1e-4f) << c.a << " to " << c.b;
        EXPECT_NEAR(DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " to " << c.b;
    }
}

TEST(Mathf, WrappingAndRounding) {
    EXPECT_FLOAT_EQ(Repeat(7.5f, 3.0f), 1.5f);
    // Negative input wraps up into the range, where std::fmod would keep the sign and give -0.5.
    EXPECT_FLOAT_EQ(Repeat(-0.5f, 3.0f), 2.5f);
    // The wave has a period of 6: 4 is 1 past the peak at 3 and so gives 2.
    EXPECT_FLOAT_EQ(PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(PingPong(-1.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(PingPong(6.0f, 3.0f), 0.0f);

    // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2.
    struct Case {
        float value, even;
    } halves[] = {{0.5f, 0.0f},   {1.5f, 2.0f}, {2.5f, 2.0f}, {-2.5f, -2.0f},
                  {-3.5f, -4.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}};
    for (const auto& c : halves) EXPECT_EQ(RoundToEven(c.value), c.even) << c.value;

    // Zero counts as positive.
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.1f), -1.0f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));  // the tolerance grows with the values
    EXPECT_FALSE(Approximately(1e-3f, 2e-3f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
}

}  // namespace

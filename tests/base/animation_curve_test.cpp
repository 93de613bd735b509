/*
 * Checks keyframe evaluation by building small curves and comparing Evaluate with values worked
 * out by hand. The cases go from zero or one key, through the shape of a segment between two keys,
 * to times outside the keys and the order AddKey keeps. Wrap modes are plain fields, so one curve
 * is tested clamped first and wrapped afterwards.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/animation_curve.h"

namespace {

using Engine::AnimationCurve;
using Engine::CurveWrap;

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    AnimationCurve one({{2.0f, 7.0f, 1.0f, 1.0f}});
    EXPECT_EQ(one.Evaluate(-10.0f), 7.0f);
    EXPECT_EQ(one.Evaluate(10.0f), 7.0f);
}

TEST(AnimationCurve, HermiteSegments) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    // Flat tangents at both ends give 3u^2 - 2u^3, so at 0.25 the value is 0.1875 - 0.03125 =
    // 0.15625.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve constant = AnimationCurve::Constant(0, 5, 3);
    // A slope of 4 out of a key at 0 and into a key of 0 at 1: 4u(1-u)^2 at u.
    AnimationCurve bump({{0, 0, 0, 4}, {1, 0, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float time, value;
    } cases[] = {
        {&linear, 0.5f, 2.5f},   {&linear, 2.0f, 10.0f}, {&ease, 0.5f, 0.5f},     {&ease, 0.25f, 0.15625f},
        {&constant, 2.5f, 3.0f}, {&bump, 0.5f, 0.5f},    {&bump, 0.25f, 0.5625f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(AnimationCurve, InfiniteTangentHoldsAStep) {
    float infinity = std::numeric_limits<float>::infinity();
    // An infinite tangent has no finite cubic, so the left value 1 holds until the next key's own
    // time, where 5 takes over at once.
    AnimationCurve step({{0, 1, 0, infinity}, {1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);  // value = 2 * (t - 1)
    EXPECT_EQ(curve.Evaluate(-5), 0.0f);                        // clamped: the end values hold
    EXPECT_EQ(curve.Evaluate(9), 4.0f);
    curve.preWrap = CurveWrap::Loop;
    curve.postWrap = CurveWrap::PingPong;
    // The keys span 1 to 3, a period of 2. Loop moves 0.5 to 2.5, worth 3; PingPong reflects 3.5
    // back to 2.5, and 6 lands on 2, worth 2.
    struct Case {
        float time, value;
    } cases[] = {{0.5f, 3.0f}, {-1.0f, 0.0f}, {3.5f, 3.0f}, {5.0f, 0.0f}, {6.0f, 2.0f}};
    for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve({{2, 20, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1u);
    EXPECT_EQ(curve.AddKey({1, 11, 0, 0}), 2u);  // after a key of the same time
    EXPECT_EQ(curve.AddKey({-1, 5, 0, 0}), 0u);
    EXPECT_EQ(curve.Keys().size(), 5u);
    // Of the two keys at time 1, the one added later decides the value there.
    EXPECT_NEAR(curve.Evaluate(1.0f), 11.0f, 1e-5f);
}

}  // namespace

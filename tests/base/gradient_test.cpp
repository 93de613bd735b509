/*
 * Checks colour gradients, whose colour keys and alpha keys are separate lists evaluated on their
 * own and joined in the result. Blend mixes the two neighbouring keys of each list, while Fixed
 * shows one key at a time. Components are compared with a small tolerance because blending rounds.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "base/gradient.h"

namespace {

using Engine::Color;
using Engine::Gradient;
using Engine::GradientMode;

const Color Red{1, 0, 0, 1};
const Color Blue{0, 0, 1, 1};

void ExpectColor(Color got, Color expected) {
    EXPECT_NEAR(got.r, expected.r, 1e-5f);
    EXPECT_NEAR(got.g, expected.g, 1e-5f);
    EXPECT_NEAR(got.b, expected.b, 1e-5f);
    EXPECT_NEAR(got.a, expected.a, 1e-5f);
}

TEST(Gradient, NewGradientIsOpaqueWhite) {
    ExpectColor(Gradient().Evaluate(0.3f), Color::White);
    // Empty key lists give the same white as no lists.
    ExpectColor(Gradient({}, {}).Evaluate(0.3f), Color::White);
}

TEST(Gradient, BlendMixesNeighbouringKeys) {
    // Keys out of order and beyond 0..1 are sorted and clamped.
    Gradient gradient({{Blue, 1.5f}, {Red, 0.25f}}, {{0.0f, 0.75f}, {1.0f, 0.25f}});
    // Alpha runs from 1 at 0.25 to 0 at 0.75. At 0.625, colour is 0.375 / 0.75 = half way and
    // alpha 0.375 / 0.5 = three quarters, leaving 0.25.
    struct Case {
        float time;
        Color color;
    } cases[] = {
        {0.0f, {1, 0, 0, 1}},                   // before the first keys their values hold
        {0.5f, {2.0f / 3, 0, 1.0f / 3, 0.5f}},  // a third of the way between the colour keys
        {0.625f, {0.5f, 0, 0.5f, 0.25f}},       // half way
        {1.0f, {0, 0, 1, 0}},
        {9.0f, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectColor(gradient.Evaluate(c.time), c.color);
    }
}

TEST(Gradient, FixedShowsEachKeyUpToItsTime) {
    Gradient gradient({{Red, 0.5f}, {Blue, 1.0f}}, {{1.0f, 0.0f}}, GradientMode::Fixed);
    ExpectColor(gradient.Evaluate(0.2f), Red);
    // A key's own time still belongs to it.
    ExpectColor(gradient.Evaluate(0.5f), Red);
    ExpectColor(gradient.Evaluate(0.51f), Blue);
    ExpectColor(gradient.Evaluate(std::nanf("")), Red);
}

}  // namespace

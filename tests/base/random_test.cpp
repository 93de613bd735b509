/*
 * Checks the seeded generator, the ranges and shapes drawn from it, and the bytes taken from the
 * operating system. Setting the state directly lets tests force a chosen raw draw or replay a
 * saved sequence. The loops use fixed seeds, so their outcome is the same on each run.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "base/random.h"

namespace {

using Engine::Random;

TEST(Random, GeneratorMatchesItsReferenceAndPinnedSeeds) {
    // The published xoshiro128** sequence from the state {1, 2, 3, 4}.
    Random reference(0);
    reference.SetState({{1, 2, 3, 4}});
    for (std::uint32_t expected : {11520u, 0u, 5927040u, 70819200u})
        EXPECT_EQ(reference.NextUInt(), expected);
    // Seeding runs splitmix64, whose first outputs from 0 are published too.
    EXPECT_EQ(Random(0).GetState(), (Random::State{{0x7B1DCDAFu, 0xE220A839u, 0xA1B965F4u, 0x6E789E6Au}}));
    // Saved seeds grow trees: these draws must never change.
    Random seeded(12345);
    std::vector<std::uint32_t> draws;
    draws.reserve(4);
    for (int i = 0; i < 4; ++i) draws.push_back(seeded.NextUInt());
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{2314518269u, 2498321016u, 2055377852u, 4042509560u}));
}

TEST(Random, RangeOfWholeNumbersExcludesTheMaximum) {
    Random random(7);
    std::set<int> seen;
    // With five possible values, 2000 draws are ample to meet each of them.
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -5), 5);
    // The width of this range does not fit in an int, so it cannot be computed as a plain signed
    // difference.
    int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatsIncludeBothEnds) {
    Random random(0);
    // The draw depends on the second word alone, as rotl(s1 * 5, 7) * 9, so 0 gives 0. The first
    // word keeps the state from being all zeros.
    random.SetState({{0xFFFFFFFFu, 0x0u, 0u, 0u}});  // next raw draw: 0
    EXPECT_EQ(random.Value(), 0.0f);
    // Each starts at the opposite end, so the draws have to move it.
    float low = 4;
    float high = 2;
    for (int i = 0; i < 10000; ++i) {
        float v = random.Range(2.0f, 4.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 2.0f);
    EXPECT_LE(high, 4.0f);
    // Modulo 2^32, times 5 gives 0x8F8E38E3, rotating by 7 gives 0xC71C71C7, and times 9 gives
    // 0xFFFFFFFF.
    random.SetState({{0u, 0x831C71C7u, 0u, 0u}});  // next raw draw: all ones
    EXPECT_EQ(random.Value(), 1.0f);
}

TEST(Random, PointsLieWhereTheySay) {
    Random random(99);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(glm::length(random.InsideUnitCircle()), 1.0f);
        ASSERT_LE(glm::length(random.InsideUnitSphere()), 1.0f);
        ASSERT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-5f);
        ASSERT_NEAR(glm::length(random.OnUnitCircle()), 1.0f, 1e-5f);
    }
}

TEST(Random, RestoredStateContinuesTheSequence) {
    Random a(42);
    // One draw first, so that the saved state is not simply the seeded one.
    a.NextUInt();
    Random::State saved = a.GetState();
    std::uint32_t next = a.NextUInt();
    Random b(1);
    b.SetState(saved);
    EXPECT_EQ(b.NextUInt(), next);
    b.SetState({});  // all zeros would draw only zeros
    // The all-zero state is replaced by that of seed 0.
    EXPECT_EQ(b.GetState(), Random(0).GetState());
}

TEST(Random, OperatingSystemBytes) {
    auto a = Engine::RandomBytes(32);
    auto b = Engine::RandomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Engine::RandomBytes(0).empty());
}

}  // namespace

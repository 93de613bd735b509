#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/noise.h"

namespace {

using Engine::Noise::Perlin;

TEST(Noise, PinnedValuesNeverChange) {
    // Seeded shapes are built from these values; a change here changes every grown tree.
    struct Case {
        float x, y, value;
    } cases[] = {
        {0.5f, 0.5f, 0.3125f},          {1.25f, 3.75f, 0.739284515f}, {-7.3f, 2.1f, 0.534435987f},
        {100.9f, -40.4f, 0.355657995f}, {3.0f, 4.0f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Perlin(c.x, c.y), c.value) << c.x << ", " << c.y;
}

TEST(Noise, SmoothAndWithinRange) {
    float low = 1;
    float high = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            float x = static_cast<float>(i) * 0.173f - 17.0f;
            float y = static_cast<float>(j) * 0.131f - 13.0f;
            float v = Perlin(x, y);
            low = std::min(low, v);
            high = std::max(high, v);
            ASSERT_LT(std::fabs(Perlin(x + 0.001f, y) - v), 0.01f) << x << ", " << y;
        }
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, 0.2f);  // it uses the range, not a sliver of it
    EXPECT_GT(high, 0.8f);
    EXPECT_EQ(Perlin(std::numeric_limits<float>::infinity(), 0), 0.5f);
    EXPECT_FLOAT_EQ(Perlin(1e9f, -1e9f), 0.5f);
}

}  // namespace

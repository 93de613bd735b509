/*
 * Evaluates one shared curve from four threads and compares the results with values computed
 * beforehand on a single thread.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/animation_curve.h"

namespace {

TEST(AnimationCurveThreads, EvaluatesFromManyThreadsAtOnce) {
    Engine::AnimationCurve curve({{0, 0, 0, 1}, {1, 1, 1, 0}, {2, 0, 0, 0}, {3, 2, 0, 0}});
    curve.postWrap = Engine::CurveWrap::Loop;
    std::vector<float> expected;
    expected.reserve(1000);
    // Times run to 9.99 while the keys end at 3, so the looped part is exercised as well.
    for (int i = 0; i < 1000; ++i) expected.push_back(curve.Evaluate(static_cast<float>(i) * 0.01f));
    std::vector<std::thread> threads;
    threads.reserve(4);
    // One counter per thread: no two threads write the same element, so no lock is needed.
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 1000; ++i)
                if (curve.Evaluate(static_cast<float>(i) * 0.01f) != expected[static_cast<std::size_t>(i)])
                    ++mismatches[static_cast<std::size_t>(t)];
        });
    }
    // The counters may be read only after the joins.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace

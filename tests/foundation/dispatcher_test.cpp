/*
 * Checks that work handed over by another thread runs on the main thread, in order, and that a
 * waiting caller is always released with a truthful result. Invoke() blocks a worker until a frame
 * has run its action, so the main thread has to keep stepping meanwhile; InvokeAsync() returns
 * without waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/application/dispatcher.h"
#include "foundation/foundation_fixture.h"

namespace {

using namespace std::chrono_literals;

class DispatcherTest : public Testing::FoundationTest {
protected:
    // Steps frames until `done` holds; the other thread runs on real time.
    template <class F>
    void StepUntil(F done) {
        // Five seconds of real time bound the wait, so an action that never runs ends in a failed
        // check and not in an endless loop.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }
};

TEST_F(DispatcherTest, ActionsFromOtherThreadsRunOnTheMainThreadInOrder) {
    EXPECT_EQ(Ostrello::Dispatcher::Instance(), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error,
                              "No instance of type Ostrello.Dispatcher exists in the scene, you must add one "
                              "manually."));
    Ostrello::Dispatcher& dispatcher = Create("Dispatcher").AddComponent<Ostrello::Dispatcher>();
    ASSERT_EQ(Ostrello::Dispatcher::Instance(), &dispatcher);

    bool ranAtOnce = false;
    // Called on the main thread, the action runs before Invoke() returns; waiting for a frame here
    // would block the thread that makes the frames.
    EXPECT_TRUE(dispatcher.Invoke([&] { ranAtOnce = true; }));
    EXPECT_TRUE(ranAtOnce);

    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> order;  // written on the main thread only
    std::atomic<int> results{0};
    std::atomic<bool> failedSeen{false};
    std::thread worker([&] {
        // Queued without waiting, yet it must run before the action queued next, hence the 1
        // before the 2.
        dispatcher.InvokeAsync([&] { order.push_back(1); });
        const bool ran = dispatcher.Invoke([&] {
            EXPECT_EQ(std::this_thread::get_id(), main);
            order.push_back(2);
        });
        // Adds 1 only on success, so the total of 2 awaited below is reached only if the first
        // Invoke() returned true.
        results += ran ? 1 : 0;
        // A failing action releases its caller, which learns that it failed.
        failedSeen = !dispatcher.Invoke([] { throw std::runtime_error("no"); });
        results += 1;
    });
    StepUntil([&] { return results.load() == 2; });
    worker.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(failedSeen);
}

TEST_F(DispatcherTest, QuittingReleasesAThreadThatWaits) {
    Ostrello::Dispatcher& dispatcher = Create("Dispatcher").AddComponent<Ostrello::Dispatcher>();
    std::atomic<int> outcome{0};
    std::atomic<bool> queued{false};
    std::thread worker([&] {
        queued = true;
        outcome = dispatcher.Invoke([] {}) ? 1 : 2;
    });
    while (!queued) std::this_thread::sleep_for(1ms);
    // No frame is stepped in this test, so only quitting can release the worker. The flag is set
    // just before Invoke(), so Quit() may come before or after the action is queued, and both must
    // give false, recorded as 2.
    world_->Quit();
    worker.join();
    EXPECT_EQ(outcome.load(), 2);
}

}  // namespace

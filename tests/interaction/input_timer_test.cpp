#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "interaction_fixture.h"

#include "engine/ui/events/event_system.h"
#include "interaction/input/input_controller.h"

namespace {

class InputTimerTest : public Testing::InteractionTest {
protected:
    /// Runs frames for up to `seconds` of real time until the UI is on; whether it came on.
    bool RunUntilUiOn(Engine::EventSystem& system, double seconds) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!system.Enabled() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return system.Enabled();
    }
};

TEST_F(InputTimerTest, TheTimerThreadHandsTheEndOfTheLatestBlockToTheMainThread) {
    Engine::SceneObject& object = Spawn("templates/input/controller");
    auto& controller = *object.GetComponent<Ostrello::InputController>();
    auto& system = *object.GetComponent<Engine::EventSystem>();
    Step();
    controller.Disable(0.01f);
    EXPECT_FALSE(system.Enabled());
    controller.Disable(60);  // supersedes: the first timer's end changes nothing
    EXPECT_FALSE(RunUntilUiOn(system, 0.2));

    clock_.Advance(61);
    controller.Disable(0.02f);
    EXPECT_TRUE(RunUntilUiOn(system, 10));
}

// The run's clock decides: a block ends once the clock has passed it, whatever its timer thread has
// counted of the machine's time, and not before.
TEST_F(InputTimerTest, ABlockEndsOnTheRunsClockWhileItsTimerStillWaits) {
    Engine::SceneObject& object = Spawn("templates/input/controller");
    auto& controller = *object.GetComponent<Ostrello::InputController>();
    auto& system = *object.GetComponent<Engine::EventSystem>();
    Step();
    controller.Disable(0.5f);
    Step(14);
    EXPECT_FALSE(system.Enabled()) << "the clock has not got there";
    Step(2);
    EXPECT_TRUE(system.Enabled()) << "the clock has passed the block's end";
    controller.Disable(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    world_->Step(0);  // the timer's hand-off is drained, but the clock has stood still
    EXPECT_FALSE(system.Enabled());
    Step();
    EXPECT_TRUE(system.Enabled());
}

TEST_F(InputTimerTest, QuittingEndsARunningBlockWithoutWaitingForItsTimer) {
    Engine::SceneObject& object = Spawn("templates/input/controller");
    auto& controller = *object.GetComponent<Ostrello::InputController>();
    auto& system = *object.GetComponent<Engine::EventSystem>();
    Step();
    controller.Disable(3600);
    const auto before = std::chrono::steady_clock::now();
    world_->Quit();
    EXPECT_TRUE(system.Enabled());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

}  // namespace

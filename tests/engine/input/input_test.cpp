/*
 * Feeds raw pointer and key events into the input state and checks what the script-side queries
 * report after the world steps. Events go to input_ first, and a Step() has to follow before
 * Engine::Input shows them. The virtual registry works differently: its own presses and axis
 * writes can be read at once, and a step ends only the "down" edge. The last test looks up key
 * codes by the names registered for them.
 */
#include <gtest/gtest.h>

#include "../world_fixture.h"

#include "engine/input/input_state.h"
#include "engine/input/virtual_input.h"
#include "engine/object/type_registry.h"
#include "engine/registration.h"

namespace {

class InputTest : public Testing::WorldTest {
protected:
    // The base fixture has already built world_ when this runs, so the state can be taken from it.
    // As a run static it belongs to that world.
    InputTest() : input_(world_->RunStatic<Engine::InputState>()) { world_->AddSystem(input_); }
    Engine::InputState& input_;
};

TEST_F(InputTest, AQuickTapIsSeenGoingDownAndThenUp) {
    input_.PointerDown(0, {10, 20});
    // Both events arrive before a single step, yet neither may be lost: the first step reports
    // Began, the second Ended, and the third no touch.
    input_.PointerUp(0, {10, 20});
    Step();
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    ASSERT_EQ(Engine::Input::TouchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Began);
    Step();
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Engine::Input::GetMouseButton(0));
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
    EXPECT_FALSE(Engine::Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchesReportTheirMovementAndTwoFingersAreTwoTouches) {
    input_.PointerDown(1, {100, 100});
    input_.PointerDown(2, {200, 100});
    Step();
    input_.PointerMove(2, {230, 100});
    Step();
    ASSERT_EQ(Engine::Input::TouchCount(), 2);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Stationary);
    EXPECT_EQ(Engine::Input::GetTouch(1).phase, Engine::TouchPhase::Moved);
    EXPECT_EQ(Engine::Input::GetTouch(1).deltaPosition, Engine::Vector2(30, 0));
    input_.CancelPointers();
    Step();
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Canceled);
}

TEST_F(InputTest, KeysDriveNamedAxesAndButtons) {
    input_.KeyDown(Engine::KeyCode::D);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(Engine::Input::GetAxisRaw("Horizontal"), 1);
    // One step of 0.1 s gives 0.3, so five more would pass 1 if the value were not held there.
    EXPECT_NEAR(Engine::Input::GetAxis("Horizontal"), 0.3f, 1e-5);  // eases in over a third of a second
    Step(5, 0.1);
    EXPECT_FLOAT_EQ(Engine::Input::GetAxis("Horizontal"), 1);
    input_.KeyDown(Engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
    EXPECT_TRUE(Engine::Input::GetButtonDown("Cancel"));
    EXPECT_FLOAT_EQ(Engine::Input::GetAxis("Unknown"), 0);
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::None));
}

TEST_F(InputTest, TheVirtualRegistryKeepsValuesAndReadsUnknownNamesAsNothing) {
    Engine::VirtualInputRegistry& registry = Engine::VirtualInput();
    EXPECT_FLOAT_EQ(registry.GetAxis("Zoom"), 0);
    EXPECT_FALSE(registry.GetButton("Touching"));
    registry.SetAxis("Zoom", 0.5f);
    registry.Press("Touching");
    EXPECT_TRUE(registry.GetButtonDown("Touching"));
    Step();
    EXPECT_FLOAT_EQ(registry.GetAxis("Zoom"), 0.5f);  // stays until written
    EXPECT_TRUE(registry.GetButton("Touching"));
    EXPECT_FALSE(registry.GetButtonDown("Touching"));
    registry.Release("Touching");
    EXPECT_TRUE(registry.GetButtonUp("Touching"));

    registry.CreateAxis("Horizontal", true);
    input_.KeyDown(Engine::KeyCode::LeftArrow);
    Step();
    EXPECT_FLOAT_EQ(registry.GetAxisRaw("Horizontal"), -1);  // follows the engine axis while at zero
    // The left arrow is still held, so this shows that a written value wins over the engine axis.
    registry.SetAxisPositive("Horizontal");
    EXPECT_FLOAT_EQ(registry.GetAxisRaw("Horizontal"), 1);
}

}  // namespace

namespace {

TEST(KeyCodes, ContentNamesKeysAsScriptsDo) {
    Engine::RegisterEngineTypes();
    const Engine::EnumInfo* keys = Engine::TypeRegistry::FindEnum(typeid(Engine::KeyCode));
    ASSERT_NE(keys, nullptr);
    std::int64_t number = 0;
    ASSERT_TRUE(keys->NumberOf("Escape", number));
    EXPECT_EQ(static_cast<Engine::KeyCode>(number), Engine::KeyCode::Escape);
    ASSERT_TRUE(keys->NumberOf("F5", number));
    // The function keys must be numbered without gaps: F5 is F1 plus 4.
    EXPECT_EQ(number, static_cast<std::int64_t>(Engine::KeyCode::F1) + 4);
}

}  // namespace

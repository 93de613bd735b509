/*
 * Exercises an agent's memory, which maps text keys to values together with their types, and the
 * filter that compares such values. Reads take a default or a type and leave the memory as it is,
 * while writes replace value and type and raise an event that the fixture counts. Further tests
 * cover references to scene objects, copies and resets, and writes made by method name through the
 * scene object. The filter is tested on its own, without an agent.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "animals/animals_fixture.h"
#include "animals/memory/ai_machine.h"
#include "animals/memory/dynamic_value_filter.h"
#include "engine/scene/transform.h"
#include "foundation/values/value_errors.h"

namespace {

using Ostrello::AIMachine;
using Ostrello::ComparisonMode;
using Ostrello::DynamicValueFilter;
using Ostrello::InvalidConversionError;
using Ostrello::RuntimeType;

// Gives each test a machine on a fresh scene object, with its memory still empty.
class AIMachineTest : public Testing::AnimalsTest {
protected:
    AIMachineTest() : machine_(Create("Agent").AddComponent<AIMachine>()) {
        // Counts announcements, not changes, so a Reset or a write of the same value adds one as
        // well. The handler holds `this` and must not be called once the fixture is gone.
        machine_.onMemorySet.Subscribe(nullptr, [this] { ++writes_; });
    }

    AIMachine& machine_;
    int writes_ = 0;
};

TEST_F(AIMachineTest, AbsentKeysReadTheirDefaultsAndStayAbsent) {
    EXPECT_FALSE(machine_.GetMemory("Hungry", false));
    EXPECT_EQ(machine_.GetMemory("Visits", 4), 4);
    // A lookup that inserted the key it missed, as a map's operator[] does, would show up here.
    EXPECT_TRUE(machine_.Memory().empty());
    EXPECT_TRUE(machine_.GetType("Hungry").IsNone());

    // Read with a type, an absent key gives that type's empty value, text and objects included.
    EXPECT_EQ(std::any_cast<bool>(machine_.GetMemory("a", RuntimeType::Of<bool>())), false);
    EXPECT_EQ(std::any_cast<int>(machine_.GetMemory("a", RuntimeType::Of<int>())), 0);
    EXPECT_EQ(std::any_cast<float>(machine_.GetMemory("a", RuntimeType::Of<float>())), 0.0f);
    EXPECT_EQ(std::any_cast<std::string>(machine_.GetMemory("a", RuntimeType::Of<std::string>())), "");
    // Object types have no zero to offer, so the result is an empty std::any. It has to be tested
    // with has_value, since an any_cast to a value would throw.
    EXPECT_FALSE(machine_.GetMemory("a", RuntimeType::Of<Engine::Transform>()).has_value());
    EXPECT_TRUE(machine_.Memory().empty());
    EXPECT_EQ(writes_, 0);
}

TEST_F(AIMachineTest, WritesRecordTheTypeAndAreAnnouncedEveryTime) {
    machine_.IncrementInt("Up");
    machine_.DecrementInt("Down");
    machine_.IncrementInt("Up");
    EXPECT_EQ(machine_.GetMemory("Up", 0), 2);
    // An absent counter counts from 0, so one decrement gives -1.
    EXPECT_EQ(machine_.GetMemory("Down", 0), -1);
    EXPECT_EQ(machine_.GetType("Down"), RuntimeType::Of<int>());

    machine_.SetBoolTrue("Flag");
    machine_.SetBoolTrue("Flag");  // unchanged, still announced
    // Three counter steps and two flag writes.
    EXPECT_EQ(writes_, 5);
    machine_.SetBoolFalse("Flag");
    // The default is the opposite of the expected value, so the result can come only from the
    // stored flag and not from a missing key.
    EXPECT_FALSE(machine_.GetMemory("Flag", true));

    // A write of another type replaces the value and its type; reading the old type is a misuse.
    machine_.SetMemory("Flag", 3);
    EXPECT_EQ(machine_.GetType("Flag"), RuntimeType::Of<int>());
    EXPECT_THROW(machine_.GetMemory("Flag", false), InvalidConversionError);
    EXPECT_THROW(machine_.GetMemory("Flag", 1.0f), InvalidConversionError);  // an int is not a float
    EXPECT_EQ(machine_.GetMemory("Flag", 0), 3);
}

TEST_F(AIMachineTest, ObjectsAreHeldWeaklyAndAnEmptyOneIsPresent) {
    Engine::SceneObject& tree = Create("Tree");
    machine_.SetMemory("Perch", &tree.GetTransform());
    EXPECT_EQ(machine_.GetMemory<Engine::Transform*>("Perch", nullptr), &tree.GetTransform());
    // A reference may also be read as a base of its recorded type, whereas an unrelated component
    // type or a number throws.
    EXPECT_EQ(machine_.GetMemory<Engine::Component*>("Perch", nullptr), &tree.GetTransform());
    EXPECT_EQ(machine_.GetType("Perch"), RuntimeType::Of<Engine::Transform>());
    EXPECT_THROW(machine_.GetMemory<AIMachine*>("Perch", nullptr), InvalidConversionError);
    EXPECT_THROW(machine_.GetMemory("Perch", 0), InvalidConversionError);

    // An empty reference with no type: present, empty, of no recorded type; it reads as null, not
    // as the default, and a value type cannot read it.
    machine_.SetMemory<Engine::Transform*>("Nothing", nullptr);
    // Asserted, because the reads that follow mean something else if the key is absent: the
    // default would then be the right answer.
    ASSERT_TRUE(machine_.Memory().contains("Nothing"));
    EXPECT_TRUE(machine_.GetType("Nothing").IsNone());
    EXPECT_EQ(machine_.GetMemory<Engine::Transform*>("Nothing", &tree.GetTransform()), nullptr);
    EXPECT_THROW(machine_.GetMemory("Nothing", false), InvalidConversionError);
    // Here the type is passed along with the empty value, so it is recorded, unlike in the
    // typeless write above.
    machine_.SetMemoryValue("Typed", {}, RuntimeType::Of<Engine::Transform>());
    EXPECT_EQ(machine_.GetType("Typed"), RuntimeType::Of<Engine::Transform>());

    // From here on `tree` refers to a destroyed object, so every use of it has to come before. The
    // entry under "Perch" does not keep the transform alive and reads as null.
    world_->DestroyImmediate(tree);
    EXPECT_EQ(machine_.GetMemory<Engine::Transform*>("Perch", nullptr), nullptr);
}

TEST_F(AIMachineTest, ResetForgetsEverythingAndCopiesStayAsTheyWere) {
    machine_.Reset();
    EXPECT_EQ(writes_, 1);  // announced also when already empty

    machine_.SetMemory("Count", 1);
    // A copy by value: neither the new number under "Count" nor the key added later may reach it.
    const AIMachine::MemoryMap copy = machine_.CopyMemory();
    machine_.SetMemory("Count", 2);
    machine_.SetMemory("Other", true);
    EXPECT_EQ(std::any_cast<int>(copy.at("Count")), 1);
    EXPECT_FALSE(copy.contains("Other"));

    machine_.Reset();
    EXPECT_TRUE(machine_.Memory().empty());
    EXPECT_TRUE(machine_.GetType("Count").IsNone());
}

TEST_F(AIMachineTest, ScenesAndAnimationEventsWriteByName) {
    Engine::SceneObject& agent = machine_.GetSceneObject();
    // SendMessage takes its argument as a type and an address, so the key names must be variables
    // and must really be of the type passed with them.
    const std::string interacting = "Interacting", visits = "Visits";
    agent.SendMessage("SetBoolTrue", Engine::ValueTypeOf<std::string>(), &interacting);
    agent.SendMessage("IncrementInt", Engine::ValueTypeOf<std::string>(), &visits);
    agent.SendMessage("IncrementInt", Engine::ValueTypeOf<std::string>(), &visits);
    agent.SendMessage("DecrementInt", Engine::ValueTypeOf<std::string>(), &visits);
    EXPECT_TRUE(machine_.GetMemory(interacting, false));
    // Two increments and one decrement leave 1.
    EXPECT_EQ(machine_.GetMemory(visits, 0), 1);
    agent.SendMessage("SetBoolFalse", Engine::ValueTypeOf<std::string>(), &interacting);
    EXPECT_FALSE(machine_.GetMemory(interacting, true));
}

// GreaterThan passes when the checked value is the greater: 7 passes against a configured 5, and 3
// does not. The tree's Filter node reads the other way round, where a configured 5 passes for a
// remembered 3, so the two must not be mixed up when a condition is moved from one to the other.
TEST(DynamicValueFilter, TheCheckIsTheSecondOperand) {
    struct Case {
        ComparisonMode mode;
        std::any configured;
        std::any check;
        bool passes;
    };
    const Case cases[] = {
        {ComparisonMode::GreaterThan, 5, 7, true},
        {ComparisonMode::GreaterThan, 5, 3, false},
        {ComparisonMode::LessThan, 5, 3, true},
        {ComparisonMode::Equal, 5, 5, true},
        {ComparisonMode::NotEqual, 5, 5, false},
        {ComparisonMode::NotEqual, 5, 7, true},
        {ComparisonMode::Equal, std::string("Oak"), std::string("Oak"), true},
        {ComparisonMode::NotEqual, std::string("Oak"), std::string("Elm"), true},
        {ComparisonMode::Equal, 5, std::any(), false},  // an empty check passes only an empty value
    };
    for (const Case& c : cases) {
        // A new filter for each case, so that no value or mode carries over from the one before.
        DynamicValueFilter filter;
        filter.compareMode = c.mode;
        filter.value.SetValue(c.configured);
        EXPECT_EQ(filter.CheckFilter(c.check), c.passes) << static_cast<int>(c.mode);
    }
    DynamicValueFilter numbers;
    numbers.value.SetValue(5);
    // The literal 5.0 is a double, a type the filter rejects with an exception instead of
    // converting it to the configured int.
    EXPECT_THROW(numbers.CheckFilter(5.0), Ostrello::UnsupportedTypeError);  // no double values
}

}  // namespace

/*
 * Runs the easing functions through a table that pairs each name with its function pointer, then
 * works with the scene tools through real content. Two sample components give YAML something to
 * bind to: their described fields and methods are looked up by name when content is bound, and
 * invoking the event then calls the bound target. Other cases call the tools directly on small
 * hierarchies, or step the world to let a component act.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display_fixture.h"

#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "foundation/keys/key.h"
#include "foundation/tools/common_names.h"
#include "foundation/tools/ease.h"
#include "foundation/tools/inspector_events.h"
#include "foundation/tools/refresh.h"
#include "foundation/tools/scene_object_tools.h"
#include "foundation/tools/text_color_driver.h"

namespace Samples {

/// Passes a float event on to whatever content binds to it.
class Dial : public Engine::Component {
public:
    // Describing onTurn lets a template list bindings for it, and describing Note lets a binding
    // name it as its call.
    static void Describe(Engine::TypeBuilder<Dial>& type) {
        type.Field("onTurn", &Dial::onTurn).Method("Note", &Dial::Note);
    }
    void Note(float value) { noted.push_back(value); }
    Ostrello::FloatEvent onTurn;
    std::vector<float> noted;
};

/// One event of each typed kind, for content to place and bind.
class Switchboard : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Switchboard>& type) {
        type.Field("onBool", &Switchboard::onBool)
            .Field("onFloat", &Switchboard::onFloat)
            .Field("onInt", &Switchboard::onInt)
            .Field("onString", &Switchboard::onString)
            .Field("onSystemObject", &Switchboard::onSystemObject)
            .Field("onObject", &Switchboard::onObject)
            .Field("onSceneObject", &Switchboard::onSceneObject)
            .Field("onTransform", &Switchboard::onTransform)
            .Field("onVector2", &Switchboard::onVector2)
            .Field("onVector3", &Switchboard::onVector3)
            .Field("onQuaternion", &Switchboard::onQuaternion)
            .Field("onComponent", &Switchboard::onComponent)
            .Field("onCollider", &Switchboard::onCollider)
            .Field("onCollider2D", &Switchboard::onCollider2D)
            .Field("onRaycastHit", &Switchboard::onRaycastHit)
            .Field("onKey", &Switchboard::onKey)
            .Field("onComponentFloat", &Switchboard::onComponentFloat);
    }
    /// Raises every event once, each with its arguments' defaults.
    void RaiseAll() const {
        // Keep this list in step with the fields: ContentBindsEveryKindOfTypedEvent counts on
        // seventeen raises, an odd number.
        Raise(onBool);
        Raise(onFloat);
        Raise(onInt);
        Raise(onString);
        Raise(onSystemObject);
        Raise(onObject);
        Raise(onSceneObject);
        Raise(onTransform);
        Raise(onVector2);
        Raise(onVector3);
        Raise(onQuaternion);
        Raise(onComponent);
        Raise(onCollider);
        Raise(onCollider2D);
        Raise(onRaycastHit);
        Raise(onKey);
        Raise(onComponentFloat);
    }
    Ostrello::BoolEvent onBool;
    Ostrello::FloatEvent onFloat;
    Ostrello::IntEvent onInt;
    Ostrello::StringEvent onString;
    Ostrello::SystemObjectEvent onSystemObject;
    Ostrello::ObjectEvent onObject;
    Ostrello::SceneObjectEvent onSceneObject;
    Ostrello::TransformEvent onTransform;
    Ostrello::Vector2Event onVector2;
    Ostrello::Vector3Event onVector3;
    Ostrello::QuaternionEvent onQuaternion;
    Ostrello::ComponentEvent onComponent;
    Ostrello::ColliderEvent onCollider;
    Ostrello::ColliderEvent2D onCollider2D;
    Ostrello::RaycastHitEvent onRaycastHit;
    Ostrello::KeyEvent onKey;
    Ostrello::ComponentFloatEvent onComponentFloat;

private:
    // Deduces the argument types from the event and value-initialises one of each: Args{} gives
    // false for a bool, 0 for a number and null for a pointer.
    template <class... Args>
    static void Raise(const Engine::Event<Args...>& event) {
        event.Invoke(Args{}...);
    }
};

}  // namespace Samples

namespace {

using Ostrello::Ease;
using Ostrello::EaseType;

struct Curve {
    const char* name;
    // Time, start, change, duration: Linear(5, 10, 20, 10) is 10 + 20 * 5 / 10 = 20.
    float (*ease)(float, float, float, float);
};

// Makes the text and the pointer from one token, so a name in a failure message cannot differ from
// the function that ran.
#define CURVE(name) \
    Curve { #name, &Ease::name }
// Pastes the four endings onto a family name: FAMILY(Quad) yields QuadEaseOut, QuadEaseIn,
// QuadEaseInOut and QuadEaseOutIn.
#define FAMILY(name) CURVE(name##EaseOut), CURVE(name##EaseIn), CURVE(name##EaseInOut), CURVE(name##EaseOutIn)
// Linear sits at 0, followed by ten families of four, 41 curves in all. That puts BounceEaseOutIn
// at 9 * 4 = 36 and BackEaseOutIn at 40, the same numbers the first test expects of EaseType.
const std::vector<Curve> AllCurves = {CURVE(Linear),   FAMILY(Quad),   FAMILY(Expo), FAMILY(Cubic),
                                      FAMILY(Quart),   FAMILY(Quint),  FAMILY(Circ), FAMILY(Sine),
                                      FAMILY(Elastic), FAMILY(Bounce), FAMILY(Back)};
#undef FAMILY
#undef CURVE

TEST(Ease, EveryCurveRunsFromStartToEnd) {
    ASSERT_EQ(AllCurves.size(), 41u);
    // Start 3 and change 4 make the end 7; with a start other than 0, a curve that forgets to add
    // it fails.
    const float b = 3, c = 4, d = 2;
    for (const Curve& curve : AllCurves) {
        const std::string name = curve.name;
        EXPECT_NEAR(curve.ease(d, b, c, d), b + c, 1e-5f) << name;
        // Two elastic curves get their own checks: ElasticEaseIn begins at 3 - 4 / 2048, about
        // 2.998, and ElasticEaseInOut may be off by 4 / 10000 = 0.0004.
        const float start = curve.ease(0, b, c, d);
        if (name == "ElasticEaseIn")
            EXPECT_NEAR(start, b - c / 2048, 1e-6f);
        else if (name == "ElasticEaseInOut")
            EXPECT_NEAR(start, b, c / 10000);
        else
            EXPECT_NEAR(start, b, 1e-5f) << name;
    }
    EXPECT_EQ(static_cast<int>(EaseType::BounceEaseOutIn), 36);
    EXPECT_EQ(static_cast<int>(EaseType::BackEaseOutIn), 40);
}

TEST(Ease, KnownValuesOfTheCurves) {
    EXPECT_FLOAT_EQ(Ease::Linear(5, 10, 20, 10), 20);
    // Half way through the time: 0.5 squared is 0.25, and the Out form mirrors it to 1 - 0.25 =
    // 0.75.
    EXPECT_FLOAT_EQ(Ease::QuadEaseIn(5, 0, 1, 10), 0.25f);
    EXPECT_FLOAT_EQ(Ease::QuadEaseOut(5, 0, 1, 10), 0.75f);
    // An OutIn curve joins its two halves in the middle, at 2 + 1 / 2 = 2.5, here for Quad and
    // Bounce alike.
    EXPECT_FLOAT_EQ(Ease::QuadEaseOutIn(5, 2, 1, 10), 2.5f);
    EXPECT_FLOAT_EQ(Ease::BounceEaseOutIn(5, 2, 1, 10), 2.5f);
    EXPECT_FLOAT_EQ(Ease::BounceEaseOut(1, 0, 1, 1), 1);
    EXPECT_EQ(Ease::ElasticEaseOut(2, 3, 4, 2), 7);  // exactly
    EXPECT_EQ(Ease::ExpoEaseIn(0, 3, 4, 2), 3);
    EXPECT_FLOAT_EQ(Ease::SineEaseIn(1, 0, 1, 1), 1);
    EXPECT_FLOAT_EQ(Ease::CubicEaseInOut(1, 0, 1, 2), 0.5f);
    // The reversed Sine InOut: steep at its start, flat at its middle.
    EXPECT_GT(Ease::SineEaseInOut(0.1f, 0, 1, 2), Ease::QuadEaseInOut(0.1f, 0, 1, 2));

    // Back Out overshoots before it settles, as u = t / d - 1 gives it: 1 + u²(1.70158 + 2.70158u).
    float highest = 0;
    // Steps of 0.05 in t; the largest sample is at t = 0.6, where u = -0.4 gives 1 + 0.16 *
    // 0.620948, about 1.099.
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20;
        const float u = t - 1;
        EXPECT_NEAR(Ease::BackEaseOut(t, 0, 1, 1), 1 + (u * u * (1.70158f + (2.70158f * u))), 1e-6f);
        highest = std::max(highest, Ease::BackEaseOut(t, 0, 1, 1));
    }
    EXPECT_GT(highest, 1.05f);
}

class ToolsTest : public Testing::ContentTest {
protected:
    ToolsTest() {
        Engine::TypeRegistry::Add<Samples::Dial, Engine::Component>("Dial");
        Engine::TypeRegistry::Add<Samples::Switchboard, Engine::Component>("Switchboard");
    }
};

TEST_F(ToolsTest, ContentBindsTheSceneObjectToolsAndTypedEvents) {
    // The relative path ./Lamp is resolved from the placed board, and onTurn is bound without an
    // argument so that Note receives the event's own value.
    Load({{"assets/tools.yaml", "SceneObjectTools: {}"}, {"templates/board.yaml", R"(name: Board
components:
  - Button: {onClick: [{target: assets/tools, call: ToggleActive, argument: ./Lamp}]}
  - Dial: {onTurn: [{target: ., call: Note}]}
children:
  - name: Lamp
    active: false
)"}});
    Engine::SceneObject& board = Place("templates/board");
    Engine::SceneObject& lamp = *board.Find("Lamp");
    board.GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(lamp.ActiveSelf());
    board.GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(lamp.ActiveSelf());

    auto* dial = board.GetComponent<Samples::Dial>();
    dial->onTurn.Invoke(0.5f);
    EXPECT_EQ(dial->noted, std::vector<float>{0.5f});
}

TEST_F(ToolsTest, ContentBindsEveryKindOfTypedEvent) {
    const std::vector<std::string> events = {
        "onBool",        "onFloat",      "onInt",        "onString",  "onSystemObject",  "onObject",
        "onSceneObject", "onTransform",  "onVector2",    "onVector3", "onQuaternion",    "onComponent",
        "onCollider",    "onCollider2D", "onRaycastHit", "onKey",     "onComponentFloat"};
    std::string board = "name: Board\ncomponents:\n  - Switchboard:\n";
    // The argument is fixed in the content, so ToggleActive can be bound to events of such
    // different signatures and takes nothing from what they carry.
    for (const std::string& event : events)
        board += "      " + event + ": [{target: assets/tools, call: ToggleActive, argument: ./Lamp}]\n";
    board += "children:\n  - name: Lamp\n";
    Load({{"assets/tools.yaml", "SceneObjectTools: {}"}, {"templates/board.yaml", board}});
    Engine::SceneObject& placed = Place("templates/board");
    placed.GetComponent<Samples::Switchboard>()->RaiseAll();
    // Seventeen toggles of a lamp that started on.
    EXPECT_FALSE(placed.Find("Lamp")->ActiveSelf());
    EXPECT_FALSE(log_.Contains(Engine::Log::Level::Error, ""));
}

TEST_F(ToolsTest, TheToolsActOnTheirTargetOrItsRoot) {
    Ostrello::SceneObjectTools tools;
    Engine::SceneObject& root = Create("Root");
    Engine::SceneObject& child = root.CreateChild("Child");
    Engine::SceneObject& leaf = child.CreateChild("Leaf");

    // Its own flag decides, whatever its parent's.
    root.SetActive(false);
    tools.ToggleActive(&child);
    EXPECT_FALSE(child.ActiveSelf());
    // Active again, so that DisableRoot, called from two levels down, has something to switch off.
    root.SetActive(true);

    tools.DisableRoot(leaf.GetComponent<Engine::Transform>());
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_THROW(tools.DisableRoot(nullptr), Engine::NullReference);
    // Unlike DisableRoot, these two accept null and return without throwing.
    tools.DestroyComponent(nullptr);
    tools.DestroyRootSceneObject(nullptr);

    // Moves the root into the world's kept scene; the tree stays intact, so the leaf still leads
    // to the root below.
    tools.SetAsPersistent(&root);
    EXPECT_EQ(root.GetScene(), &world_->KeptScene());
    tools.DestroyRootSceneObject(&leaf.GetTransform());
    // The destruction is marked rather than immediate, which is why root can still be read.
    EXPECT_TRUE(root.IsMarkedForDestruction());
}

TEST_F(ToolsTest, RefreshSwitchesOnChildrenButNotGrandchildren) {
    Engine::SceneObject& parent = Create("List");
    parent.SetActive(false);
    Engine::SceneObject& child = parent.CreateChild("Item");
    Engine::SceneObject& grandchild = child.CreateChild("Detail");
    child.SetActive(false);
    grandchild.SetActive(false);
    // Added while the list is inactive; the activation below is then the first enabling, with both
    // descendants already off.
    parent.AddComponent<Ostrello::Refresh>();
    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(grandchild.ActiveSelf());
}

TEST_F(ToolsTest, TheTextFollowsTheDriversColour) {
    Engine::SceneObject& label = Create("Label");
    label.AddComponent<Engine::TextMesh>().color = Engine::Color{1, 0, 0, 1};
    auto& driver = label.AddComponent<TextColorDriver>();
    // The driver takes over the text's colour when it is added, here red, instead of starting from
    // a colour of its own.
    EXPECT_EQ(driver.color, (Engine::Color{1, 0, 0, 1}));
    driver.color = Engine::Color{0, 0, 1, 0.5f};
    // The new colour reaches the text on the next step, not on assignment.
    Step();
    EXPECT_EQ(label.GetComponent<Engine::TextMesh>()->color, (Engine::Color{0, 0, 1, 0.5f}));

    Create("Bare").AddComponent<TextColorDriver>();  // no text: a logged failure, no more
    Step();
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();
}

TEST(CommonNames, TheFireKeysAreTheThreeFireButtons) {
    EXPECT_EQ(Ostrello::CommonInput::fireKeys(), (std::vector<std::string>{"Fire1", "Fire2", "Fire3"}));
    EXPECT_EQ(Ostrello::CommonTags::MAIN_CAMERA, "MainCamera");
}

}  // namespace

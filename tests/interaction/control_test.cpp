/*
 * Drives dragging through simulated pointer input and checks the control components that sit
 * beside it. A drag test presses, moves and releases the pointer on the shared input state,
 * stepping the world between actions so that each is processed before the next. The remaining
 * tests call components directly: selection callbacks, property access by reflection, pivot
 * correction, ground contact, and what controllers look up when activated. Small local components
 * stand in for contacts and controllers.
 */
#include <algorithm>
#include <any>

#include <gtest/gtest.h>

#include "interaction_fixture.h"

#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/window/screen.h"
#include "foundation/extensions/reflection_extensions.h"
#include "interaction/control/controllers.h"
#include "interaction/control/dragable.h"
#include "interaction/control/grounded_control.h"
#include "interaction/input/gated_input.h"
#include "services/timing/scene_object_time.h"

namespace {

using Ostrello::Control::Dragable;

/// A contact answer fixed by the test.
class FixedContact : public Engine::Component, public Ostrello::IContactControl {
public:
    bool Contacting() const override { return touching; }
    // A recognisable value, so a test can tell that a control passed on this answer and not a
    // default.
    Engine::Vector3 ContactPoint() const override { return {1, 2, 3}; }
    Engine::Collider* Contact() const override { return nullptr; }
    bool touching = false;
};

/// The smallest controllers: the bases do all the work at creation.
class PlainBodyControl : public Ostrello::Control::RigidbodyControl {};
class PlainTransformControl : public Ostrello::Control::TransformControl {
public:
    // Counts the update calls made by the base class.
    int updates = 0;

protected:
    void ElectedUpdate() override { ++updates; }
};

class Dragging : public Testing::InteractionTest {
protected:
    Dragging() : input_(world_->RunStatic<Engine::InputState>()) {
        // These component types are local to the test, so they are registered with their bases
        // before a test uses them.
        Engine::TypeRegistry::Add<FixedContact, Engine::Component>("FixedContact");
        Engine::TypeRegistry::Add<PlainBodyControl, Ostrello::Control::RigidbodyControl>("PlainBodyControl");
        Engine::TypeRegistry::Add<PlainTransformControl, Ostrello::Control::TransformControl>(
            "PlainTransformControl");
        // As a system of the world, the input state advances with each step.
        world_->AddSystem(input_);
        // 100 pixels a unit: the camera sees ten units of height on 1000 pixels.
        Engine::Screen::State().size = {500, 1000};
        input_.SetScreenSize({500, 1000});
    }
    /// Screen pixels of a world point in the plane z = 0.
    static Engine::Vector2 Pixels(float x, float y) { return {250 + x * 100, 500 + y * 100}; }

    // Belongs to the world, not to the fixture; being a reference, it has to be bound in the
    // initialiser list.
    Engine::InputState& input_;
};

TEST_F(Dragging, APointerDragsABodyThatSnapsToTheGridAndIsRestoredOnRelease) {
    Engine::SceneObject& stage = Spawn("templates/control/drag-scene");
    Engine::SceneObject& box = *stage.Find("Box");
    auto& body = *box.GetComponent<Engine::Rigidbody>();
    auto& collider = *box.GetComponent<Engine::BoxCollider>();
    // A child collider that is disabled from the start, to show that release restores earlier
    // states and does not simply enable everything.
    auto& off = *stage.Find("Box/Off")->GetComponent<Engine::SphereCollider>();
    Step();
    // Pixels(0, 0) is (250, 500), the middle of the screen and the world origin, where the box
    // lies.
    input_.PointerDown(0, Pixels(0, 0));
    Step();
    struct Row {
        Engine::Vector2 pointer;
        float snapSize;
        Engine::Vector3 placed;
    };
    // Each coordinate goes to the nearest multiple of the snap size. With size 1, 2.3 becomes 2
    // and 3.6 becomes 4; with 0.5, 0.8 and 1.2 both become 1. Size 0 turns snapping off, so 0.3
    // stays.
    for (const Row& row : {Row{{2.3f, 0}, 1, {2, 0, 0}}, Row{{3.6f, -0.4f}, 1, {4, 0, 0}},
                           Row{{0.8f, 1.2f}, 0.5f, {1, 1, 0}}, Row{{0.3f, 0.3f}, 0, {0.3f, 0.3f, 0}}}) {
        box.GetComponent<Dragable>()->snapSize = row.snapSize;
        input_.PointerMove(0, Pixels(row.pointer.x, row.pointer.y));
        Step();
        const Engine::Vector3 at = box.GetTransform().Position();
        EXPECT_NEAR(at.x, row.placed.x, 1e-3) << row.pointer.x;
        EXPECT_NEAR(at.y, row.placed.y, 1e-3) << row.pointer.y;
        EXPECT_NEAR(at.z, 0, 1e-3) << "depth stays as the drag began";
        // During the drag the body is kinematic and its collider is off; both are put back on
        // release.
        EXPECT_TRUE(body.IsKinematic());
        EXPECT_FALSE(collider.Enabled());
    }
    input_.PointerUp(0, Pixels(0.3f, 0.3f));
    Step();
    EXPECT_FALSE(box.GetComponent<Dragable>()->Selected());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(collider.Enabled());
    EXPECT_FALSE(off.Enabled()) << "a collider off at initialisation stays off";
}

TEST_F(Dragging, AlongOneAxisOnlyTheCameraRightCoordinateFollows) {
    Engine::SceneObject& stage = Spawn("templates/control/drag-scene");
    Engine::SceneObject& box = *stage.Find("Box");
    box.GetComponent<Dragable>()->moveType = Ostrello::Control::DragAxisType::X;
    box.GetComponent<Dragable>()->maintainPointerOffset = true;
    Step();
    input_.PointerDown(0, Pixels(0, 0));
    Step();
    input_.PointerMove(0, Pixels(0, 0.2f));  // the drag begins here: the offset is (0, -0.2)
    Step();
    // With the offset the pointer asks for (1, 2.8). The X setting drops the second part, which
    // leaves (1, 0, 0).
    input_.PointerMove(0, Pixels(1, 3));
    Step(2);
    EXPECT_EQ(box.GetTransform().Position(), Engine::Vector3(1, 0, 0));
}

TEST_F(Dragging, AClosedGateKeepsTheDragGoingAfterTheButtonIsReleased) {
    Spawn("templates/input/controller-alone");
    Engine::SceneObject& stage = Spawn("templates/control/drag-scene");
    // The controller template brings its own event system, so the scene's is removed. It goes
    // immediately, before the first step can run with both.
    world_->DestroyImmediate(*stage.Find("Events")->GetComponent<Engine::EventSystem>());
    auto& drag = *stage.Find("Box")->GetComponent<Dragable>();
    Engine::SceneObject& blocks = Spawn("templates/input/blocks");
    input_.PointerDown(0, Pixels(0, 0));
    Step();
    // Selects the box without the pointer movement that would otherwise begin a drag.
    drag.ForceSelect();
    EXPECT_TRUE(drag.Selected());
    // Activating this object closes the gate. The button is then released while input is blocked,
    // so the drag does not notice.
    blocks.Find("Inner")->SetActive(true);
    input_.PointerUp(0, Pixels(0, 0));
    Step(2);
    EXPECT_TRUE(drag.Selected());
    // The release happened earlier, yet the drag ends one frame after the gate opens: it is held
    // back, not lost.
    blocks.Find("Inner")->SetActive(false);
    Step();
    EXPECT_FALSE(drag.Selected());
}

// An interface element keeps the pointer's offset from where it was taken, measured from the same
// raw pointer point that moves it, so it does not jump away as the drag begins.
TEST_F(Dragging, AnInterfaceElementFollowsThePointerWithoutJumping) {
    Engine::SceneObject& stage = Spawn("templates/control/drag-ui");
    Engine::Transform& card = stage.Find("Canvas/Card")->GetTransform();
    Step();
    const Engine::Vector3 start = card.Position();
    // The grip is away from the screen centre, at (290, 470), so the offset matters.
    const Engine::Vector2 grip(250 + 40, 500 - 30);
    input_.PointerDown(0, grip);
    Step();
    // Four moves of 20 pixels take the pointer 80 in total. The first one starts the drag, so the
    // card follows for the remaining 60.
    for (int i = 1; i <= 4; ++i) {
        input_.PointerMove(0, grip + Engine::Vector2(20.0f * float(i), 0));
        Step();
    }
    ASSERT_TRUE(card.GetComponent<Dragable>()->Selected());
    // The drag begins with the first move; from there the card travels as far as the pointer.
    EXPECT_NEAR(card.Position().x - start.x, 60, 1);
    EXPECT_NEAR(card.Position().y - start.y, 0, 1);
    // Released where the last move ended, so the release adds no travel.
    input_.PointerUp(0, grip + Engine::Vector2(80, 0));
    Step();
    EXPECT_FALSE(card.GetComponent<Dragable>()->Selected());
}

TEST_F(Dragging, ToggleSelectedRunsTheSelectAndThenTheReleaseCallbacks) {
    Engine::SceneObject& box = *Spawn("templates/control/drag-scene").Find("Box");
    auto& drag = *box.GetComponent<Dragable>();
    std::string calls;
    drag.onSelectActions.Subscribe(nullptr, [&] { calls += "select "; });
    drag.onReleaseActions.Subscribe(nullptr, [&] { calls += "release"; });
    // No step runs between the calls and the check, so the callbacks must run inside
    // ToggleSelected itself.
    drag.ToggleSelected();
    drag.ToggleSelected();
    EXPECT_EQ(calls, "select release");
}

TEST_F(Dragging, SelectedIsAPropertyThatBindingsReadAndWrite) {
    auto& drag = *Spawn("templates/control/drag-scene").Find("Box")->GetComponent<Dragable>();
    // Kept in a named variable because the iterator found below points into it.
    const auto members = Ostrello::ExtensionMethods::GetAllMembers(Engine::TypeRegistry::Of<Dragable>());
    auto selected =
        std::ranges::find_if(members, [](const auto& member) { return member.Name() == "Selected"; });
    // A fatal check, since the iterator is dereferenced next.
    ASSERT_NE(selected, members.end());
    Ostrello::ExtensionMethods::SetValue(*selected, drag, std::any(true));
    EXPECT_TRUE(drag.Selected());
    // any_cast needs the exact type, so the getter has to return a plain bool and not something
    // convertible to it.
    EXPECT_TRUE(std::any_cast<bool>(Ostrello::ExtensionMethods::GetValue(*selected, drag)));
}

TEST_F(Dragging, CorrectingThePositionPutsThePivotOnAChildThatStaysWhereItWas) {
    Engine::SceneObject& box = *Spawn("templates/control/drag-scene").Find("Box");
    Engine::SceneObject& child = box.CreateChild("Grip");
    child.GetTransform().SetPosition({2, 1, 0});
    // Moving the box from the origin to (2, 1, 0) would carry its child along to (4, 2, 0), so the
    // child has to be put back for both to end at the same point.
    box.GetComponent<Dragable>()->CorrectPosition(&child.GetTransform());
    EXPECT_EQ(box.GetTransform().Position(), Engine::Vector3(2, 1, 0));
    EXPECT_EQ(child.GetTransform().Position(), Engine::Vector3(2, 1, 0));
}

TEST_F(Dragging, GroundedControlAnswersForItsCheckPoints) {
    Engine::SceneObject& holder = Create("Grounded");
    auto& left = holder.CreateChild("Left").AddComponent<FixedContact>();
    auto& right = holder.CreateChild("Right").AddComponent<FixedContact>();
    holder.SetActive(false);
    auto& grounded = holder.AddComponent<Ostrello::Control::GroundedControl>();
    grounded.contactObjects = {holder.Find("Left"), holder.Find("Right")};
    auto& empty = Create("Empty").AddComponent<Ostrello::Control::GroundedControl>();
    holder.SetActive(true);
    // Without check points, "any touching" is false and "all touching" is true, as for any empty
    // set. A caller that needs real ground should therefore not rely on ContactedAll alone.
    EXPECT_FALSE(empty.Contacting());
    EXPECT_TRUE(empty.ContactedAll());
    EXPECT_EQ(empty.Contact(), nullptr);
    // One of two points is enough for Contacting but not for ContactedAll.
    right.touching = true;
    EXPECT_TRUE(grounded.Contacting());
    EXPECT_FALSE(grounded.ContactedAll());
    left.touching = true;
    EXPECT_TRUE(grounded.ContactedAll());
    EXPECT_EQ(grounded.ContactPoint(), Engine::Vector3(1, 2, 3));
}

TEST_F(Dragging, AControllerFindsItsInputBodyAndContactsAtCreation) {
    Engine::SceneObject& object = Create("Controlled");
    object.SetActive(false);
    object.AddComponent<Engine::Rigidbody>();
    // The contact sits on a child, so the controller has to search below its own object.
    object.CreateChild("Foot").AddComponent<FixedContact>();
    auto& control = object.AddComponent<PlainBodyControl>();
    control.inputObject = &Asset<Ostrello::StandardInput>("assets/input/standard");
    control.timeObject = &object;  // no time keeper there: the conversion error
    object.SetActive(true);
    // The failed time keeper lookup is logged and leaves null, but does not stop the others:
    // input, body and contact are still found.
    EXPECT_NE(control.Input.Get(), nullptr);
    EXPECT_EQ(control.TimeKeeper.Get(), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Cannot convertControlled to Ostrello.ITimeKeeper"));
    EXPECT_EQ(control.Rigidbody.Get(), object.GetComponent<Engine::Rigidbody>());
    EXPECT_EQ(control.groundedControls.size(), 1u);

    // A transform controller resolves the same two, and works in its phase, every frame by default.
    Engine::SceneObject& moved = Create("Moved");
    moved.SetActive(false);
    // This time the object does carry a time keeper, so the same kind of reference resolves to it.
    auto& clock = moved.AddComponent<Ostrello::SceneObjectTime>();
    auto& mover = moved.AddComponent<PlainTransformControl>();
    mover.inputObject = &Asset<Ostrello::StandardInput>("assets/input/standard");
    mover.timeObject = &moved;
    moved.SetActive(true);
    EXPECT_NE(mover.Input.Get(), nullptr);
    EXPECT_EQ(mover.TimeKeeper.Get(), &clock);
    EXPECT_TRUE(mover.InputEnabled());
    // Two frames give exactly two updates, so the controller neither skips a frame nor runs twice
    // in one.
    Step(2);
    EXPECT_EQ(mover.updates, 2);
}

}  // namespace

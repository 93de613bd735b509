/*
 * Plays pointer presses, taps and drags into a stepped world and checks which handlers run and in
 * what order. The tests build elements or sprites, feed input in canvas units or raw pixels, and
 * step a frame after each input before looking at the outcome. Recorders give the received
 * sequence as text, so an extra or missing press event fails as surely as a misplaced one. The
 * fixture's 540 x 960 screen stands for 1080 x 1920 units, which makes one unit half a pixel.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/graphics/graphic.h"

namespace {

using Engine::Vector2;

/// Notes only where a drag begins and ends.
class DragEnds : public Engine::Component, public Engine::IBeginDragHandler, public Engine::IEndDragHandler {
public:
    // The trailing space separates the two words, so a full drag reads "begin end" and a repeated
    // or missing call shows in the text.
    void OnBeginDrag(Engine::PointerEventData&) override { events += "begin "; }
    void OnEndDrag(Engine::PointerEventData&) override { events += "end"; }
    std::string events;
};

class Events : public Testing::UiTest {
protected:
    // The Graphic gives the pointer something to hit; the recorder only listens on the same
    // object.
    Testing::PointerRecorder& Target(const std::string& name, Vector2 centre, Vector2 size = {300, 200}) {
        Engine::SceneObject& object = Element(*canvas_, name, centre, size).GetSceneObject();
        object.AddComponent<Engine::Graphic>();
        return object.AddComponent<Testing::PointerRecorder>();
    }
    // The listener keeps a reference to `clicks`, so the counter must outlive every press of the
    // button.
    Engine::Button& MakeButton(int& clicks) {
        Engine::SceneObject& object = Element(*canvas_, "Button", {0, 0}, {300, 200}).GetSceneObject();
        object.AddComponent<Engine::Graphic>();
        auto& button = object.AddComponent<Engine::Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(Events, AButtonGetsDownUpAndClickAndBounces) {
    int clicks = 0;
    Engine::Button& button = MakeButton(clicks);
    // Button and recorder share one object and both must hear the same press: neither may use up
    // the event before the other gets it.
    auto& recorder = button.GetSceneObject().AddComponent<Testing::PointerRecorder>();
    Input().PointerDown(0, Pixels({10, 10}));
    Step();
    EXPECT_TRUE(button.IsPressed());
    Input().PointerUp(0, Pixels({10, 10}));
    Step();
    EXPECT_EQ(recorder.Presses(), "down up click");
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_NE(button.GetTransform().LocalScale().x, 1.0f);  // the press answers with a bounce
    // Twenty frames of 1/30 s, about 0.67 s, are enough for the bounce to end, and it must end on
    // a scale of exactly 1.
    Step(20);
    EXPECT_EQ(button.GetTransform().LocalScale(), Engine::Vector3(1));
    // The button spans -150 to 150 units across, so 400 misses it while still being on the screen,
    // at pixel 470.
    Tap({400, 0});  // beside it
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, ADragDeliversTheClickBeforeItEndsAndTheUpToThePressedElement) {
    auto& dragged = Target("Dragged", {0, 0});
    auto& other = Target("Other", {0, 400});
    // The release at 60 units is still inside the element, which reaches 100 units up from its
    // centre, so the click is due even though a drag took place.
    Drag({0, 0}, {0, 60});
    EXPECT_EQ(dragged.Presses(), "down begin up click end");
    // 60 units are 30 pixels here; the drag begins past 10 of them, at the second 7.5-pixel step.
    EXPECT_NEAR(dragged.dragged.y, 22.5f, 0.01f);
    dragged.events.clear();
    // The pointer moves 50 pixels a step, so the drag begins at once. The pressed element still
    // gets "up" and "end", but no click, because the release is over another one, which only sees
    // the pointer enter.
    Drag({0, 0}, {0, 400});  // let go over another element
    EXPECT_EQ(dragged.Presses(), "down begin up end");
    EXPECT_EQ(other.Presses(), "");
    EXPECT_EQ(other.events.front(), "enter");
    dragged.events.clear();
    // 4 units are 2 pixels, short of the 10 that begin a drag.
    Drag({0, 0}, {0, 4});  // under the drag threshold: a tap
    EXPECT_EQ(dragged.Presses(), "down up click");
}

TEST_F(Events, AnObjectWithOnlyBeginAndEndDragHandlersTakesTheDrag) {
    Engine::TypeRegistry::Add<DragEnds, Engine::Component>("DragEnds");
    Engine::SceneObject& object = Element(*canvas_, "Ends", {0, 0}, {300, 200}).GetSceneObject();
    object.AddComponent<Engine::Graphic>();
    auto& ends = object.AddComponent<DragEnds>();
    // DragEnds has no IDragHandler and no press handler, so this passes only if a begin handler is
    // enough to be chosen as the target of a drag.
    Drag({0, 0}, {0, 60});
    EXPECT_EQ(ends.events, "begin end");
}

TEST_F(Events, ACoveredDisabledOrNonInteractableControlCannotBePressed) {
    int clicks = 0;
    Engine::Button& button = MakeButton(clicks);
    // Created after the button under the same canvas, the cover lies on top of it. It has no
    // handlers of its own, yet its graphic alone must stop the tap.
    Engine::SceneObject& cover = Element(*canvas_, "Cover", {0, 0}, {600, 600}).GetSceneObject();
    auto& coverGraphic = cover.AddComponent<Engine::Graphic>();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    auto& coverGroup = cover.AddComponent<Engine::CanvasGroup>();
    coverGroup.blocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // Blocking is restored before the graphic is switched off, so each of the two settings is
    // shown to let the tap through by itself.
    coverGroup.blocksRaycasts = true;
    coverGraphic.raycastTarget = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);

    // Three refused taps follow, each for a different reason, and share the one check that the
    // count is still 2. Each switch is put back before the next is tried, so a tap refused earlier
    // must not be made up for later.
    eventSystem_->SetEnabled(false);
    Tap({0, 0});
    eventSystem_->SetEnabled(true);
    button.SetInteractable(false);
    Tap({0, 0});
    button.SetInteractable(true);
    auto& group = button.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    group.interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
    // The last tap shows that the button still works, so the refusals came from the switches.
    group.interactable = true;
    Tap({0, 0});
    EXPECT_EQ(clicks, 3);
}

TEST_F(Events, TheTopmostCanvasTakesThePointerAndWorldObjectsAreHitThroughTheMainCamera) {
    auto& below = Target("Below", {0, 0});
    Engine::SceneObject& overlay = MakeCanvas("Overlay");
    overlay.GetComponent<Engine::Canvas>()->sortingOrder = 5;
    auto& above = overlay.CreateChild("Above");
    above.AddComponent<Engine::RectTransform>().SetSizeDelta({300, 200});
    above.AddComponent<Engine::Graphic>();
    auto& aboveRecorder = above.AddComponent<Testing::PointerRecorder>();
    Tap({0, 0});
    EXPECT_EQ(aboveRecorder.Presses(), "down up click");
    EXPECT_EQ(below.Presses(), "");

    // A sprite in the world, where no interface element is.
    auto& cameraObject = scene_->CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = 5;
    // The renderer is given a bare pointer, so `sprite` has to stay in scope while the frames run.
    auto sprite = Engine::Sprite::FromBytes("art/red.svg", Testing::SquareSvg("#ff0000"));
    Engine::SceneObject& thing = scene_->CreateObject("Thing");
    thing.GetTransform().SetPosition({0, -3, 0});
    thing.AddComponent<Engine::SpriteRenderer>().sprite = sprite.get();
    auto& thingRecorder = thing.AddComponent<Testing::PointerRecorder>();
    // The camera shows 5 world units either side of its centre, 10 in all, over 1920 canvas units.
    // World y -3 is therefore -576 units, or pixel 480 - 288 = 192, well below the elements at the
    // centre.
    Tap({0, -3 * 1920.0f / 10});
    EXPECT_EQ(thingRecorder.Presses(), "down up click");

    // A made-up event reaches every handler on an object.
    Engine::PointerEventData event;
    EXPECT_TRUE(Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
        thing, event, &Engine::IPointerClickHandler::OnPointerClick));
    EXPECT_EQ(thingRecorder.events.back(), "click");
}

TEST_F(Events, AWorldObjectIsHitOnlyInsideTheCamerasViewport) {
    auto& cameraObject = scene_->CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.rect = {0, 0.5f, 1, 0.5f};  // the upper half of the 540 x 960 screen
    auto sprite = Engine::Sprite::FromBytes("art/red.svg", Testing::SquareSvg("#ff0000"));
    Engine::SceneObject& thing = scene_->CreateObject("Thing");
    // With the sprite filling the view, a miss can only come from the viewport and not from the
    // sprite's edge.
    thing.GetTransform().SetLocalScale({100, 100, 1});  // wider than anything the camera sees
    thing.AddComponent<Engine::SpriteRenderer>().sprite = sprite.get();
    auto& recorder = thing.AddComponent<Testing::PointerRecorder>();
    EXPECT_EQ(Engine::Vector2(camera.WorldToScreenPoint({0, 0, 0})), Engine::Vector2(270, 720));
    // These are raw pixels, not units: the first is the middle of the viewport, which covers y 480
    // to 960, and the second lies in the half below it.
    for (Engine::Vector2 pixel : {Engine::Vector2(270, 720), Engine::Vector2(270, 240)}) {
        Input().PointerDown(0, pixel);
        Step();
        Input().PointerUp(0, pixel);
        Step();
    }
    EXPECT_EQ(recorder.Presses(), "down up click");  // the tap below the viewport hit nothing
}

TEST_F(Events, TheEventSystemBeforeTakesOverWhenTheLatestGoes) {
    auto& target = Target("Target", {0, 0});
    Engine::SceneObject& later = scene_->CreateObject("Later events");
    auto& second = later.AddComponent<Engine::EventSystem>();
    EXPECT_EQ(Engine::EventSystem::Current(), &second);
    // Both event systems are enabled here, and only the current one may deliver: if both did, the
    // target would record this tap twice.
    Tap({0, 0});
    second.SetEnabled(false);
    EXPECT_EQ(Engine::EventSystem::Current(), eventSystem_);
    Tap({0, 0});
    EXPECT_EQ(target.Presses(), "down up click down up click");
}

}  // namespace

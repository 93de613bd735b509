/*
 * Exercises a paged scroll view and the parts that work with it: a director that hands drags to
 * one of two scrollers, a context that follows the current page, and a selector placed on a page.
 * The fixture builds the view and records announced indices, so tests can compare what was
 * announced with where the view rests. Positions are fractions: with n active pages, page i rests
 * at i / (n - 1), so page 2 of five is at 0.5.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/ui_fixture.h"

#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/contexts/context_basic.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"
#include "foundation/registration.h"
#include "foundation/scrolling/scroll_director.h"
#include "foundation/scrolling/scroll_snap.h"
#include "foundation/scrolling/scroll_snap_context.h"
#include "foundation/scrolling/scroll_snap_context_selector.h"
#include "foundation/values/boxed.h"

namespace {

using Ostrello::ScrollSnap;

/// A 400 x 400 view in the middle of the screen over a row (or column) of five 400-unit pages.
class ScrollSnapTest : public Testing::UiTest {
protected:
    ScrollSnapTest() { Ostrello::RegisterFoundationTypes(); }

    // Content is as long as all its pages together, so the room to scroll is one page less: five
    // pages give 2,000 units of content and 1,600 of room. Exactly one axis is enabled, and
    // content must be set before the first frame runs.
    ScrollSnap& View(bool horizontal, int pages = 5) {
        Engine::RectTransform& area = Element(*canvas_, "View", {0, 0}, {400, 400});
        area.GetSceneObject().AddComponent<Engine::UiImage>();  // takes the pointer
        auto& snap = area.GetSceneObject().AddComponent<ScrollSnap>();
        snap.horizontal = horizontal;
        snap.vertical = !horizontal;
        // Without inertia, movement after a drag is released comes from snapping alone.
        snap.inertia = false;
        const float length = 400.0f * static_cast<float>(pages);
        Engine::RectTransform& content =
            Element(area.GetSceneObject(), "Content", {0, 0},
                    horizontal ? Engine::Vector2(length, 400) : Engine::Vector2(400, length));
        for (int i = 0; i < pages; ++i) content.GetSceneObject().CreateChild("Page");
        snap.content = &content;
        snap.onIndexChanged.AddListener([this](int index) { events_.push_back(index); });
        // Runs the first frame with content and listener in place. It announces no index, which
        // the tests comparing the whole of events_ count on.
        Step();
        return snap;
    }

    std::vector<int> events_;
};

TEST_F(ScrollSnapTest, ADragEndsOnTheElementTheViewMovedTowards) {
    ScrollSnap& snap = View(true);
    snap.Jump(2);
    EXPECT_FLOAT_EQ(snap.HorizontalNormalizedPosition(), 0.5f);
    // Jump announces its change like any other selection, so its entry is removed before the drags
    // are observed.
    events_.clear();

    // A short pull left moves the content by 20 of its 1,600 units of room: (0.1 + 0.51) x 4 rounds to 2.
    Drag({0, 0}, {-20, 0});
    EXPECT_EQ(snap.CurrentIndex(), 2);
    EXPECT_TRUE(events_.empty());
    Step(20);
    EXPECT_NEAR(snap.HorizontalNormalizedPosition(), 0.5f, 1e-3f);  // glided back

    // 150 units: (0.1 + 0.59) x 4 = 2.78, so the next page.
    Drag({0, 0}, {-150, 0});
    // The index changes and is announced on release; the content glides there during the steps
    // that follow.
    EXPECT_EQ(snap.CurrentIndex(), 3);
    EXPECT_EQ(events_, std::vector<int>{3});
    Step(20);
    EXPECT_NEAR(snap.HorizontalNormalizedPosition(), 0.75f, 1e-3f);

    // A pull right goes the other way: 100 units give about (0.69 - 0.1) x 4 = 2.35.
    Drag({0, 0}, {100, 0});
    EXPECT_EQ(snap.CurrentIndex(), 2);
}

TEST_F(ScrollSnapTest, StepsStopAtTheEndsAndOnlyChangesAreAnnounced) {
    ScrollSnap& snap = View(true);
    // Already at index 0, so neither way of stepping back moves or announces anything.
    snap.Previous();
    snap.TryDecrementIndex();
    EXPECT_EQ(snap.CurrentIndex(), 0);
    snap.TryIncrementIndex();
    snap.Next();
    EXPECT_EQ(snap.CurrentIndex(), 2);
    EXPECT_FLOAT_EQ(snap.snapTarget, 0.5f);
    // An index beyond the end is brought back to the last page, 4. The two steps after it then
    // have nowhere to go, so 4 is announced once.
    snap.Select(40);
    snap.Next();
    snap.TryIncrementIndex();
    EXPECT_EQ(snap.CurrentIndex(), 4);
    EXPECT_EQ(events_, (std::vector<int>{1, 2, 4}));

    snap.SetCurrentIndex(1);  // the field alone
    EXPECT_EQ(events_.size(), 3u);
    // Still the target of page 4, 4 / 4 = 1. Setting the field neither moves the view nor tells
    // listeners.
    EXPECT_FLOAT_EQ(snap.snapTarget, 1);
}

TEST_F(ScrollSnapTest, AVerticalViewResetsToItsTopAndInactivePagesAreSkipped) {
    ScrollSnap& snap = View(false);
    // A vertical position of 1 is the top, so resetting goes to the last index, 4, and not to 0.
    snap.ResetIndex();
    EXPECT_EQ(snap.CurrentIndex(), 4);
    EXPECT_FLOAT_EQ(snap.VerticalNormalizedPosition(), 1);

    snap.content->GetSceneObject().Child(1).SetActive(false);
    snap.content->GetSceneObject().Child(2).SetActive(false);
    EXPECT_EQ(snap.ElementCount(), 3);
    // Three of the five pages remain, at 0, 0.5 and 1. Index 1 now means the fourth child, since
    // indices count active pages.
    snap.Jump(1);
    EXPECT_FLOAT_EQ(snap.VerticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollSnapTest, TheDirectorHandsEachDragToOneViewByItsFirstMovement) {
    auto& director = scene_->CreateObject("Area").AddComponent<Ostrello::ScrollDirector>();
    ScrollSnap& pages = View(true, 3);
    // Each page holds a list of its own; the second page is inactive, so page index 1 is the third.
    std::vector<Engine::ScrollRect*> lists;
    for (std::size_t i = 0; i < 3; ++i)
        lists.push_back(&pages.content->GetSceneObject().Child(i).AddComponent<Engine::ScrollRect>());
    pages.content->GetSceneObject().Child(1).SetActive(false);
    director.horizontalScroller = &pages;
    // Connected ahead of the jump, so that the jump itself supplies the director with its vertical
    // scroller.
    pages.onIndexChanged.AddListener([&director](int index) { director.UpdateVerticalScroller(index); });
    pages.Jump(1);
    EXPECT_EQ(director.verticalScroller.Get(), lists[2]);

    Engine::PointerEventData event;
    // The larger movement decides, by size and not by sign: (6, 2) is horizontal and (-1, -4)
    // vertical. The tie (3, 3) goes to the vertical list.
    for (auto [delta, chosen] : {std::pair{Engine::Vector2(6, 2), static_cast<Engine::ScrollRect*>(&pages)},
                                 {Engine::Vector2(3, 3), lists[2]},
                                 {Engine::Vector2(-1, -4), lists[2]}}) {
        event.delta = delta;
        director.OnBeginDrag(event);
        EXPECT_EQ(director.Selected(), chosen) << delta.x << " " << delta.y;
        director.OnDrag(event);
        director.OnEndDrag(event);
        // Ending the drag releases the choice, so the next movement is judged afresh.
        EXPECT_EQ(director.Selected(), nullptr);
    }
}

TEST_F(ScrollSnapTest, TheContextFollowsTheElementTheViewRestsOn) {
    std::vector<std::unique_ptr<Ostrello::Entity>> entities;
    for (const char* name : {"Oak", "Elm", "Ash", "Yew"}) {
        entities.push_back(std::make_unique<Ostrello::Entity>());
        entities.back()->name = name;
    }
    Ostrello::ContextBasic shown, chosen, pick;
    ScrollSnap& snap = View(true, 4);
    Engine::SceneObject& content = snap.content->GetSceneObject();
    for (std::size_t i = 0; i < 4; ++i)
        content.Child(i).AddComponent<Ostrello::Identification>().entity = entities[i].get();
    content.Child(1).SetActive(false);  // Elm is skipped: element 1 is Ash

    // Added to an inactive view, so that its references are set before its creation hook.
    Engine::SceneObject& view = snap.GetSceneObject();
    view.SetActive(false);
    view.AddComponent<Ostrello::ScrollSnapContext>().contextObject = &shown;
    auto& selector = content.Child(2).AddComponent<Ostrello::ScrollSnapContextSelector>();
    selector.identifyingContextObject = &pick;
    selector.selectingContextObject = &chosen;
    view.SetActive(true);
    // Yew is neither the page shown at the start nor the one carrying the selector. When it turns
    // up in `chosen`, it must have come from `pick` and not from a page.
    pick.Set(Ostrello::Boxed::Box(entities[3].get()));

    auto holds = [](Ostrello::ContextBasic& context) { return Ostrello::Boxed::ObjectOf(context.Context()); };
    // Oak is there before any selection: the context takes up the current element when the view
    // becomes active.
    EXPECT_EQ(holds(shown), entities[0].get());
    snap.Select(1);
    EXPECT_EQ(holds(shown), entities[2].get());
    EXPECT_EQ(holds(chosen), entities[3].get());  // Ash's selector: its place among active pages is 1
    // Element 2 is the fourth child, Yew, because the inactive Elm is not counted.
    snap.Select(2);
    EXPECT_EQ(holds(shown), entities[3].get());

    // Nothing to select from or into: a failure of this call alone.
    auto& stray = scene_->CreateObject("Stray").AddComponent<Ostrello::ScrollSnapContextSelector>();
    EXPECT_THROW(stray.Select(), Engine::NullReference);
}

}  // namespace

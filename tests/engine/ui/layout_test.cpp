/*
 * Checks where rectangles end up and how much work it takes to put them there. The placement tests
 * build a parent and children, step until layout has run, and compare rectangles worked out by
 * hand from anchors, padding, spacing and flexible shares. The counting tests use subclasses that
 * tally calls and then defer to their base, so they can show that still frames cost nothing and
 * that a change is noticed. The scaling test needs no world and asks a scaler directly. Positions
 * are in canvas units with y pointing up, so a column fills from high y to low.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui_fixture.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace {

using Engine::Rect;
using Engine::Vector2;

// The first five fields are written to a child; the last two are expected back. `rect` is relative
// to the child's own pivot, so its corner is minus the pivot times the size, and `localPosition`
// is that pivot seen from the parent's.
struct Placement {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;
    Vector2 localPosition;
};

/// A column that counts how often the layout pass asks it for its sizes.
class CountedColumn : public Engine::VerticalLayoutGroup {
public:
    // Forwarding to the base keeps the layout itself unchanged. A pass may ask once for each axis,
    // so tests compare counts before and after and expect no exact number.
    void CalculateLayout(int axis) override {
        ++calculations;
        VerticalLayoutGroup::CalculateLayout(axis);
    }
    int calculations = 0;
};

/// A rectangle that counts how often it is told that it, or one above it, moved.
class CountedRect : public Engine::RectTransform {
public:
    int moves = 0;

protected:
    // The base must still run, or the rectangle would stop behaving like the one it stands in for.
    void OnPlacementChanged() override {
        ++moves;
        RectTransform::OnPlacementChanged();
    }
};

class Layout : public Testing::UiTest {
protected:
    /// The child's rectangle in its parent's units: left, bottom, width, height.
    static Rect InParent(const Engine::RectTransform& child) {
        // A rect starts from the child's pivot, so adding the pivot's position shifts it into the
        // parent's space: a child at (10, 20) whose rect starts at (-25, -30) gives (-15, -10).
        Vector2 at(child.LocalPosition());
        const Rect& rect = child.GetRect();
        return {at.x + rect.x, at.y + rect.y, rect.width, rect.height};
    }
    // Every child starts as 50 x 50 at the parent's centre, so any other placement found later was
    // written by a layout group. The pointers are to components that belong to the scene's
    // objects.
    std::vector<Engine::RectTransform*> Children(Engine::RectTransform& parent, int count) {
        std::vector<Engine::RectTransform*> children;
        children.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            children.push_back(
                &Element(parent.GetSceneObject(), "Child " + std::to_string(i), {0, 0}, {50, 50}));
        return children;
    }
};

TEST_F(Layout, AnchorsAndPivotsPlaceRectangles) {
    Engine::RectTransform& parent = Element(*canvas_, "Parent", {0, 0}, {400, 200});
    // The parent spans -200 to 200 by -100 to 100. In the second case the anchor is the lower left
    // corner, so the pivot lands at -200 + 5, -100 + 5. In the third the anchors span the whole
    // parent and the size is added to that span: 400 - 20 by 200 - 20.
    const Placement cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 60}, {-25, -30, 50, 60}, {10, 20}},
        {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {0, 0, 10, 10}, {-195, -95}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}, {0, 0}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 40}, {-30, -40, 30, 40}, {190, 90}},
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 0}, {0, 50}, {-200, -50, 400, 50}, {0, 0}},
    };
    for (const Placement& each : cases) {
        // The children of all cases stay under the one parent, and the checks after the loop pick
        // them by index: 1 is the corner case, 2 the stretched one.
        Engine::RectTransform& child = Element(parent.GetSceneObject(), "Child", {0, 0}, {0, 0});
        child.SetAnchorMin(each.anchorMin);
        child.SetAnchorMax(each.anchorMax);
        child.SetPivot(each.pivot);
        child.SetAnchoredPosition(each.anchoredPosition);
        child.SetSizeDelta(each.sizeDelta);
        EXPECT_EQ(child.GetRect(), each.rect) << each.rect.x << ", " << each.rect.y;
        EXPECT_EQ(Vector2(child.LocalPosition()), each.localPosition);
    }
    Engine::RectTransform& stretched =
        *dynamic_cast<Engine::RectTransform*>(&parent.GetSceneObject().Child(2).GetTransform());
    // A size of -20 about a central pivot takes 10 from each side, which reads as +10 at the lower
    // corner and -10 at the upper.
    EXPECT_EQ(stretched.OffsetMin(), Vector2(10, 10));
    EXPECT_EQ(stretched.OffsetMax(), Vector2(-10, -10));
    // The parent grows: the stretched child grows with it, the corner one stays at its corner.
    std::uint64_t version = stretched.Version();
    parent.SetSizeDelta({800, 200});
    // 800 - 20 for the stretched width; the corner child follows the left edge to -400 + 5.
    EXPECT_EQ(stretched.GetRect().width, 780);
    EXPECT_GT(stretched.Version(), version);
    EXPECT_EQ(Vector2(parent.GetSceneObject().Child(1).GetTransform().LocalPosition()), Vector2(-395, -95));
    version = stretched.Version();
    Step(3);  // a still interface is not laid out again
    EXPECT_EQ(stretched.Version(), version);

    // Screen points, with no camera on a screen canvas: parent spans -400..400 x -100..100 units.
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(parent, Pixels({390, 90})));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(parent, Pixels({0, 110})));
    // A quarter turn swaps the extents to 100 across and 400 up, so the point above is now inside
    // and the one to the side is out.
    parent.SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(parent, Pixels({0, 390})));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(parent, Pixels({390, 0})));
}

TEST_F(Layout, GroupsSettleAndKeepTheirResultWhenSwitchedOff) {
    Engine::RectTransform& column = Element(*canvas_, "Column", {0, 0}, {500, 800});
    auto& vertical = column.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
    // The padding leaves 500 - 40 = 460 across, from x -230, and the first child's top at 400 - 30
    // = 370, hence its y of 270. The second lies 100 + 10 lower.
    vertical.padding = {20, 20, 30, 30};
    vertical.spacing = 10;
    // Without forced expansion the spare height goes only to a child that states a flexible
    // height, here the third.
    vertical.childForceExpandHeight = false;
    auto children = Children(column, 3);
    for (auto* child : children)
        child->GetSceneObject().AddComponent<Engine::LayoutElement>().preferredHeight = 100;
    children[2]->GetSceneObject().GetComponent<Engine::LayoutElement>()->flexibleHeight = 1;
    Step(2);
    EXPECT_EQ(InParent(*children[0]), (Rect{-230, 270, 460, 100}));
    EXPECT_EQ(InParent(*children[1]), (Rect{-230, 160, 460, 100}));
    // The flexible child takes what is left: 800 - 60 padding - 20 spacing - 200.
    EXPECT_EQ(InParent(*children[2]), (Rect{-230, -370, 460, 520}));

    vertical.SetEnabled(false);
    column.SetSizeDelta({300, 800});
    Step(2);
    EXPECT_EQ(InParent(*children[0]).y, 270);

    Engine::RectTransform& row = Element(*canvas_, "Row", {0, 0}, {600, 100});
    auto& horizontal = row.GetSceneObject().AddComponent<Engine::HorizontalLayoutGroup>();
    // The cells keep their own height of 50, and the middle alignment centres it in the row, from
    // y -25.
    horizontal.childControlHeight = false;
    horizontal.childAlignment = Engine::TextAnchor::MiddleCenter;
    auto cells = Children(row, 2);
    // The second cell states nothing but still takes part in the sharing with a weight of 1, so
    // the 600 units split 2 to 1 into 400 and 200.
    cells[0]->GetSceneObject().AddComponent<Engine::LayoutElement>().flexibleWidth = 2;
    Step(2);
    EXPECT_EQ(InParent(*cells[0]), (Rect{-300, -25, 400, 50}));
    EXPECT_EQ(InParent(*cells[1]), (Rect{100, -25, 200, 50}));

    Engine::RectTransform& grid = Element(*canvas_, "Grid", {0, 0}, {350, 400});
    auto& cellsGroup = grid.GetSceneObject().AddComponent<Engine::GridLayoutGroup>();
    // Three cells of 100 with two gaps of 10 need 320 of the 350 units; a fourth would need 430.
    // So item 2 starts at -175 + 2 * 110 = 45, and item 3 wraps to the next row, 110 lower.
    cellsGroup.spacing = {10, 10};
    auto items = Children(grid, 5);
    Step(2);
    EXPECT_EQ(InParent(*items[0]), (Rect{-175, 100, 100, 100}));
    EXPECT_EQ(InParent(*items[2]), (Rect{45, 100, 100, 100}));
    EXPECT_EQ(InParent(*items[3]), (Rect{-175, -10, 100, 100}));
}

TEST_F(Layout, AFitterSizesAnElementToItsTextAndAGroupToItsChildren) {
    Engine::RectTransform& caption = Element(*canvas_, "Caption", {0, 0}, {400, 10});
    auto& text = caption.GetSceneObject().AddComponent<Engine::Text>();
    text.text = "Leaves, flowers and bark change with the mix";
    text.fontSize = 40;
    auto& fitter = caption.GetSceneObject().AddComponent<Engine::ContentSizeFitter>();
    // Only the vertical fit is set, so the width stays 400 and is the width the text wraps at when
    // its height is measured.
    fitter.verticalFit = Engine::FitMode::PreferredSize;
    Step(2);
    EXPECT_EQ(caption.Size().x, 400);
    EXPECT_GT(caption.Size().y, 80);  // wrapped onto several lines
    EXPECT_EQ(caption.Size().y, text.PreferredSize(400).y);

    Engine::RectTransform& list = Element(*canvas_, "List", {0, 0}, {300, 0});
    auto& group = list.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
    group.spacing = 10;
    // The fitter and the group sit on one object: the group adds up its children's heights and
    // gaps, and the fitter turns the sum into the list's height, which starts at 0.
    list.GetSceneObject().AddComponent<Engine::ContentSizeFitter>().verticalFit =
        Engine::FitMode::PreferredSize;
    for (auto* child : Children(list, 4))
        child->GetSceneObject().AddComponent<Engine::LayoutElement>().preferredHeight = 60;
    Step(2);
    EXPECT_EQ(list.Size().y, 4 * 60 + 3 * 10);
}

TEST_F(Layout, ATextLaidOutBeforeThereIsADeviceIsMeasuredAgainOnceThereIs) {
    Engine::GraphicsDevice* device = Engine::GraphicsContext::Current().device;
    Engine::GraphicsContext::Current().device = nullptr;  // no faces to measure with yet
    Engine::RectTransform& caption = Element(*canvas_, "Caption", {0, 0}, {400, 10});
    auto& text = caption.GetSceneObject().AddComponent<Engine::Text>();
    text.text = "Ready to grow";
    caption.GetSceneObject().AddComponent<Engine::ContentSizeFitter>().verticalFit =
        Engine::FitMode::PreferredSize;
    Step(2);
    // The fitter has already run and replaced the height of 10 with that of a text it cannot
    // measure.
    EXPECT_EQ(caption.Size().y, 0);
    // Nothing on the caption is touched here, so the return of the device alone has to make the
    // layout run again.
    Engine::GraphicsContext::Current().device = device;
    Step(2);
    EXPECT_GT(caption.Size().y, 0);
    EXPECT_EQ(caption.Size().y, text.PreferredSize(400).y);
}

TEST_F(Layout, AStillInterfaceIsNotLaidOutAgainAndEveryKindOfChangeIs) {
    Engine::TypeRegistry::Add<CountedColumn, Engine::VerticalLayoutGroup>("CountedColumn");
    Engine::RectTransform& column = Element(*canvas_, "Column", {0, 0}, {500, 800});
    auto& group = column.GetSceneObject().AddComponent<CountedColumn>();
    group.childForceExpandHeight = false;
    auto children = Children(column, 3);
    for (int i : {0, 2})
        children[i]->GetSceneObject().AddComponent<Engine::LayoutElement>().preferredHeight = 100;
    auto& label = children[1]->GetSceneObject().AddComponent<Engine::Text>();
    label.text = "Short";
    Step(2);
    float lineHeight = children[1]->Size().y;
    // The height of one line is the yardstick for the wrapped label at the end; at zero that
    // comparison would prove nothing.
    ASSERT_GT(lineHeight, 0);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The order matters, because each change starts from the state the ones before it left. The
    // third child is switched off before it is taken out, and the first is moved below the label,
    // which the check after the loop relies on.
    const Change changes[] = {
        {"a text", [&] { label.text = "A label long enough to wrap onto a few lines of the column"; }},
        {"a stated size",
         [&] { children[0]->GetSceneObject().GetComponent<Engine::LayoutElement>()->minHeight = 150; }},
        {"the group's settings", [&] { group.spacing = 12; }},
        {"a child's activity", [&] { children[2]->GetSceneObject().SetActive(false); }},
        {"the order of children", [&] { children[0]->GetSceneObject().SetSiblingIndex(1); }},
        {"a new child",
         [&] {
             Element(column.GetSceneObject(), "Late", {0, 0}, {50, 50});
         }},
        {"a removed child", [&] { children[2]->GetSceneObject().SetParent(canvas_); }},
        {"the group's size",
         [&] {
             column.SetSizeDelta({400, 800});
         }},
        {"the screen",
         [&] {
             // At the fixture's width-based scale this goes from 0.5 to about 0.667. The column
             // keeps its 400 x 800 units, yet the pass must still run.
             SetScreen({720, 960});
         }},
        {"the group switched off and on",
         [&] {
             // Both calls happen within one frame and end in the state they began with, so
             // comparing only the final state would miss this change.
             group.SetEnabled(false);
             group.SetEnabled(true);
         }},
    };
    for (const Change& change : changes) {
        // One count serves both checks: the three still frames must leave it alone, and the change
        // must raise it. As only one frame follows a change, whatever it sets off has to settle in
        // that frame.
        int before = group.calculations;
        Step(3);
        EXPECT_EQ(group.calculations, before) << "a still frame before " << change.what;
        change.make();
        Step();
        EXPECT_GT(group.calculations, before) << change.what;
    }
    // The changes took effect: the wrapped label is taller, the first child moved below it.
    EXPECT_GT(children[1]->Size().y, 2 * lineHeight);
    EXPECT_LT(InParent(*children[0]).y, InParent(*children[1]).y);
    int settled = group.calculations;
    Step(5);
    EXPECT_EQ(group.calculations, settled);
}

// A still screen moves none of its elements from frame to frame; a write of the placement an element
// already has moves nothing either, and any other write moves it and what hangs below it.
TEST_F(Layout, AStillScreenMovesNothingAndOnlyAChangedPlacementMoves) {
    Engine::TypeRegistry::Add<CountedRect, Engine::RectTransform>("CountedRect");
    // Built by hand because Element would add a plain RectTransform, which counts nothing.
    auto& panel = canvas_->CreateChild("Panel").AddComponent<CountedRect>();
    panel.SetSizeDelta({200, 100});
    auto& icon = panel.GetSceneObject().CreateChild("Icon").AddComponent<CountedRect>();
    icon.SetSizeDelta({50, 50});
    Step(2);
    int panelMoves = panel.moves;
    int iconMoves = icon.moves;
    Step(3);
    EXPECT_EQ(panel.moves, panelMoves);
    EXPECT_EQ(icon.moves, iconMoves);

    // Each setter is handed the value it would already return, and must notice that without
    // telling the rectangle or its child.
    panel.SetLocalPosition(panel.LocalPosition());
    panel.SetLocalRotation(panel.LocalRotation());
    panel.SetLocalScale(panel.LocalScale());
    EXPECT_EQ(panel.moves, panelMoves);
    EXPECT_EQ(icon.moves, iconMoves);

    Engine::Matrix4 iconPlaced = icon.LocalToWorldMatrix();
    panel.SetLocalScale({2, 2, 1});
    // The count rises at the write itself, with no frame in between, and by exactly one for the
    // panel and one for the icon below it, so a single write must not be reported twice.
    EXPECT_EQ(panel.moves, panelMoves + 1);
    EXPECT_EQ(icon.moves, iconMoves + 1);
    EXPECT_NE(icon.LocalToWorldMatrix(), iconPlaced);
    panel.SetLocalPosition(panel.LocalPosition() + Engine::Vector3(10, 0, 0));
    EXPECT_EQ(icon.moves, iconMoves + 2);
}

// A portrait layout of 1080 x 1920 on screens of other shapes: matched by width, it overflows a
// landscape screen; expanded, it fits whole on every screen; shrunk, it fills every screen.
TEST(CanvasScaling, EachMatchModeFitsTheReferenceAsItSays) {
    using Mode = Engine::ScreenMatchMode;
    struct Row {
        Mode mode;
        float match;
        Vector2 screen;
        float scale;
    };
    // The two ratios are width / 1080 and height / 1920. For 1280 x 720 they are 1.1852 and 0.375:
    // Expand takes the smaller, Shrink the larger. A match of 0.5 on 2160 x 960 blends 2 and 0.5
    // into 1, their geometric mean, where a plain average would give 1.25.
    const Row rows[] = {
        {Mode::MatchWidthOrHeight, 0, {540, 960}, 0.5f},
        {Mode::MatchWidthOrHeight, 0, {1280, 720}, 1.1852f},
        {Mode::MatchWidthOrHeight, 1, {1280, 720}, 0.375f},
        {Mode::MatchWidthOrHeight, 0.5f, {2160, 960}, 1.0f},
        {Mode::Expand, 0, {540, 960}, 0.5f},
        {Mode::Expand, 0, {1280, 720}, 0.375f},
        {Mode::Expand, 0, {1080, 2400}, 1.0f},
        {Mode::Shrink, 0, {1280, 720}, 1.1852f},
        {Mode::Shrink, 0, {1080, 2400}, 1.25f},
    };
    for (const Row& row : rows) {
        // The scaler belongs to no object and keeps its default reference size, so the result
        // depends only on the two settings and the screen passed in.
        Engine::CanvasScaler scaler;
        scaler.screenMatchMode = row.mode;
        scaler.matchWidthOrHeight = row.match;
        EXPECT_NEAR(scaler.ScaleFor(row.screen), row.scale, 1e-3f)
            << static_cast<int>(row.mode) << " at " << row.screen.x << 'x' << row.screen.y;
    }
}

}  // namespace

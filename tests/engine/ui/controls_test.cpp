/*
 * Drives interface controls through simulated pointer, key and text input and checks their state
 * and the notifications they send. Positions are in canvas units from the centre, and the
 * fixture's Tap and Drag turn them into input. Input posted directly takes effect in the next
 * Step, so a step follows before results are read. The order of notifications is compared as well,
 * since some setters must change a value without reporting it.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

#include "engine/input/key_code.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"

namespace {

using Engine::Vector2;

class Controls : public Testing::UiTest {
protected:
    // Builds an element with a graphic, which gives the pointer something to hit, and then adds
    // the control to the same object.
    template <class T>
    T& Control(const std::string& name, Vector2 centre, Vector2 size) {
        Engine::SceneObject& object = Element(*canvas_, name, centre, size).GetSceneObject();
        object.AddComponent<Engine::Graphic>();
        return object.AddComponent<T>();
    }
};

TEST_F(Controls, AToggleGroupKeepsOneOnAndSaysWhatChanged) {
    auto& group = canvas_->AddComponent<Engine::ToggleGroup>();
    std::vector<std::string> changes;
    Engine::Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        // The centres are -300, 0 and 300 and the width is 200, so the toggles do not overlap and
        // a tap at the origin lands on toggle 1.
        toggles[i] = &Control<Engine::Toggle>("Toggle " + std::to_string(i),
                                              {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 200});
        toggles[i]->SetGroup(&group);
        toggles[i]->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    Step();  // the group starts with its first toggle on
    EXPECT_TRUE(toggles[0]->IsOn());
    Tap({0, 0});
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    Tap({0, 0});  // the only one on stays on
    EXPECT_TRUE(toggles[1]->IsOn());
    group.allowSwitchOff = true;
    Tap({0, 0});
    EXPECT_FALSE(group.AnyTogglesOn());
    // Turned on silently, so "2+" is missing from the list, while the group's switch-off below
    // does report "2-".
    toggles[2]->SetIsOnWithoutNotify(true);
    group.SetAllTogglesOff();
    // The start gives "0+". The first tap turns the old toggle off before it reports the new one,
    // the second changes nothing, and the third gives "1-".
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+", "1-", "2-"}));
}

TEST_F(Controls, ASliderClampsItsValueAndFollowsThePointer) {
    auto& slider = Control<Engine::Slider>("Slider", {0, 0}, {800, 100});
    // Has no size of its own: the anchors alone set its extent, so the slider shows its value by
    // moving them. A value of 3 out of 10 puts the right anchor at 0.3.
    Engine::RectTransform& fill = Element(slider.GetSceneObject(), "Fill", {0, 0}, {0, 0});
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({1, 1});
    slider.fillRect = &fill;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&seen](float value) { seen.push_back(value); });
    // Clamped to the maximum of 10; the 3.4 below is inside the range and is rounded to 3.
    slider.SetValue(12.7f);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(3.4f);
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.3f);
    slider.SetValueWithoutNotify(-5);
    EXPECT_EQ(slider.Value(), 0);
    Tap({200, 0});  // three quarters along the track
    // The track runs from -400 to 400, so x = 200 is 0.75 of it; that gives 7.5, rounded to 8.
    EXPECT_EQ(slider.Value(), 8);
    // The silent change to 0 is missing.
    EXPECT_EQ(seen, (std::vector<float>{10, 3, 8}));
}

TEST_F(Controls, AScrollViewGlidesOnAfterADragAndSpringsBackFromAnEdge) {
    auto& scroll = Control<Engine::ScrollRect>("Scroll", {0, 0}, {400, 400});
    scroll.GetSceneObject().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& content = Element(scroll.GetSceneObject(), "Content", {0, 0}, {400, 1200});
    // Anchored and pivoted at the top left, so position 0 lines the content up with the top of the
    // view. At 1200 high in a view of 400 it has 800 units to scroll, and a positive y moves it
    // up.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.content = &content;
    scroll.horizontal = false;
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);  // at the top

    // Dragging up by 200 units stays well inside the scroll range, so no edge acts on the speed
    // measured here.
    Drag({0, -100}, {0, 100}, 4, 1.0 / 60);
    float released = content.AnchoredPosition().y;
    EXPECT_GT(released, 100);
    EXPECT_GT(scroll.Velocity().y, 1000);  // units a second
    Step(1, 0.1);
    float glided = content.AnchoredPosition().y;
    EXPECT_GT(glided, released + 50);
    Step(1, 0.1);
    // Both steps last 0.1 seconds, so the distances compare directly: the second must be shorter
    // than the first.
    EXPECT_LT(content.AnchoredPosition().y - glided, glided - released);  // slowing down
    Input().PointerDown(0, Pixels({0, 0}));                               // a press stops the glide
    Step(1, 0.1);
    EXPECT_EQ(scroll.Velocity(), Vector2(0));
    Input().PointerUp(0, Pixels({0, 0}));
    Step(60, 0.1);
    EXPECT_EQ(scroll.Velocity(), Vector2(0));

    // Pulled down past the top, it comes back to it.
    scroll.SetVerticalNormalizedPosition(1);
    Drag({0, 100}, {0, -100}, 4, 1.0 / 60);
    EXPECT_LT(content.AnchoredPosition().y, -20);
    EXPECT_GT(content.AnchoredPosition().y, -200);  // the rubber band gives less than the drag
    Step(30, 1.0 / 30);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1);

    // Clamped, it never leaves its limits.
    scroll.movementType = Engine::MovementType::Clamped;
    Drag({0, 100}, {0, -100}, 4, 1.0 / 60);
    // With the same drag but no rubber band, the content has to stay at the top edge.
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f);
}

TEST_F(Controls, AnInputFieldTakesTypedTextUpToItsLimit) {
    auto& field = Control<Engine::InputField>("Field", {0, 0}, {600, 120});
    auto& shown = Element(field.GetSceneObject(), "Text", {0, 0}, {600, 120})
                      .GetSceneObject()
                      .AddComponent<Engine::Text>();
    // Keeps the text, which covers the field completely, from taking the tap meant for the field.
    shown.raycastTarget = false;
    field.textComponent = &shown;
    field.characterLimit = 4;
    std::string ended;
    field.onEndEdit.AddListener([&ended](std::string text) { ended = std::move(text); });
    Input().TextTyped("x");  // not focused: ignored
    Step();
    EXPECT_EQ(field.GetText(), "");
    Tap({0, 0});
    EXPECT_TRUE(field.IsFocused());
    Input().TextTyped("h\xC3\xA9llo");
    Step();
    // The limit counts characters, not bytes: the accented letter takes two bytes in UTF-8, so
    // four characters are five bytes here.
    EXPECT_EQ(field.GetText(), "h\xC3\xA9ll");
    EXPECT_EQ(shown.text, "h\xC3\xA9ll");
    Input().KeyDown(Engine::KeyCode::Backspace);
    Step();
    // Backspace takes away one whole character, the last "l".
    EXPECT_EQ(field.GetText(), "h\xC3\xA9l");
    Input().KeyUp(Engine::KeyCode::Backspace);
    Input().KeyDown(Engine::KeyCode::Return);
    Step();
    EXPECT_FALSE(field.IsFocused());
    // Return ends the edit, and the event hands over the text as it stood then.
    EXPECT_EQ(ended, "h\xC3\xA9l");
}

}  // namespace

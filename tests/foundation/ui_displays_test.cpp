/*
 * Places interface components on fresh scene objects, feeds them values and compares what ends up
 * in the text, image, slider or mesh beside them. Elements are built by hand, or loaded from YAML
 * where an animator is needed. Many reactions come at once, inside the call; reveals, dragging and
 * delayed deactivation advance with Step, so the number of steps between two checks is part of
 * what is tested. Setters and listeners pass values on through callbacks, and a listener may wait
 * for another setter's publication.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"

#include "base/rotation.h"
#include "engine/input/input_state.h"
#include "engine/object/event.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "foundation/ui/activity_indicator_display.h"
#include "foundation/ui/display_listener.h"
#include "foundation/ui/display_setter.h"
#include "foundation/ui/dragable_ui.h"
#include "foundation/ui/fill_display.h"
#include "foundation/ui/multi_display.h"
#include "foundation/ui/ui_display.h"
#include "foundation/ui/ui_particle_system.h"

namespace {

using Ostrello::UIDisplay;

// The display fills its unused room with NUL characters, which a plain literal would drop:
// Padded("5.00", 10) is four characters and six NULs. The length counts bytes and must not be less
// than the text's, or resize cuts it.
std::string Padded(const std::string& text, std::size_t length) {
    std::string padded = text;
    padded.resize(length, '\0');
    return padded;
}

class UiDisplayTest : public Testing::ContentTest {
protected:
    /// An interface element with the components `add` puts on it.
    template <class... Components>
    Engine::SceneObject& Element(const std::string& name) {
        Engine::SceneObject& object = Create(name);
        object.AddComponent<Engine::RectTransform>();
        (object.AddComponent<Components>(), ...);
        return object;
    }
};

TEST_F(UiDisplayTest, NumbersArePaddedWithNulIntoOneGrowingBuffer) {
    Engine::SceneObject& object = Element<Engine::Text>("Score");
    auto& plain = *object.GetComponent<Engine::Text>();
    auto& display = object.AddComponent<UIDisplay>();

    // The buffer starts with room for 10 characters, so 5 becomes 5.00 and six NULs.
    display.SetDisplayText(5);
    EXPECT_EQ(plain.text, Padded("5.00", 10));
    EXPECT_EQ(display.Length(), 10);
    // Twelve characters do not fit in 10, so the room doubles to 20 and stays there for the
    // shorter numbers that follow.
    display.SetDisplayText(123456789);
    EXPECT_EQ(plain.text, "123456789.00");  // longer: no filler
    EXPECT_EQ(display.Length(), 12);
    display.SetDisplayText(1);
    EXPECT_EQ(plain.text, Padded("1.00", 20));  // up to the grown room, twice the old
    display.SetDisplayText(2.5f);
    EXPECT_EQ(plain.text, Padded("2.50", 20));
    display.SetDisplayText(std::string_view("é!"));  // characters, not bytes
    // Written out instead of using Padded: é is two bytes in UTF-8 but one character, so 18 NULs
    // make up the 20.
    EXPECT_EQ(plain.text, "é!" + std::string(18, '\0'));
    EXPECT_EQ(display.Length(), 20);
}

TEST_F(UiDisplayTest, EveryTextPresentIsWrittenAndNoneStillFormats) {
    Engine::SceneObject& both = Element<Engine::Text>("Both");
    auto& label = both.AddComponent<Engine::TextLabel>();
    auto& display = both.AddComponent<UIDisplay>();
    // Thousands are grouped and no decimals shown: 1234 becomes 1,234 pts, nine characters and one
    // NUL.
    display.format = "{0:N0} pts";
    display.SetDisplayText(1234);
    // Shorter than the ten NUL characters it started with: padded.
    EXPECT_EQ(both.GetComponent<Engine::Text>()->text, Padded("1,234 pts", 10));
    EXPECT_EQ(label.text, Padded("1,234 pts", 10));

    // Content binds a text to it.
    Engine::Event<> press;
    // Stands for a binding made in content: the method is found by its name and gets the stored
    // string rather than an event argument.
    Engine::PersistentCall call;
    call.target = &display;
    call.method = "SetDisplayText";
    call.argument = Engine::PersistentCall::Argument::String;
    call.stringValue = "Go";
    ASSERT_TRUE(press.Bind(call));
    press.Invoke();
    EXPECT_EQ(label.text, Padded("Go", 10));

    auto& bare = Create("Bare").AddComponent<UIDisplay>();
    bare.SetDisplayText(3);
    EXPECT_EQ(bare.Buffer(), Padded("3.00", 10));
    EXPECT_EQ(bare.Length(), 0);
}

TEST_F(UiDisplayTest, ARevealRunsOneCharacterAFrameThroughTheFiller) {
    Engine::SceneObject& object = Element<Engine::Text>("Prompt");
    auto& text = *object.GetComponent<Engine::Text>();
    auto& display = object.AddComponent<UIDisplay>();
    // Shows its first character at once, without a step.
    display.AnimateText("abc");
    EXPECT_EQ(text.text, "a");
    Step();
    EXPECT_EQ(text.text, "ab");
    Step();
    EXPECT_EQ(text.text, "abc");
    // Three characters are out and the buffer holds ten, so seven more steps write the filler; the
    // reveal ends one step after that.
    Step(7);
    EXPECT_EQ(text.text, Padded("abc", 10));
    EXPECT_TRUE(display.Animating());
    Step();
    EXPECT_FALSE(display.Animating());

    display.AnimateText("hello");
    Step();
    // Jumps to the full text with its filler and stops the reveal, so later steps add nothing.
    display.AnimateJump();
    EXPECT_FALSE(display.Animating());
    EXPECT_EQ(text.text, Padded("hello", 10));
    Step(3);
    EXPECT_EQ(text.text, Padded("hello", 10));
}

TEST_F(UiDisplayTest, AFillFollowsTheStoredValueBetweenItsBounds) {
    Engine::SceneObject& object = Element<Engine::UiImage>("Bar");
    auto& fill = object.AddComponent<Ostrello::FillDisplay>();
    auto& image = *object.GetComponent<Engine::UiImage>();
    fill.imageFillMin = 0.2f;
    fill.imageFillMax = 0.8f;
    fill.SetMinValue(0);
    fill.SetMaxValue(10);
    // Bounds 0 to 10 map to 0.2 to 0.8: 5 gives 0.2 + 0.6 * 0.5 = 0.5, while 20 and -5 are held at
    // the ends.
    for (auto [value, expected] : {std::pair{5.0f, 0.5f}, {20.0f, 0.8f}, {-5.0f, 0.2f}}) {
        fill.SetValue(value);
        EXPECT_FLOAT_EQ(image.fillAmount, expected) << value;
    }
    fill.SetMaxValue(40);  // the fill waits for the next value
    EXPECT_FLOAT_EQ(image.fillAmount, 0.2f);
    // 10 of 40 is a quarter: 0.2 + 0.6 * 0.25 = 0.35.
    fill.SetValue(10);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.35f);
    fill.SetMinValue(40);
    fill.SetValue(40);  // equal bounds: a fixed, finite fill
    EXPECT_FLOAT_EQ(image.fillAmount, 0.2f);

    Engine::SceneObject& slid = Element<Engine::Slider>("Slid");
    auto& withSlider = slid.AddComponent<Ostrello::FillDisplay>();
    withSlider.SetMaxValue(100);
    withSlider.SetValue(30);
    EXPECT_EQ(slid.GetComponent<Engine::Slider>()->maxValue, 100);
    EXPECT_EQ(withSlider.Value(), 30);
    EXPECT_EQ(withSlider.MaxValue(), 100);
}

TEST_F(UiDisplayTest, AMultiDisplayWritesOnlyItsFirstTarget) {
    Engine::SceneObject& object = Element<Engine::Slider, Engine::Text>("Dial");
    auto& multi = object.AddComponent<Ostrello::MultiDisplay>();
    multi.slider = object.GetComponent<Engine::Slider>();
    multi.text = object.GetComponent<Engine::Text>();
    // The slider comes before the text in the order of targets, so the text stays empty until
    // slider is cleared.
    multi.SetValue(0.5f);
    EXPECT_EQ(multi.slider->Value(), 0.5f);
    EXPECT_EQ(multi.text->text, "");

    multi.slider = nullptr;
    // Whole numbers with at least two digits; a half goes up, so 2.5 shows as 03.
    for (auto [value, shown] : {std::pair{7.6f, "08"}, {123.0f, "123"}, {2.5f, "03"}}) {
        multi.SetValue(value);
        EXPECT_EQ(multi.text->text, shown) << value;
    }

    Engine::SceneObject& gauge = Element<Engine::UiImage>("Gauge");
    auto& filled = gauge.AddComponent<Ostrello::MultiDisplay>();
    filled.image = gauge.GetComponent<Engine::UiImage>();
    // These pairs lie on (value - 0.1) / 0.875: 0.975 gives 1, and 1.2 gives 1.1 / 0.875 =
    // 1.2571429, which is not clamped to 1.
    for (auto [value, fill] : {std::pair{0.1f, 0.0f}, {0.975f, 1.0f}, {1.2f, 1.2571429f}}) {
        filled.SetValue(value);
        EXPECT_NEAR(filled.image->fillAmount, fill, 1e-5f) << value;
    }

    auto& needled = Create("Needle").AddComponent<Ostrello::MultiDisplay>();
    needled.needle = &needled.GetTransform();
    needled.SetValue(30);
    EXPECT_NEAR(Engine::Rotation::EulerAngles(needled.GetTransform().LocalRotation()).z, 30, 1e-3f);
}

TEST_F(UiDisplayTest, AnIndicatorStaysShownWhileAnyActivityRuns) {
    Load({{"templates/busy.yaml", R"(name: Busy
components:
  - Animator: {controller: animation/panel}
  - ActivityIndicatorDisplay: {autoDeactivate: true}
)"}});
    Engine::SceneObject& object = Place("templates/busy");
    Step();
    auto& busy = *object.GetComponent<Ostrello::ActivityIndicatorDisplay>();
    auto showing = [&] { return object.GetComponent<Engine::Animator>()->GetBool("Showing"); };
    busy.Show();
    busy.Show();
    // Two shows need two hides: one activity remains and the indicator stays visible.
    busy.Hide();
    EXPECT_EQ(busy.ActivityCount(), 1);
    EXPECT_TRUE(showing());
    busy.Hide();
    EXPECT_FALSE(showing());
    // A surplus Hide leaves the count at 0, so the next Show counts as the first again.
    busy.Hide();
    EXPECT_EQ(busy.ActivityCount(), 0);

    // A new activity during the deactivation delay shows it again, and it stays.
    Step(3, 0.1);
    busy.Show();
    EXPECT_TRUE(showing());
    Step(10, 0.1);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(busy.ActivityCount(), 1);
}

TEST_F(UiDisplayTest, ADraggedElementKeepsItsOffsetFromThePointer) {
    auto& input = world_->RunStatic<Engine::InputState>();
    // As a system of the world, the input takes in pointer events on Step, which is why a step
    // follows each of them.
    world_->AddSystem(input);
    Engine::Screen::State().size = {540, 960};
    input.SetScreenSize({540, 960});
    auto& drag = Create("Card").AddComponent<Ostrello::DragableUI>();
    drag.GetTransform().SetPosition({100, 200, 0});
    int stops = 0;
    drag.onStopDragging.AddListener([&stops] { ++stops; });

    input.PointerDown(0, {90, 150});
    Step();
    const Engine::Vector2 start = Engine::Input::MousePosition();
    drag.StartDragging();
    input.PointerMove(0, {110, 130});
    Step();
    // Measured through MousePosition rather than taken from the PointerMove arguments, so the
    // check does not depend on how screen coordinates are converted.
    const Engine::Vector2 moved = Engine::Input::MousePosition() - start;
    EXPECT_NEAR(drag.GetTransform().Position().x, 100 + moved.x, 1e-4f);
    EXPECT_NEAR(drag.GetTransform().Position().y, 200 + moved.y, 1e-4f);
    drag.StopDragging();
    EXPECT_EQ(stops, 1);
    input.PointerMove(0, {300, 300});
    Step();
    EXPECT_NEAR(drag.GetTransform().Position().x, 100 + moved.x, 1e-4f);
}

TEST_F(UiDisplayTest, ASetterCallsLateRegistrantsAtOnceWithTheirOwnValue) {
    auto& setter = Create("Prompt").AddComponent<Ostrello::BaseDisplaySetter<bool>>();
    std::vector<std::string> heard;
    setter.RegisterOnSetDisplay(
        &setter, [&](bool v) { heard.push_back(std::string("early ") + (v ? "1" : "0")); }, true);
    // Nothing has been published yet, so the true given at registration is not used.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(setter.TryInvokeOnSetDisplay(false));
    auto id = setter.RegisterOnSetDisplay(
        &setter, [&](bool v) { heard.push_back(std::string("late ") + (v ? "1" : "0")); }, true);
    // The late registrant was called at once with its own true, not the published false; this call
    // then reaches both in order of registration.
    setter.InvokeOnSetDisplay(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"early 0", "late 1", "early 1", "late 1"}));
    setter.UnregisterOnSetDisplay(id);
    setter.InvokeOnSetDisplay(false);
    EXPECT_EQ(heard.back(), "early 0");

    auto& lonely = Create("Lonely").AddComponent<Ostrello::BaseDisplaySetter<std::string>>();
    // Nobody is registered, so the result is false, yet the publication is remembered.
    EXPECT_FALSE(lonely.TryInvokeOnSetDisplay("x"));
    EXPECT_TRUE(lonely.AlreadyInvoked());
}

TEST_F(UiDisplayTest, ParticlesBecomeQuadsCutFromTheSheet) {
    Engine::SceneObject& object = Create("Sparkles");
    object.AddComponent<Engine::RectTransform>();
    auto& system = object.AddComponent<Engine::ParticleSystem>();
    // Keeps the system from starting by itself, so the mesh is made from the two particles set by
    // hand.
    system.main.playOnStart = false;
    system.textureSheet.enabled = true;
    system.textureSheet.numTilesX = 2;
    system.textureSheet.numTilesY = 2;
    system.textureSheet.frameOverTime = Engine::AnimationCurve::Linear(0, 0.75f, 1, 0.75f);  // the last frame
    std::vector<Engine::Particle> particles(2);
    particles[0].position = {10, 20, 0};
    particles[0].startSize = {4, 4, 4};
    particles[0].startColor = Engine::Color32{255, 0, 0, 255};
    particles[1].position = {-5, 0, 0};
    particles[1].startSize = {2, 2, 2};
    // Centre (-5, 0) and size 2 put the unrotated first corner at (-6, -1); turned by 90 degrees
    // it lands on (-4, -1) or (-6, 1), a distance of 2 either way.
    particles[1].rotation = {0, 0, 90};
    system.SetParticles(particles, 2);
    auto& graphic = object.AddComponent<Ostrello::UIParticleSystem>();
    ASSERT_TRUE(graphic.Enabled());

    Engine::UiMesh mesh;
    graphic.PopulateMesh(mesh, Engine::Color::White, 1);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Half of size 4 on each side of the centre (10, 20): corners (8, 18) and (12, 22).
    EXPECT_EQ(mesh.vertices[0].position, Engine::Vector3(8, 18, 0));
    EXPECT_EQ(mesh.vertices[2].position, Engine::Vector3(12, 22, 0));
    EXPECT_EQ(mesh.vertices[0].uv, Engine::Vector2(0.5f, 1));  // the bottom right tile
    EXPECT_EQ(mesh.vertices[0].color, Engine::PackColor({1, 0, 0, 1}));
    // A quarter turn takes the first corner of the second quad to a neighbouring corner.
    EXPECT_NEAR(glm::length(Engine::Vector2(mesh.vertices[4].position) - Engine::Vector2(-6, -1)), 2, 1e-4f);

    auto& copy = Create("Copy").AddComponent<Ostrello::UIParticleSystem>();  // no particle system
    EXPECT_FALSE(copy.Enabled());
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Warning, "Copy has no particle system to draw"));
    graphic.color = Engine::Color{0, 1, 0, 1};
    graphic.raycastTarget = false;
    // The first graphic is the source; the second takes its colour and raycast flag.
    Ostrello::UIParticleSystem::Copy(graphic, copy);
    EXPECT_EQ(copy.color, graphic.color);
    EXPECT_FALSE(copy.raycastTarget);
}

TEST_F(UiDisplayTest, AListenerWaitsForItsParentsPublicationWhenAsked) {
    auto& parent = Create("First").AddComponent<Ostrello::BaseDisplaySetter<bool>>();
    auto& listener = Create("Second").AddComponent<Ostrello::BaseDisplayListener<bool>>();
    listener.waitForParentDisplay = true;
    listener.parentDisplaySetter = &parent.GetSceneObject();  // the object: its setter is found
    std::vector<bool> runs;
    // The true is held back because the listener waits; its callback later gets the false its
    // parent publishes.
    listener.Initialize([&runs](bool v) { runs.push_back(v); }, true);
    EXPECT_TRUE(runs.empty());
    parent.InvokeOnSetDisplay(false);
    EXPECT_EQ(runs, std::vector<bool>{false});
    EXPECT_EQ(listener.ParentDisplay(), &parent);

    // A listener is a setter too, so prompts chain; without waiting it runs at once.
    auto& third = Create("Third").AddComponent<Ostrello::BaseDisplayListener<bool>>();
    third.parentDisplaySetter = &listener;
    third.Initialize([&runs](bool v) { runs.push_back(v); }, true);
    EXPECT_EQ(runs, (std::vector<bool>{false, true}));

    // A reference that gives no setter is reported and cleared, and the listener does not wait.
    auto& lost = Create("Lost").AddComponent<Ostrello::BaseDisplayListener<bool>>();
    lost.waitForParentDisplay = true;
    lost.parentDisplaySetter = &Create("Plain");
    // Plain carries no setter, so nothing could end the wait; the callback runs at once, as the
    // third run.
    lost.Initialize([&runs](bool v) { runs.push_back(v); }, false);
    EXPECT_EQ(runs.back(), false);
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_FALSE(lost.parentDisplaySetter);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Cannot convert"));
    log_.Clear();
}

}  // namespace

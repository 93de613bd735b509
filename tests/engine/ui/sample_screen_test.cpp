/*
 * Loads a screen from content files, instantiates it, draws it and presses its buttons, so that
 * importing, layout, drawing and input are tried together. Loading is asserted first because the
 * later steps use the template. The frame is written as a PNG and sampled at two points, and then
 * each button is pressed in turn while listeners collect the names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ui_fixture.h"

#include "engine/content/content_library.h"
#include "engine/graphics/graphics_registration.h"
#include "engine/scene/cloner.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace {

using Testing::Near;

class SampleScreen : public Testing::UiTest {};

// A screen written as content: a cream panel with a title and three buttons with icons and labels.
TEST_F(SampleScreen, LoadsFromContentDrawsAndTakesPresses) {
    Engine::ContentLibrary library;
    Engine::AddGraphicsImporters(library);
    ASSERT_TRUE(library.LoadFolder(AMBERGROVE_SOURCE_DIR "/tests/engine/ui/content"));
    // The first logged error is added to the failure, so a broken content file can be told from
    // the test output.
    ASSERT_EQ(library.ErrorCount(), 0) << (log_.Messages(Engine::Log::Level::Error).empty()
                                               ? ""
                                               : log_.Messages(Engine::Log::Level::Error).front());
    // At 1080 x 1920 one unit is one pixel, so the sample points below are plain pixel offsets
    // from the centre (540, 960).
    SetScreen({1080, 1920});
    Engine::GraphicsContext::Current().artScale = 1;
    Engine::GraphicsContext::Current().artGeneration++;
    Engine::SceneObject& screen = Engine::Instantiate(*library.Template("templates/sample-screen"));
    Step(2);

    Engine::Image image = Draw();
    // Setting this variable to a path keeps the picture there for a look; otherwise it goes to the
    // test's temporary folder.
    const char* keep = std::getenv("AMBERGROVE_UI_SAMPLE");
    std::filesystem::path file = keep ? std::filesystem::path(keep)
                                      : std::filesystem::path(::testing::TempDir()) / "sample-screen.png";
    EXPECT_TRUE(Engine::WritePngFile(image, file));
    // The tolerance of 0.02 allows about 5 of 255 levels in a channel.
    EXPECT_TRUE(
        Near(PixelAt(image, {-300, 250}), {1, 248 / 255.0f, 236 / 255.0f, 1}, 0.02f));  // the panel's cream
    EXPECT_TRUE(
        Near(PixelAt(image, {0, 800}), {168 / 255.0f, 218 / 255.0f, 220 / 255.0f, 1}, 0.02f));  // the sky

    std::vector<Engine::Button*> buttons;
    screen.GetComponentsInChildren(buttons);
    ASSERT_EQ(buttons.size(), 3u);
    std::string pressed;
    for (Engine::Button* button : buttons) {
        Engine::SceneObject& object = button->GetSceneObject();
        // The listener refers to `pressed` and to the object, so both must outlive the presses.
        // The names are joined in the order of the clicks, which the last check compares.
        button->onClick.AddListener([&pressed, &object] { pressed += object.name + " "; });
        // Every label fits its button.
        EXPECT_TRUE(object.Find("Label")->GetComponent<Engine::Text>()->Layout().fits);
    }
    for (Engine::Button* button : buttons) {
        // Corners 0 and 2 are diagonal, so their midpoint is the centre. World corners on this
        // screen canvas are already pixels and go to the input without the fixture's conversion.
        auto corners = dynamic_cast<Engine::RectTransform&>(button->GetTransform()).GetWorldCorners();
        Engine::Vector2 centre((corners[0] + corners[2]) / 2.0f);
        Input().PointerDown(0, centre);
        Step();
        Input().PointerUp(0, centre);
        Step(10);
    }
    EXPECT_EQ(pressed, "Light Water Love ");
}

}  // namespace

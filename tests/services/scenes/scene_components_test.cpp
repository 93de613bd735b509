/*
 * Checks the components that react to scene loading: the loading screen, the scene events, the
 * filter, the quickload keys and the scene text. Tests build objects in the fixture's world, ask
 * for scenes through SceneControls or the world itself, step frames and read what became visible.
 * The scenes come from a BuiltScenes source, whose settings can add components to a root. Where a
 * component must find its fields set when it starts, its object stays inactive until they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_state.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "foundation/application/task_observer.h"
#include "services/scenes/built_scenes.h"
#include "services/scenes/loading_display.h"
#include "services/scenes/scene_controls.h"
#include "services/scenes/scene_events.h"
#include "services/scenes/scene_filter.h"
#include "services/scenes/scene_quickload.h"
#include "services/scenes/scene_text.h"
#include "services/services_fixture.h"

namespace Samples {

// A task with fixed progress.
class Progress : public Engine::Component, public Ostrello::ITask {
public:
    static void Describe(Engine::TypeBuilder<Progress>&) {}
    std::string TaskKey() const override { return "Loading"; }
    std::string TaskMessage() const override { return message; }
    int TotalTasks() const override { return total; }
    int CompletedTasks() const override { return completed; }
    std::string message;
    int total = 1;
    int completed = 0;
};

// Counts the calls that events bind to it.
class Tally : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Tally>& type) {
        // The PersistentCall in the scene events test finds these methods by name, so the strings
        // must match on both sides.
        type.Method("Started", &Tally::Started).Method("Restarted", &Tally::Restarted);
    }
    void Started() { ++starts; }
    void Restarted() { ++restarts; }
    int starts = 0;
    int restarts = 0;
};

}  // namespace Samples

namespace {

using Ostrello::LoadingDisplay;
using Ostrello::SceneControls;
using Ostrello::StateMethod;
using Ostrello::TaskObserver;
using Samples::Progress;
using Samples::Tally;

class SceneComponentsTest : public Testing::ServicesTest {
protected:
    SceneComponentsTest() {
        Engine::TypeRegistry::Add<Progress, Engine::Component>("Progress");
        Engine::TypeRegistry::Add<Tally, Engine::Component>("Tally");
        // The world is given the address of source_, which must stay alive for as long as scenes
        // are loaded.
        world_->SetSceneSource(&source_);
    }

    /// A loading screen with a bar and a message, whose hide deactivates it, so that it can be seen.
    LoadingDisplay& Screen() {
        Engine::SceneObject& object = Create("Loading");
        // Inactive while the fields and children are set, so that the display starts with all of
        // them in place.
        object.SetActive(false);
        auto& display = object.AddComponent<LoadingDisplay>();
        display.hideOnCreated = false;
        display.autoDeactivate = true;
        display.deactivateDelay = 0;
        display.displayBar = &object.CreateChild("Bar").AddComponent<Engine::Slider>();
        display.displayText = &object.CreateChild("Message").AddComponent<Engine::Text>();
        object.SetActive(true);
        return display;
    }
    static bool Showing(const LoadingDisplay& display) { return display.GetSceneObject().ActiveSelf(); }
    // Makes the task but does not register it; a test does that when its progress should count.
    Progress& Task(int total = 1) {
        Progress& task = Create("Task").AddComponent<Progress>();
        task.total = total;
        return task;
    }

    Testing::BuiltScenes source_;
    SceneControls controls_;
};

TEST_F(SceneComponentsTest, LoadingScreenShowsDuringADelayedLoadAndHidesAfterIt) {
    LoadingDisplay& display = Screen();
    // Nine frames are 0.3 s, so thirty are one second, enough for a screen without tasks to go
    // away.
    Step(30);
    EXPECT_FALSE(Showing(display));

    controls_.LoadSceneAdditive("Hud");
    // The request itself brings the screen up, before a frame has passed.
    EXPECT_TRUE(Showing(display));
    Step();
    // The waiting load counts as a task with nothing completed and no message.
    EXPECT_EQ(display.displayBar->Value(), 0);
    EXPECT_TRUE(display.displayBar->GetSceneObject().ActiveSelf());
    EXPECT_EQ(display.displayText->text, "");

    Step(15);  // the load is done: the hide waits half a second more
    EXPECT_TRUE(SceneControls::IsLoaded("Hud"));
    EXPECT_TRUE(Showing(display));
    Step(20);
    EXPECT_FALSE(Showing(display));
}

TEST_F(SceneComponentsTest, LoadingScreenFollowsTheGroupAndRidesOutShortGaps) {
    LoadingDisplay& display = Screen();
    Progress& first = Task(2);
    first.completed = 1;
    first.message = "Trees";
    Progress& second = Task(2);
    TaskObserver::RegisterTask(first);
    TaskObserver::RegisterTask(second);
    // Only the first task is left, so the bar shows its 1 of 2, or 0.5, and the text is its
    // message.
    TaskObserver::DeregisterTask(second);
    Step();
    EXPECT_TRUE(Showing(display));
    EXPECT_FLOAT_EQ(display.displayBar->Value(), 0.5f);
    EXPECT_EQ(display.displayText->text, "Trees");

    TaskObserver::DeregisterTask(first);
    Step(9);  // 0.3 s
    // The gap of 0.3 s is shorter than the half second before a hide, so the new task must call
    // the hide off. The full second that follows would otherwise have hidden the screen.
    TaskObserver::RegisterTask(second);
    Step(30);
    EXPECT_TRUE(Showing(display));
}

TEST_F(SceneComponentsTest, ABoundShowHoldsTheScreenUpUntilItsHide) {
    LoadingDisplay& display = Screen();
    Step(30);
    display.Show();
    Step(30);
    EXPECT_TRUE(Showing(display));
    // Show holds the screen by a task of its own in the "Loading" group, which Hide takes out
    // again.
    EXPECT_EQ(TaskObserver::GetTaskCount("Loading"), 1);
    EXPECT_EQ(display.displayBar->Value(), 0);  // 0 of 0
    display.Hide();
    Step(30);
    EXPECT_FALSE(Showing(display));
}

TEST_F(SceneComponentsTest, AScreenDestroyedWhileShownLeavesNoTaskBehind) {
    LoadingDisplay& shown = Screen();
    shown.Show();
    Engine::World::Current().Destroy(shown.GetSceneObject());
    Step();
    EXPECT_EQ(TaskObserver::GetTaskCount("Loading"), 0);
    // A task left behind by the first screen would keep this one up as well.
    LoadingDisplay& later = Screen();
    Step(30);
    EXPECT_FALSE(Showing(later));
}

TEST_F(SceneComponentsTest, SceneEventsRaiseTheStartOrRestartOfTheirScene) {
    // Runs each time Garden is built, so a restarted scene gets a new Tally with both counts at 0.
    source_.settings["Garden"] = [](Ostrello::SceneBuilder&, Engine::SceneObject& root) {
        Tally& tally = root.AddComponent<Tally>();
        auto& events = root.AddComponent<Ostrello::SceneEvents>();
        Engine::PersistentCall call;
        call.target = &tally;
        call.method = "Started";
        events.onSceneStart.Bind(call);
        call.method = "Restarted";
        events.onSceneRestart.Bind(call);
    };
    // Looks the component up on each call, because a restart replaces the root and a kept pointer
    // would no longer be valid.
    auto tally = [&] { return world_->FindObject("Garden Root")->GetComponent<Tally>(); };
    controls_.LoadScene("Garden");
    Step(20);
    EXPECT_EQ(tally()->starts, 1);
    controls_.RestartScene();
    Step(20);
    // The new Tally heard only the restart; the start counted earlier went with the old one.
    EXPECT_EQ(tally()->starts, 0);
    EXPECT_EQ(tally()->restarts, 1);
    // While it exists it hears the next request too, before its scene goes.
    Tally* old = tally();
    controls_.LoadSceneAdditive("Hud");
    Step(20);
    // The additive load leaves Garden in place, so old still points to a live Tally, whose count
    // goes from 0 to 1.
    EXPECT_EQ(old->starts, 1);
}

TEST_F(SceneComponentsTest, SceneFilterFollowsTheRegistry) {
    Engine::SceneObject& shopOnly = Create("Shop Sign");
    shopOnly.SetActive(false);
    auto& kept = shopOnly.AddComponent<Ostrello::SceneFilter>();
    // Either entry is enough to pass: Shop alone brings the object back below, with Map never
    // loaded.
    kept.filter = {{"Map"}, {"Shop"}};
    shopOnly.SetActive(true);
    Engine::SceneObject& doomed = Create("Map Sign");
    doomed.AddComponent<Ostrello::SceneFilter>().filterPassAction = StateMethod::Destroy;
    Step();
    EXPECT_FALSE(shopOnly.ActiveSelf());
    // Searched by name, since the reference to a destroyed object must not be used.
    EXPECT_EQ(world_->FindObject("Map Sign"), nullptr);

    // Loads through the world, without SceneControls, so the filter has to react to the scene
    // itself and not to a request.
    world_->LoadScene("Shop", Engine::LoadSceneMode::Additive);
    Step();
    // The filter reactivates its own object, so it must keep listening while that object is
    // inactive.
    EXPECT_TRUE(shopOnly.ActiveSelf());
    world_->UnloadScene("Shop");
    Step();
    EXPECT_FALSE(shopOnly.ActiveSelf());
}

TEST_F(SceneComponentsTest, QuickloadKeysLoadTheScenesOfTheBuildList) {
    auto& input = world_->RunStatic<Engine::InputState>();
    world_->AddSystem(input);
    Engine::SceneObject& shortcuts = Create("Shortcuts");
    shortcuts.AddComponent<Ostrello::SceneQuickload>();
    // A load that replaces the current scene would otherwise take the shortcuts with it, and the
    // later digits would do nothing.
    world_->KeepAcrossLoads(shortcuts);
    for (int digit = 0; digit <= 9; ++digit) {
        // The cast relies on the codes from Alpha0 to Alpha9 being consecutive.
        input.KeyDown(static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Alpha0) + digit));
        Step(2);
    }
    // Ten keys meet five scenes: each scene is built once, and the keys left over load nothing.
    EXPECT_EQ(source_.built,
              (std::map<std::string, int>{{"Menu", 1}, {"Garden", 1}, {"Hud", 1}, {"Shop", 1}, {"Map", 1}}));
    EXPECT_EQ(world_->ActiveScene()->Name(), "Map");
}

TEST_F(SceneComponentsTest, SceneTextNamesTheActiveScene) {
    Engine::SceneObject& label = Create("Label");
    label.SetActive(false);
    Engine::Text& text = label.AddComponent<Engine::Text>();
    auto& sceneText = label.AddComponent<Ostrello::SceneText>();
    // The active scene is named "Test", which has two entries; the later one wins, so the text
    // becomes "Second".
    sceneText.sceneTextConversions = {{"Test", "First"}, {"Other", "Never"}, {"Test", "Second"}};
    label.SetActive(true);
    // The text comes after a short wait: it is still empty after five frames and filled after ten.
    Step(5);
    EXPECT_EQ(text.text, "");
    Step(5);
    EXPECT_EQ(text.text, "Second");

    sceneText.useSceneName = true;
    // Makes the label read the scene name again, this time without conversion.
    SceneControls::SceneStart();
    Step(10);
    EXPECT_EQ(text.text, "Test");
}

}  // namespace

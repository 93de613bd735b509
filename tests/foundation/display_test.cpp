/*
 * Runs display panels through showing, hiding and timed waits, and checks the object's activity,
 * the animator's state, the Showing parameter and the canvas group after simulated frames. The
 * fixture loads two templates for each test, and its Panel helper places one and takes its first
 * frame, so a test starts from a hidden panel. A test then calls the behaviour and steps the world
 * by a chosen frame length, which makes the waits exact without real time passing. The last test
 * adds the behaviour to a bare object instead, to cover a display that has no animator.
 */
#include <gtest/gtest.h>

#include "display_fixture.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "foundation/display/display_behaviour.h"

namespace {

using Engine::CanvasGroup;
using Ostrello::DisplayBehaviour;

class DisplayTest : public Testing::ContentTest {
protected:
    // Both controllers come from the panel content that Load merges in, so only the templates are
    // listed. The first also deactivates its object after hiding; the second is moved by triggers.
    DisplayTest() {
        Load({{"templates/panel.yaml", R"(name: Panel
components:
  - CanvasGroup: {}
  - Animator: {controller: animation/panel}
  - DisplayBehaviour: {autoDeactivate: true}
)"},
              {"templates/triggered-panel.yaml", R"(name: Panel
components:
  - CanvasGroup: {}
  - Animator: {controller: animation/triggered-panel}
  - DisplayBehaviour: {showWithTriggers: true}
)"}});
    }

    /// A panel from content after its first frame, which hides it.
    DisplayBehaviour& Panel(const char* path = "templates/panel") {
        Engine::SceneObject& object = Place(path);
        // This frame has to pass before a test calls Show, because the first frame hides the panel
        // and would undo an earlier call.
        Step();
        return *object.GetComponent<DisplayBehaviour>();
    }
    static float Alpha(DisplayBehaviour& panel) { return panel.GetComponent<CanvasGroup>()->alpha; }
    static bool Showing(DisplayBehaviour& panel) {
        return panel.GetComponent<Engine::Animator>()->GetBool(DisplayBehaviour::SHOWING_KEY);
    }
    static bool Active(DisplayBehaviour& panel) { return panel.GetSceneObject().ActiveSelf(); }
};

TEST_F(DisplayTest, ThePanelFadesInThroughItsAnimatorAndDeactivatesAfterTheHideDelay) {
    DisplayBehaviour& panel = Panel();
    EXPECT_FALSE(Active(panel));

    panel.Show();
    EXPECT_TRUE(Active(panel));  // at once, inside the call
    EXPECT_TRUE(Showing(panel));
    Step(2);
    EXPECT_TRUE(InState(panel.GetSceneObject(), "Shown"));
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_TRUE(panel.GetComponent<CanvasGroup>()->interactable);

    panel.Hide();
    EXPECT_FALSE(panel.GetComponent<CanvasGroup>()->interactable);
    Step(2);
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
    EXPECT_TRUE(Active(panel));  // the hide animation has its time
    // Fifteen frames of 0.03 s add 0.45 s to the two frames already taken, which outlasts the hide
    // delay.
    Step(15, 0.03);
    EXPECT_FALSE(Active(panel));
}

TEST_F(DisplayTest, ShowAndHideDuringTheDelaysRestartOrCancelThem) {
    DisplayBehaviour& panel = Panel();
    panel.autoHide = true;
    panel.Show();
    // 1.5 s pass before the second Show and 1.5 s after it. Without a restart the panel would have
    // hidden 2 s after the first call; the six further frames reach 2.1 s after the second.
    Step(15, 0.1);
    panel.Show();  // a fresh two seconds from here
    Step(15, 0.1);
    EXPECT_TRUE(Showing(panel));
    Step(6, 0.1);
    EXPECT_FALSE(Showing(panel));  // hidden, and deactivating

    // The wait to deactivate is over 0.3 s old when Hide starts it again, so the object is still
    // active 0.4 s later and inactive after 0.6 s.
    Step(3, 0.1);
    panel.Hide();  // restarts the full delay
    Step(4, 0.1);
    EXPECT_TRUE(Active(panel));
    Step(2, 0.1);
    EXPECT_FALSE(Active(panel));

    panel.autoHide = false;
    panel.Show();
    panel.Hide();
    Step(2, 0.1);
    panel.Show();  // cancels the deactivation
    Step(10, 0.1);
    EXPECT_TRUE(Active(panel));
    EXPECT_TRUE(Showing(panel));
}

TEST_F(DisplayTest, ADelayedShowOutlivesAHideAndMayWaitInRealTime) {
    DisplayBehaviour& panel = Panel();
    panel.ShowAfterSeconds(3);
    panel.Hide();
    // 2.8 s fall short of the three and the next 0.3 s pass them.
    Step(28, 0.1);
    EXPECT_FALSE(Active(panel));
    Step(3, 0.1);
    EXPECT_TRUE(Active(panel));

    DisplayBehaviour& still = Panel();
    still.realtimeRoutines = true;
    // At time scale 0 a wait in scaled time would never end, so only the real-time setting lets
    // this one finish after 3.1 s.
    Engine::Time::SetTimeScale(0);
    still.ShowAfterSeconds(3);
    Step(31, 0.1);
    EXPECT_TRUE(Active(still));
}

TEST_F(DisplayTest, WaitsEndQuietlyForADisplayDestroyedMeanwhile) {
    DisplayBehaviour& panel = Panel();
    panel.ShowAfterSeconds(1);
    panel.autoHide = true;
    panel.Show();
    Engine::World::Current().Destroy(panel.GetSceneObject());
    // Four seconds take in both the delayed show and the automatic hide that were pending at the
    // destruction.
    Step(40, 0.1);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 0);
}

TEST_F(DisplayTest, AShowBeforeTheFirstFrameIsUndoneByIt) {
    Engine::SceneObject& object = Place("templates/panel");
    object.GetComponent<DisplayBehaviour>()->Show();
    Step();
    EXPECT_FALSE(object.ActiveSelf());

    Engine::SceneObject& kept = Place("templates/panel");
    kept.GetComponent<DisplayBehaviour>()->hideOnCreated = false;
    Step();
    EXPECT_TRUE(kept.ActiveSelf());
}

TEST_F(DisplayTest, TriggersOrTheBoolDriveTheAnimatorButNeverBoth) {
    struct Case {
        const char* panel;
        bool triggers;
        const char* shownState;
    };
    // The triggered controller moves only on triggers: set "Showing" alone, it stays hidden.
    for (Case c :
         {Case{"templates/triggered-panel", true, "Shown"},
          Case{"templates/triggered-panel", false, "Hidden"}, Case{"templates/panel", false, "Shown"}}) {
        DisplayBehaviour& panel = Panel(c.panel);
        // This overrides the template's own setting, so the second case writes only the Bool to a
        // controller that listens to triggers.
        panel.showWithTriggers = c.triggers;
        panel.Show();
        Step(2);
        EXPECT_TRUE(InState(panel.GetSceneObject(), c.shownState)) << c.panel << c.triggers;
        EXPECT_EQ(Showing(panel), !c.triggers) << c.panel << c.triggers;
        panel.Hide();
        Step(2);
        EXPECT_TRUE(InState(panel.GetSceneObject(), "Hidden")) << c.panel << c.triggers;
        EXPECT_FALSE(Showing(panel));
    }
}

TEST_F(DisplayTest, AHiddenAnimatorIsSwitchedOnBeforeEachChangeWhenExpected) {
    DisplayBehaviour& panel = Panel();
    auto* animator = panel.GetComponent<Engine::Animator>();
    animator->SetEnabled(false);
    panel.Show();
    EXPECT_TRUE(animator->Enabled());

    animator->SetEnabled(false);
    panel.expectTemporaryAnimator = false;
    // Show switched the animator on under the default setting; with the expectation off, Hide
    // leaves it disabled.
    panel.Hide();
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(DisplayTest, TheSettersChangeOnlyTheParameterAndOnlyWithAnimation) {
    DisplayBehaviour& panel = Panel();
    panel.SetShowing(true);
    EXPECT_TRUE(Showing(panel));
    EXPECT_FALSE(Active(panel));
    // The argument is inverted: true here writes false to the parameter.
    panel.SetNotShowing(true);
    EXPECT_FALSE(Showing(panel));
    panel.ToggleBool("Showing");
    EXPECT_TRUE(Showing(panel));
    panel.SetBoolFalse("Showing");
    EXPECT_FALSE(Showing(panel));
    panel.SetBoolTrue("Showing");
    EXPECT_TRUE(Showing(panel));

    panel.showWithAnimation = false;
    panel.SetBoolFalse("Showing");
    panel.ToggleBool("Showing");
    EXPECT_TRUE(Showing(panel));
    panel.Hide();  // nothing to animate: the object stays as it is
    EXPECT_TRUE(Showing(panel));
}

TEST_F(DisplayTest, WithoutAnAnimatorShowingActivatesAndHidingChangesNothing) {
    Engine::SceneObject& object = Create("Plain");
    auto& plain = object.AddComponent<DisplayBehaviour>();
    plain.debug = true;
    Step();
    plain.Show();
    plain.SetShowing(true);
    plain.Hide();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Showing - Plain"));
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Hiding - Plain"));
    // Unlike Hide, this deactivates the object at once, even without an animator.
    plain.HideIfActive();
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace

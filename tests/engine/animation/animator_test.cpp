/*
 * Drives animators frame by frame through small controllers loaded from YAML text and checks their
 * states, blends, callbacks and root motion. The panel's two clips hold a Swatch's alpha at 0 and
 * 1, so the alpha shows how far a blend has come. StateTally copies attached to the states write
 * to one shared journal, whose order tells when each animator was called. Content must be loaded
 * before panels are made, and parameter changes show in the state at the next Step.
 */
#include <string>
#include <vector>

#include "animation_fixture.h"

#include "engine/scene/transform.h"

namespace {

using Engine::Animator;
using Testing::Swatch;

/// Notes its callbacks, and which animators called this copy.
class StateTally : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<StateTally>& type) {
        type.Field("label", &StateTally::label)
            .Field("disable", &StateTally::disable)
            .Field("deactivate", &StateTally::deactivate);
    }
    void OnStateEnter(Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override {
        // Noted first, so that the entry is on record before the callback switches its own
        // animator off.
        Note(animator, "enter", state, layer);
        if (disable) animator.SetEnabled(false);
        if (deactivate) animator.GetSceneObject().SetActive(false);
    }
    void OnStateUpdate(Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override {
        Note(animator, "update", state, layer);
        lastNormalizedTime = state.normalizedTime;
    }
    void OnStateExit(Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override {
        Note(animator, "exit", state, layer);
    }

    std::string label;
    bool disable = false;
    bool deactivate = false;
    std::vector<Animator*> callers;
    float lastNormalizedTime = -1;
    // Shared by all copies, so calls from different animators stand in one order; it outlives a
    // test and has to be cleared.
    static inline std::vector<std::string> journal;

private:
    // A line reads object:label:event, such as "First:Hidden:enter". A trailing ? marks a wrong
    // layer or state name, so a bad argument also fails the journal comparisons.
    void Note(Animator& animator, const char* what, const Engine::AnimatorStateInfo& state, int layer) {
        if (std::find(callers.begin(), callers.end(), &animator) == callers.end())
            callers.push_back(&animator);
        std::string line = animator.GetSceneObject().name + ":" + label + ":" + what;
        if (layer != 0 || !state.IsName("Base." + label)) line += "?";
        // Updates are many: only their first in a row is noted.
        if (journal.empty() || journal.back() != line || std::string(what) != "update")
            journal.push_back(line);
    }
};

// Hidden blends into Shown over half a second; the ways back have no duration and cut at once. The
// last transition needs both its conditions, Showing off and Pace above 1, and the default Pace of
// 0.5 does not meet the second.
constexpr const char* PanelController = R"(AnimatorController:
  parameters:
    - {name: Showing, type: Bool}
    - {name: Hide, type: Trigger}
    - {name: Pace, type: Float, defaultFloat: 0.5}
  layers:
    - name: Base
      defaultState: Hidden
      states:
        - name: Hidden
          clip: clips/hidden
          behaviours: [behaviours/hidden]
          transitions:
            - {to: Shown, conditions: [{parameter: Showing, mode: If}], duration: 0.5}
        - name: Shown
          clip: clips/shown
          behaviours: [behaviours/shown]
          transitions:
            - {to: Hidden, conditions: [{parameter: Hide, mode: If}]}
            - {to: Hidden, conditions: [{parameter: Showing, mode: IfNot}, {parameter: Pace, mode: Greater, threshold: 1}]}
)";

class AnimatorTest : public Testing::AnimationTest {
protected:
    AnimatorTest() {
        // The behaviour files below name StateTally, so the type has to be registered before they
        // load.
        Engine::TypeRegistry::Add<StateTally, Engine::StateMachineBehaviour>("StateTally");
        StateTally::journal.clear();
        Load({
            {"animation/panel.yaml", PanelController},
            {"clips/hidden.yaml",
             "AnimationClip:\n  loop: true\n  length: 1\n  curves:\n"
             "    - {component: Swatch, property: color.a, curve: [[0, 0]]}"},
            {"clips/shown.yaml",
             "AnimationClip:\n  loop: true\n  length: 2\n  curves:\n"
             "    - {component: Swatch, property: color.a, curve: [[0, 1]]}\n"
             "    - {component: Swatch, property: count, curve: [[0, 0], [2, 20]]}"},
            {"behaviours/hidden.yaml", "StateTally: {label: Hidden}"},
            {"behaviours/shown.yaml", "StateTally: {label: Shown}"},
        });
    }

    // Panels share the loaded controller, but each has its own Swatch; the clips' curves give no
    // path and so find it on the animated object itself.
    Animator& MakePanel(const std::string& panelName) {
        Engine::SceneObject& object = Create(panelName);
        object.AddComponent<Swatch>();
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(&Asset<Engine::AnimatorController>("animation/panel"));
        return animator;
    }
    // Equals the weight of Shown in a blend, since Hidden keys 0 and Shown keys 1.
    static float Alpha(const Animator& animator) { return animator.GetComponent<Swatch>()->color.a; }
};

TEST_F(AnimatorTest, FollowsABoolWithACrossFadeAndATriggerThatIsConsumed) {
    Animator& panel = MakePanel("Panel");
    Step(1, 0.25);
    EXPECT_TRUE(panel.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_FLOAT_EQ(Alpha(panel), 0.0f);
    EXPECT_FLOAT_EQ(panel.GetFloat("Pace"), 0.5f);

    panel.SetBool(Animator::StringToHash("Showing"), true);
    EXPECT_TRUE(panel.GetBool("Showing"));
    Step(1, 0.25);  // the transition starts: the new state at no weight yet
    EXPECT_TRUE(panel.GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    EXPECT_TRUE(panel.IsInTransition(0));
    EXPECT_FLOAT_EQ(Alpha(panel), 0.0f);
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(Alpha(panel), 0.5f);  // half way through the half-second blend
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(Alpha(panel), 1.0f);
    Step(1, 0.25);
    EXPECT_FALSE(panel.IsInTransition(0));

    panel.SetTrigger("Hide");
    // A pending trigger reads as a set bool until a transition uses it up.
    EXPECT_TRUE(panel.GetBool("Hide"));
    Step(1, 0.25);
    EXPECT_TRUE(panel.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_FALSE(panel.GetBool("Hide"));  // taken by the transition
    EXPECT_FLOAT_EQ(Alpha(panel), 0.0f);
    // Showing is still true: back to Shown, and then out again by two conditions together.
    Step(3, 0.25);
    EXPECT_TRUE(panel.GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    // This meets one of the two conditions; with Pace still at 0.5 the panel must stay in Shown.
    panel.SetBool("Showing", false);
    Step(1, 0.25);
    EXPECT_TRUE(panel.GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    panel.SetFloat("Pace", 2);
    Step(1, 0.25);
    EXPECT_TRUE(panel.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    // Parameters of the wrong name or type are a warning and change nothing.
    panel.SetInteger("Showing", 3);
    EXPECT_FALSE(panel.GetBool("Showing"));
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Warning, "SetInteger found no parameter"));
}

TEST_F(AnimatorTest, ALoopingStatesNormalizedTimeGrowsPastOne) {
    Animator& panel = MakePanel("Panel");
    // Play needs no parameter. Shown then holds although Showing is false, because Pace is not
    // above 1.
    panel.Play("Shown");
    Step(10, 0.25);  // 2.5 s into a state of 2 s
    Engine::AnimatorStateInfo state = panel.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Base.Shown"));
    EXPECT_TRUE(state.loop);
    EXPECT_FLOAT_EQ(state.length, 2.0f);
    // 2.5 s over a length of 2 s gives 1.25. The count curve climbs by 10 a second, so the wrapped
    // time of 0.5 s gives 5.
    EXPECT_FLOAT_EQ(state.normalizedTime, 1.25f);
    EXPECT_EQ(panel.GetComponent<Swatch>()->count, 5);  // the clip wrapped to 0.5 s
    panel.speed = 2;
    // At double speed 0.25 s counts as 0.5 s, a quarter of the clip, so 1.25 becomes 1.5.
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(panel.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
    panel.Play("Shown", 0, 0.25f);
    EXPECT_FLOAT_EQ(panel.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, StateBehavioursAreCalledOnTheirOwnCopyForEachAnimator) {
    Animator& first = MakePanel("First");
    Animator& second = MakePanel("Second");
    Step(2, 0.25);
    first.SetBool("Showing", true);
    Step(4, 0.25);
    // During the blend a frame calls the state being entered before the one being left. The blend
    // starts in the first of the last four frames, is half done in the second and complete in the
    // third, where Hidden gets its exit instead of an update.
    EXPECT_EQ(StateTally::journal,
              (std::vector<std::string>{
                  "First:Hidden:enter", "First:Hidden:update", "Second:Hidden:enter", "Second:Hidden:update",
                  "First:Hidden:update", "Second:Hidden:update", "First:Shown:enter", "First:Shown:update",
                  "First:Hidden:update", "Second:Hidden:update", "First:Shown:update", "First:Hidden:update",
                  "Second:Hidden:update", "First:Hidden:exit", "First:Shown:update", "Second:Hidden:update",
                  "First:Shown:update", "Second:Hidden:update"}))
        << "enter, updates while blending, exit once the blend is over";
    std::vector<StateTally*> copies;
    for (StateTally* each : {&Asset<StateTally>("behaviours/hidden"), &Asset<StateTally>("behaviours/shown")})
        EXPECT_TRUE(each->callers.empty()) << "the loaded behaviour itself is never called";
    // Each animator's copy is called by that animator alone, and is told the state's time.
    StateTally::journal.clear();
    second.Play("Shown", 0, 0.5f);
    Step(1, 0.5);
    // Play cuts without a blend, so Hidden's exit comes before Shown's enter, the reverse of the
    // timed transition above.
    EXPECT_EQ(StateTally::journal, (std::vector<std::string>{"Second:Hidden:exit", "Second:Shown:enter",
                                                             "First:Shown:update", "Second:Shown:update"}));
}

TEST_F(AnimatorTest, DisablingTheAnimatorOrItsObjectInsideACallbackIsSafe) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "object deactivated" : "animator disabled");
        // Loading again adds to the library: the controller loaded by the constructor is still
        // found below. The flag becomes 0 or 1 in the path, so the two passes use different files.
        Load({{"behaviours/stop-" + std::to_string(deactivate) + ".yaml",
               std::string("StateTally: {label: Shown, ") + (deactivate ? "deactivate" : "disable") +
                   ": true}"}});
        Engine::AnimatorController& controller = Asset<Engine::AnimatorController>("animation/panel");
        // Ahead of the usual Shown behaviour, the stopping one acts while another callback for the
        // same state is still to come. It is inserted before the panel is made, so that the panel
        // starts with it in place.
        controller.layers[0].states[1].behaviours.insert(
            controller.layers[0].states[1].behaviours.begin(),
            &Asset<StateTally>("behaviours/stop-" + std::to_string(deactivate)));
        Animator& panel = MakePanel(deactivate ? "Deactivated" : "Disabled");
        panel.SetBool("Showing", true);
        Step(2, 0.25);
        EXPECT_FALSE(panel.IsActiveAndEnabled());
        float alpha = Alpha(panel);
        StateTally::journal.clear();
        // Further frames must neither call a behaviour nor write the alpha.
        Step(2, 0.25);
        EXPECT_TRUE(StateTally::journal.empty());
        EXPECT_FLOAT_EQ(Alpha(panel), alpha);
        // The next pass uses the same controller and would otherwise find this pass's behaviour
        // still in it.
        controller.layers[0].states[1].behaviours.erase(controller.layers[0].states[1].behaviours.begin());
    }
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 0);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectByTheClipAlone) {
    // The clip gives no length, so its last key at 1 s ends a pass; the controller names no
    // default state and starts in its only one.
    Load({{"clips/walk.yaml", "AnimationClip:\n  loop: true\n  rootMotion: {positionZ: [[0, 0], [1, 2]]}"},
          {"animation/walker.yaml",
           "AnimatorController:\n  layers:\n    - {name: Base, states: [{name: Walk, clip: clips/walk}]}"}});
    for (bool apply : {true, false}) {
        Engine::SceneObject& walker = Create("Walker");
        // A quarter turn about y points forward along x, so motion that ignored the rotation would
        // show up in z.
        walker.GetTransform().SetLocalEulerAngles({0, 90, 0});
        walker.GetTransform().SetLocalPosition({1, 0, 0});
        auto& animator = walker.AddComponent<Animator>();
        animator.SetController(&Asset<Engine::AnimatorController>("animation/walker"));
        animator.applyRootMotion = apply;
        Step(6, 0.25);  // one pass and a half of a clip that moves 2 units forward in each
        // One and a half passes of 2 units make 3, from (1, 0, 0) to (4, 0, 0). Taking the curve's
        // value at the wrapped time of 0.5 s would give only 1, so motion has to add up across the
        // loop.
        Engine::Vector3 expected =
            Engine::Vector3(1, 0, 0) + (apply ? 3.0f : 0.0f) * walker.GetTransform().Forward();
        Engine::Vector3 position = walker.GetTransform().LocalPosition();
        EXPECT_NEAR(position.x, expected.x, 1e-4f);
        EXPECT_NEAR(position.z, expected.z, 1e-4f);
        EXPECT_NEAR(walker.GetTransform().LocalEulerAngles().y, 90, 1e-3f);
    }
}

}  // namespace

/*
 * Plays tutorials and tutorial controllers against stored counts and checks what runs, what shows
 * and what is counted. Tutorials are loaded from YAML with steps that write to a shared journal,
 * so the order of preparing, starting and ending can be compared as a list. Controllers are built
 * inactive, configured and then activated, after which their target's active state and the stored
 * integers tell what they decided. Both the journal and the stored keys outlive a single play, so
 * later expectations in a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/display_fixture.h"

#include "extras/onboarding/tutorial.h"
#include "extras/onboarding/tutorial_controller.h"
#include "extras/registration.h"
#include "foundation/application/persistent_data.h"
#include "services/registration.h"

namespace Samples {

/// A sequenced step that notes what it is asked and lasts `frames` frames unless skipped.
class NotedStep : public Engine::Asset, public Ostrello::ISequenced {
public:
    static void Describe(Engine::TypeBuilder<NotedStep>& type) { type.Field("frames", &NotedStep::frames); }

    int Priority() const override { return 0; }
    bool Complete() const override { return false; }
    void BeforeTask() override { journal().push_back("prepare " + name); }
    void SkipTask() override { skipped = true; }
    Engine::Routine StartTask() override {
        journal().push_back("start " + name);
        // Clearing the flag here means that only a skip during the run counts, and lets the same
        // asset be played again. The loop sees a skip when it resumes on the next frame, so "end"
        // is noted a frame after the request. With `frames` at 0 it never waits, and start and end
        // are noted together.
        skipped = false;
        for (int frame = 0; frame < frames && !skipped; ++frame) co_await Engine::NextFrame{};
        journal().push_back("end " + name);
    }
    // The list is static, so all steps write to one journal in call order; the fixture clears it,
    // as it would otherwise carry over between tests.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> lines;
        return lines;
    }

    int frames = 2;
    bool skipped = false;
};

}  // namespace Samples

namespace {

using Ostrello::PersistentData::GetInt;
using Ostrello::PersistentData::SetInt;

class Onboarding : public Testing::ContentTest {
protected:
    Onboarding() {
        Ostrello::RegisterServicesTypes();
        RegisterExtrasTypes();
        // The YAML below creates steps by this type name, so it has to be registered before
        // anything is loaded.
        Engine::TypeRegistry::Add<Samples::NotedStep, Engine::Asset>("NotedStep");
        Samples::NotedStep::journal().clear();
    }
    // `fields` is pasted in as the last entries of the tutorial's mapping. The second step lasts
    // 100 frames, far longer than the tests step, so there it ends only through a skip.
    Ostrello::Tutorial& LoadTutorial(const std::string& fields) {
        Load({{"assets/steps/greet.yaml", "NotedStep: {frames: 2}"},
              {"assets/steps/show.yaml", "NotedStep: {frames: 100}"},
              {"assets/tutorial.yaml",
               "Tutorial: {id: 7, sequenceObjects: [assets/steps/greet, assets/steps/show], debug: false, " +
                   fields + "}"}});
        return *library_.Find<Ostrello::Tutorial>("assets/tutorial");
    }
    /// A controller of the kind on an inactive object, set up by `setup` and then activated.
    template <class T, class Setup>
    T& Controller(const std::string& name, const Setup& setup, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = parent ? parent->CreateChild(name) : Create(name);
        // The object stays inactive until `setup` has run, because activation may already play the
        // controller and would then see unset fields.
        object.SetActive(false);
        T& controller = object.AddComponent<T>();
        setup(controller);
        object.SetActive(true);
        return controller;
    }
};

TEST_F(Onboarding, ATutorialPlaysItsStepsInOrderAndCountsItsPlays) {
    Ostrello::Tutorial& tutorial = LoadTutorial("showAmount: 1");
    tutorial.Play(false);
    // The first step takes two frames, so after three the second one is running and the skip lands
    // on it.
    Step(3);
    tutorial.Skip();  // the long step ends early
    Step(2);
    EXPECT_EQ(Samples::NotedStep::journal(),
              (std::vector<std::string>{"prepare greet", "prepare show", "start greet", "end greet",
                                        "start show", "end show"}));
    // The count is stored under "Tutorial" followed by the id, here 7.
    EXPECT_EQ(GetInt("Tutorial7"), 1);

    Samples::NotedStep::journal().clear();
    tutorial.Play(false);  // played out
    tutorial.Skip();       // nothing plays: nothing to skip
    Step(3);
    EXPECT_TRUE(Samples::NotedStep::journal().empty());
    tutorial.Play(true);
    // Both steps are prepared and the first is started inside Play itself, which gives three
    // entries without a frame passing.
    EXPECT_EQ(Samples::NotedStep::journal().size(), 3u);
}

TEST_F(Onboarding, AnInverseTutorialPlaysOnlyOnceItsCountIsReached) {
    Ostrello::Tutorial& tutorial = LoadTutorial("inversePlay: true");
    tutorial.Play(false);
    EXPECT_TRUE(Samples::NotedStep::journal().empty());
    // Nothing stored refuses the play above; a stored count of 1 lets the same call through.
    SetInt("Tutorial7", 1);
    tutorial.Play(false);
    EXPECT_EQ(Samples::NotedStep::journal().front(), "prepare greet");
}

TEST_F(Onboarding, StepsThatAreNotSequencedArePassedOver) {
    library_.Load(
        {{"assets/steps/greet.yaml", "NotedStep: {frames: 0}"},
         {"assets/plain.yaml", "Tutorial: {id: 8}"},
         {"assets/tutorial.yaml", "Tutorial: {id: 9, sequenceObjects: [assets/plain, assets/steps/greet]}"}});
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Cannot convert"));
    log_.Clear();
    auto& tutorial = *library_.Find<Ostrello::Tutorial>("assets/tutorial");
    ASSERT_EQ(tutorial.sequence.size(), 2u);
    // A tutorial is an asset but not a sequenced step, so its conversion fails and leaves an empty
    // slot. The slot keeps its place in the list, and Play has to step over it.
    EXPECT_FALSE(tutorial.sequence[0]);
    tutorial.Play(false);
    Step(2);
    EXPECT_EQ(Samples::NotedStep::journal(),
              (std::vector<std::string>{"prepare greet", "start greet", "end greet"}));
    EXPECT_EQ(GetInt("Tutorial9"), 1);
}

// Each kind decides from the store whether its target shows; a forced play shows it anyway.
TEST_F(Onboarding, ControllersShowTheirTargetsByWhatIsStored) {
    Load({});
    Engine::SceneObject& target = Create("Target");
    // Gives one character for each play: "+" if the target is active afterwards, "-" if not.
    const auto plays = [&](Ostrello::TutorialController& controller, int times) {
        std::string shown;
        for (int i = 0; i < times; ++i) {
            controller.TryPlay(true);
            shown += target.ActiveSelf() ? "+" : "-";
        }
        return shown;
    };
    auto& counted = Controller<Ostrello::TutorialEnableController>("Counted", [&](auto& controller) {
        controller.target = &target;
        controller.showAmount = 2;
        controller.prefsKey = "Counted";
        // Without an automatic play on activation the count starts at the first explicit call. The
        // three plays find 0, 1 and 2 stored, and with a limit of 2 the last one hides the target.
        controller.playMethod = Ostrello::InitializeMethod::None;
    });
    EXPECT_EQ(plays(counted, 3), "++-");
    EXPECT_EQ(GetInt("Counted"), 3);  // hidden plays count too

    auto& once = Controller<Ostrello::TutorialPrompt>("Once", [&](auto& controller) {
        controller.target = &target;
        controller.prefsKey = "Once";
        controller.showOnlyOnce = true;
        controller.playMethod = Ostrello::InitializeMethod::None;
    });
    EXPECT_EQ(plays(once, 2), "+-");
    // The key is already stored, which hid the target a moment ago; inverted, the same state shows
    // it.
    once.inverseEnable = true;
    EXPECT_EQ(plays(once, 1), "+");

    auto& prompt = Controller<Ostrello::TutorialPrompt>("Prompt", [&](auto& controller) {
        controller.prefsKey = "Prompt";
        controller.playMethod = Ostrello::InitializeMethod::None;
    });
    // No target is set, so the object that gets hidden is the controller's own.
    prompt.TriggerPrompt();  // a normal prompt hides itself
    EXPECT_FALSE(prompt.GetSceneObject().ActiveSelf());
    EXPECT_EQ(GetInt("Prompt"), 1);

    struct Case {
        const char* conditions;  // YAML
        const char* shown;
    };
    SetInt("Level", 3);
    SetInt("Planted", 1);
    Ostrello::PersistentData::SetFloat("Water", 0.5f);
    Ostrello::PersistentData::SetString("Seed", "Oak");
    // A row shows the target only if all its conditions hold, and a condition without a mode tests
    // for equality. In the second row 3 > 2 holds and the stored 1 counts as true; in the third
    // 0.5 is not below 0.25. In the fourth Oak matches but the unset key does not, while an unset
    // integer equals 0 in the last.
    const std::vector<Case> cases = {
        {"[]", "+"},  // all of none hold
        {"[{key: Level, mode: GreaterThan, value: {int: 2}}, {key: Planted, value: {bool: true}}]", "+"},
        {"[{key: Water, mode: LessThan, value: {float: 0.25}}]", "-"},
        {"[{key: Seed, value: {string: Oak}}, {key: Missing, value: {string: Oak}}]", "-"},
        {"[{key: Missing, value: {int: 0}}]", "+"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.conditions);
        // The row's index is its distance from the start of the vector, which works only because
        // `row` is a reference. It gives each case a template path of its own.
        const std::string path = "templates/conditional-" + std::to_string(&row - cases.data());
        library_.Load(
            {{path + ".yaml",
              std::string(
                  "name: Conditional\ncomponents: [{TutorialConditionalController: {playMethod: None, "
                  "conditions: ") +
                  row.conditions + "}}]"}});
        ASSERT_EQ(library_.ErrorCount(), 0);
        auto& conditional = *Place(path).GetComponent<Ostrello::TutorialConditionalController>();
        conditional.target = &target;
        EXPECT_EQ(plays(conditional, 1), row.shown);
        conditional.target = nullptr;
        conditional.conditions.push_back({"Level", Ostrello::ComparisonMode::Equal, {}});
        conditional.conditions.back().value.SetValue(Engine::Vector2{1, 2});
        // The vector value cannot be compared and throws. Its condition is appended last, so it is
        // sure to be reached only where all the earlier ones hold, which are the rows that show.
        if (std::string(row.shown) == "+") {
            EXPECT_THROW(conditional.TryPlay(true), std::invalid_argument);
        }
    }
}

// A controller below a display waits for it: it plays each time the parent publishes true, and
// plays at once when enabled again.
TEST_F(Onboarding, AControllerWaitingForItsParentPlaysWhenTheParentPublishes) {
    Load({});
    Engine::SceneObject& prompt = Create("Prompt");
    auto& parent = Controller<Ostrello::TutorialPrompt>("Parent", [&](auto& controller) {
        // The parent gets a separate target because without one it would hide its own object, and
        // with it the child below.
        controller.target = &prompt;
        controller.prefsKey = "Parent";
        controller.playMethod = Ostrello::InitializeMethod::None;
    });
    Engine::SceneObject& target = Create("Target");
    target.SetActive(false);
    auto& child = Controller<Ostrello::TutorialEnableController>(
        "Child",
        [&](auto& controller) {
            controller.target = &target;
            controller.prefsKey = "Child";
            controller.showAmount = 5;
            controller.waitForParentDisplay = true;
            controller.parentDisplaySetter = &parent;
        },
        &parent.GetSceneObject());
    EXPECT_EQ(GetInt("Child"), 0);  // enabled, waiting
    parent.TryPlay(true);           // publishes true
    EXPECT_TRUE(target.ActiveSelf());
    EXPECT_EQ(GetInt("Child"), 1);
    // The stored 1 marks the parent's prompt as seen, which turns its next published value to
    // false.
    SetInt("Parent", 1);
    parent.TryPlay(true);  // publishes false: the child does not play
    EXPECT_EQ(GetInt("Child"), 1);
    EXPECT_FALSE(child.OriginalValue());

    child.SetEnabled(false);
    // The count rises from 1 to 2 without the parent publishing again.
    child.SetEnabled(true);
    EXPECT_EQ(GetInt("Child"), 2);
}

TEST_F(Onboarding, AControllerMayHideItsOwnObjectAsItIsCreated) {
    Load({});
    SetInt("Seen", 1);
    for (auto method : {Ostrello::InitializeMethod::Created, Ostrello::InitializeMethod::Enabled}) {
        SCOPED_TRACE(static_cast<int>(method));
        // The stored key makes the prompt hide its own object while SetActive(true) in the helper
        // is still activating it. Initialization still has to complete, whichever of the two
        // methods triggers the play.
        auto& prompt = Controller<Ostrello::TutorialPrompt>("Seen", [method](auto& controller) {
            controller.prefsKey = "Seen";
            controller.playMethod = method;
        });
        EXPECT_FALSE(prompt.GetSceneObject().ActiveSelf());
        EXPECT_TRUE(prompt.initialized);
    }
    // One more frame runs so that errors raised after activation reach the log as well.
    Step();
    EXPECT_TRUE(log_.Messages(Engine::Log::Level::Error).empty());
}

}  // namespace

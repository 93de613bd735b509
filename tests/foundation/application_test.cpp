/*
 * Tests the application layer in a simulated world: singletons, the application manager, pause and
 * focus events, elected and interval updates, the game controller, task progress, shared waits and
 * component caching. Small sample components record what reaches them, and the fixture registers
 * them by name before a test adds one. Most tests act on the world or a manager, step frames where
 * the effect needs one, and compare the recorded calls. Some state, such as the paused flag and
 * the remembered orientation, is read through static calls and can outlive the object that set it,
 * so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/scene/time.h"
#include "engine/window/screen.h"
#include "foundation/application/application_manager.h"
#include "foundation/application/application_pause_events.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/application/fast_behaviour.h"
#include "foundation/application/game_controller.h"
#include "foundation/application/task_observer.h"
#include "foundation/application/updating_behaviour.h"
#include "foundation/application/yielder.h"
#include "foundation/foundation_fixture.h"

namespace Samples {
using Ostrello::PersistentData::GetInt;

// Counts the creation steps that run after the singleton's own.
class Probe : public Ostrello::Singleton<Probe> {
public:
    static void Describe(Engine::TypeBuilder<Probe>&) {}
    int createdSteps = 0;

protected:
    // Counts only after the base step, so that an instance the base refuses is expected to stay at
    // 0 while the accepted one reaches 1.
    void OnCreated() override {
        Singleton::OnCreated();
        ++createdSteps;
    }
};

// Stores the game time of each interval update, so a test can measure the gaps between runs as
// well as count them.
class Ticker : public Ostrello::FastBehaviour {
public:
    std::vector<float> runs;

protected:
    void IntervalUpdate() override { runs.push_back(static_cast<float>(Engine::Time::GameTime())); }
};

// Notes the phase in which its elected update runs.
class Phased : public Ostrello::UpdatingBehaviour {
public:
    std::vector<std::string> runs;

protected:
    void ElectedUpdate() override { runs.push_back(phase_); }
    void OnFrame() override {
        // The phase is noted before the base call because the base runs the elected update from
        // inside it. Set afterwards, the log would show the phase of an earlier call.
        phase_ = "frame";
        UpdatingBehaviour::OnFrame();
    }
    void OnPhysicsStep() override {
        phase_ = "physics";
        UpdatingBehaviour::OnPhysicsStep();
    }
    void OnLateFrame() override {
        phase_ = "late";
        UpdatingBehaviour::OnLateFrame();
    }

private:
    std::string phase_;
};

// Counts the messages that reach the player.
class Runner : public Engine::Component {
public:
    // The method is registered under its name because the controller's message carries only the
    // string "Jump".
    static void Describe(Engine::TypeBuilder<Runner>& type) { type.Method("Jump", &Runner::Jump); }
    void Jump() { ++jumps; }
    int jumps = 0;
};

// A game's controller; the base finds and keeps the player.
class Arcade : public Ostrello::GameController<Arcade> {
public:
    void OpenGame() override {}
    void StartGame() override { SetPlaying(true); }
    void EndGame() override { SetPlaying(false); }
    void ExitGame() override {}
    void ResetGame() override {}
};

}  // namespace Samples

namespace {

using Ostrello::ApplicationManager;
using Ostrello::PersistentData::GetInt;
using Samples::Probe;
using Samples::Ticker;

class ApplicationTest : public Testing::FoundationTest {
protected:
    ApplicationTest() {
        Engine::TypeRegistry::Add<Probe, Engine::Component>("Probe");
        Engine::TypeRegistry::Add<Ticker, Ostrello::FastBehaviour>("Ticker");
        Engine::TypeRegistry::Add<Samples::Phased, Ostrello::UpdatingBehaviour>("Phased");
        Engine::TypeRegistry::Add<Samples::Runner, Engine::Component>("Runner");
        // The template base is registered as a type of its own before Arcade names it as parent.
        // Fields declared on the base, such as Playing, can then be found through Arcade.
        Engine::TypeRegistry::Add<Ostrello::GameController<Samples::Arcade>, Engine::Asset>("ArcadeBase");
        Engine::TypeRegistry::Add<Samples::Arcade, Ostrello::GameController<Samples::Arcade>>("Arcade");
    }
};

TEST_F(ApplicationTest, InstanceFindsOrMakesOnePersistentObjectAndRefusesDuplicates) {
    EXPECT_EQ(Probe::Existing(), nullptr);  // asking does not make one
    Probe* made = Probe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetSceneObject().name, "Samples.Probe");
    EXPECT_EQ(made->GetSceneObject().GetScene(), &world_->KeptScene());
    EXPECT_EQ(Probe::Instance(), made);
    EXPECT_EQ(Probe::Existing(), made);

    // A second instance is removed, its own creation steps do not run, and the error names it.
    Engine::SceneObject& second = Create("Second");
    // The reference can still be read right after the refusal; the test looks for the component's
    // removal only after the next step.
    Probe& duplicate = second.AddComponent<Probe>();
    EXPECT_EQ(duplicate.createdSteps, 0);
    EXPECT_TRUE(log_.Contains(
        Engine::Log::Level::Error,
        "Only one instance of singleton type Samples.Probe can exist per scene, removing component "
        "from Second"));
    Step();
    EXPECT_EQ(second.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Probe::Instance(), made);
    EXPECT_EQ(made->createdSteps, 1);

    // From here on, asking for the instance gives null and logs a message instead of making a new
    // object during shutdown.
    world_->Quit();
    EXPECT_TRUE(Probe::Quiting());
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_TRUE(
        log_.Contains(Engine::Log::Level::Info, "Trying to access instance of type Samples.Probe while"));
}

TEST_F(ApplicationTest, ManagerIsNamedForItsFullTypeAndFindsOnePlacedInTheScene) {
    ApplicationManager& placed = Create("Manager").AddComponent<ApplicationManager>();
    // A manager already in the scene is taken as the instance, so no second object is made.
    EXPECT_EQ(ApplicationManager::Instance(), &placed);
    EXPECT_EQ(Engine::Screen::State().sleepTimeout, -1);
    // Destroyed at once rather than at the end of the frame, so that the next call finds no
    // manager and has to make one.
    Engine::World::Current().DestroyImmediate(placed.GetSceneObject());
    EXPECT_EQ(ApplicationManager::Instance()->GetSceneObject().name, "Ostrello.ApplicationManager");
    world_->Quit();
    // Unlike the Probe singleton above, the manager stays reachable after the world quits, so code
    // that runs during shutdown can still use it.
    EXPECT_FALSE(ApplicationManager::Quiting());
    EXPECT_NE(ApplicationManager::Instance(), nullptr);
}

TEST_F(ApplicationTest, OrientationIsRememberedUnlessFlatOrUnknown) {
    ApplicationManager::Instance();
    EXPECT_EQ(ApplicationManager::LastScreenOrientation(), 3);
    struct Case {
        int reading;
        int remembered;
    };
    // The rows depend on their order: readings 5, 6 and 0 expect 1 because the first row left it
    // there. Readings 1, 4 and 2 replace the remembered value, and each result must also be in the
    // preference store.
    for (Case c : {Case{1, 1}, Case{5, 1}, Case{6, 1}, Case{0, 1}, Case{4, 4}, Case{2, 2}}) {
        Engine::Screen::State().orientation = static_cast<Engine::ScreenOrientation>(c.reading);
        Step();
        EXPECT_EQ(ApplicationManager::LastScreenOrientation(), c.remembered) << c.reading;
        EXPECT_EQ(GetInt("LastScreenOrientation", -1), c.remembered) << c.reading;
    }
}

TEST_F(ApplicationTest, StoredOrientationAndFrameRateApplyAtStart) {
    // Stored before the manager exists, since the manager picks it up on creation: the check below
    // passes without a step. The frame rate, in contrast, is set on the finished component and
    // checked after a frame.
    Ostrello::PersistentData::SetInt("LastScreenOrientation", 4);
    ApplicationManager& manager = Create("Manager").AddComponent<ApplicationManager>();
    EXPECT_EQ(ApplicationManager::LastScreenOrientation(), 4);
    manager.targetFrameRate = 60;
    Step();
    EXPECT_EQ(Engine::Screen::TargetFrameRate(), 60);
}

TEST_F(ApplicationTest, PauseTwiceResumeOnceRestoresTheScaleAcrossManagers) {
    ApplicationManager* manager = ApplicationManager::Instance();
    int pauses = 0;
    ApplicationManager::onPause().Subscribe(nullptr, [&] { ++pauses; });
    // A scale other than 1 shows that resuming restores the earlier value rather than a fixed one.
    Engine::Time::SetTimeScale(0.5f);
    manager->Pause();
    // The second pause must not save the current scale, which is now 0, or resuming would leave
    // time stopped. It raises no second event either, and a single resume undoes both calls.
    manager->Pause();
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(ApplicationManager::paused());

    // The scale to resume to outlives the manager, as the paused flag does.
    world_->DestroyImmediate(manager->GetSceneObject());
    // Instance makes a new manager here, and that one resumes to the 0.5 saved through the
    // destroyed one.
    ApplicationManager::Instance()->Resume();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(ApplicationManager::paused());
}

TEST_F(ApplicationTest, FocusAndQuitReachTheirCallbacksAndHistoryPopsInReverse) {
    ApplicationManager* manager = ApplicationManager::Instance();
    std::vector<std::string> seen;
    ApplicationManager::onLostFocus().Subscribe(nullptr, [&] { seen.push_back("lost"); });
    ApplicationManager::onGainedFocus().Subscribe(nullptr, [&] { seen.push_back("gained"); });
    ApplicationManager::onQuit().Subscribe(nullptr, [&] { seen.push_back("quit"); });
    manager->AddHistory([&] { seen.push_back("first"); });
    manager->AddHistory([&] { seen.push_back("second"); });
    world_->SetFocus(false);
    world_->SetFocus(true);
    manager->PopHistory();
    manager->PopHistory();
    // The history is empty by now, so this third call adds nothing to the list.
    manager->PopHistory();
    world_->Quit();
    EXPECT_EQ(seen, (std::vector<std::string>{"lost", "gained", "second", "first", "quit"}));
}

TEST_F(ApplicationTest, PauseAndFocusReachTheBoundEvents) {
    // These events belong to the component and are bound on it, unlike the static ones of the
    // manager. The world's own pause and focus changes drive them.
    auto& events = Create("Events").AddComponent<Ostrello::ApplicationPauseEvents>();
    std::vector<std::string> seen;
    events.onPause.AddListener([&] { seen.push_back("pause"); });
    events.onResume.AddListener([&] { seen.push_back("resume"); });
    events.onFocusLost.AddListener([&] { seen.push_back("lost"); });
    events.onFocusGained.AddListener([&] { seen.push_back("gained"); });
    world_->SetPaused(true);
    world_->SetFocus(false);
    world_->SetFocus(true);
    world_->SetPaused(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "lost", "gained", "resume"}));
}

TEST_F(ApplicationTest, ElectedUpdatesRunInTheirPhaseOnly) {
    using Ostrello::UpdateMethod;
    struct Case {
        UpdateMethod method;
        std::string phase;  // empty: never
    };
    for (const Case& c : {Case{UpdateMethod::Frame, "frame"}, Case{UpdateMethod::PhysicsStep, "physics"},
                          Case{UpdateMethod::LateFrame, "late"}, Case{UpdateMethod::None, ""}}) {
        auto& phased = Create("Phased").AddComponent<Samples::Phased>();
        phased.updateMethod = c.method;
        // Three frames of 0.05 s. A frame can hold more than one physics step, so the count below
        // is a lower bound and not an exact number.
        Step(3, 0.05);
        if (c.phase.empty()) {
            EXPECT_TRUE(phased.runs.empty());
            continue;
        }
        EXPECT_GE(phased.runs.size(), 3U) << c.phase;  // once a frame, or once a physics step
        for (const std::string& run : phased.runs) EXPECT_EQ(run, c.phase);
        world_->DestroyImmediate(phased.GetSceneObject());
    }
}

TEST_F(ApplicationTest, AGameControllerFindsKeepsAndMessagesThePlayer) {
    Samples::Arcade arcade;
    Samples::Arcade::SetCurrent(&arcade);
    EXPECT_EQ(Samples::Arcade::Current(), &arcade);
    EXPECT_NE(Engine::TypeRegistry::Of<Samples::Arcade>().FindField("Playing"), nullptr);
    EXPECT_EQ(arcade.Player(), nullptr);
    // Must do nothing rather than fail while no object carries the player tag.
    arcade.SendMessageToPlayer("Jump");  // no player: nothing

    Engine::SceneObject& hero = Create("Hero");
    hero.tag = "Player";
    auto& runner = hero.AddComponent<Samples::Runner>();
    EXPECT_EQ(arcade.Player(), &hero);
    EXPECT_EQ(arcade.GetPlayer<Samples::Runner>(), &runner);
    // A player without the requested component gives null, the same answer as having no player.
    EXPECT_EQ(arcade.GetPlayer<Probe>(), nullptr);
    arcade.SendMessageToPlayer("Jump");
    EXPECT_EQ(runner.jumps, 1);
    arcade.StartGame();
    EXPECT_TRUE(arcade.Playing());

    // A destroyed player is looked for again by its tag.
    world_->DestroyImmediate(hero);
    Engine::SceneObject& next = Create("Next");
    next.tag = "Player";
    EXPECT_EQ(arcade.Player(), &next);
    // Clearing the player only drops the kept reference; the next call searches by tag again and
    // finds the same object.
    arcade.SetPlayer(nullptr);
    EXPECT_EQ(arcade.Player(), &next);
}

TEST_F(ApplicationTest, SecondsConvertToWholeFramesOfAtLeastOne) {
    struct Case {
        float seconds;
        int frames;
    };
    // The rows fit 30 frames a second: 0.5 s gives 15, and 0.01 s gives 0.3, raised to 1. The sign
    // is ignored, so -2 s gives 60. A product too large for an int stops at INT_MAX, and a value
    // that is not a number gives 1.
    for (Case c :
         {Case{0.5f, 15}, Case{0.01f, 1}, Case{-2, 60}, Case{0, 1}, Case{1e30f, INT_MAX}, Case{NAN, 1}})
        EXPECT_EQ(ApplicationManager::ConvertSecondsToFPS(c.seconds), c.frames) << c.seconds;
}

TEST_F(ApplicationTest, IntervalUpdatesRunOncePerIntervalPlusOffset) {
    // The ticker is added at 12.25 s so that its offset comes out as 0.25, which shows that the
    // offset depends on the time of adding.
    Step(367, 1.0 / 30);  // to game time 12.2333
    Step(1, 0.0166667);   // 12.25
    Ticker& ticker = Create("Ticker").AddComponent<Ticker>();
    EXPECT_NEAR(ticker.updateOffset, 0.25f, 1e-3);
    // 75 frames of 0.05 s cover 3.75 s. Runs fall at about 0.05, 1.30 and 2.55 s after the start,
    // and the next would be due at 3.80 s, just past the end, hence three.
    Step(75, 0.05);                     // 3.75 s
    ASSERT_EQ(ticker.runs.size(), 3U);  // the first frame, then every 1.25 s
    // The tolerance is one frame of 0.05 s plus rounding, since a run can only happen on a frame.
    EXPECT_NEAR(ticker.runs[1] - ticker.runs[0], 1.25f, 0.051);
    EXPECT_NEAR(ticker.runs[2] - ticker.runs[1], 1.25f, 0.051);

    // An interval of 0 keeps updating every frame instead of stopping.
    Ticker& eager = Create("Eager").AddComponent<Ticker>();
    // Set before the component is turned off and on, so that its updates start over with the new
    // interval.
    eager.SetUpdateInterval(0);
    eager.SetEnabled(false);
    eager.SetEnabled(true);
    EXPECT_EQ(eager.updateOffset, 0);
    Step(3, 0.05);
    EXPECT_EQ(eager.runs.size(), 3U);
}

// A task with fixed progress.
class Steps : public Engine::Component, public Ostrello::ITask {
public:
    // All instances share one key, so the observer puts them in a single group.
    std::string TaskKey() const override { return "Loading"; }
    std::string TaskMessage() const override { return message; }
    int TotalTasks() const override { return total; }
    int CompletedTasks() const override { return completed; }
    std::string message;
    int total = 0;
    int completed = 0;
};

TEST_F(ApplicationTest, TaskGroupsReportProgressAndTheFirstUnfinishedMessage) {
    using Ostrello::TaskObserver;
    Engine::TypeRegistry::Add<Steps, Engine::Component>("Steps");
    // A group without tasks counts as fully loaded and has no message, so a caller waiting on it
    // is not held up.
    EXPECT_EQ(TaskObserver::GetLoadedPercent("Loading"), 1);
    EXPECT_EQ(TaskObserver::GetTaskMessage("Loading"), "");
    Engine::SceneObject& object = Create("Tasks");
    Steps& done = object.AddComponent<Steps>();
    TaskObserver::RegisterTask(done);
    EXPECT_EQ(TaskObserver::GetLoadedPercent("Loading"), 0);  // 0 of 0 steps
    TaskObserver::DeregisterTask(done);
    Steps& half = object.AddComponent<Steps>();
    Steps& most = object.AddComponent<Steps>();
    // The steps are filled in while the task is not registered; the observer asks for the numbers
    // when progress is queried.
    done.message = "done", done.total = 2, done.completed = 2;
    half.message = "half", half.total = 2, half.completed = 1;
    most.message = "most", most.total = 4, most.completed = 3;
    int updates = 0;
    TaskObserver::OnTasksUpdated().Subscribe(nullptr, [&] { ++updates; });
    TaskObserver::RegisterTask(done);
    TaskObserver::RegisterTask(half);
    TaskObserver::RegisterTask(most);
    // Registering the same task twice lists it twice, which makes the count 4. Each removal takes
    // out one entry, so one entry of this task remains after the call below.
    TaskObserver::RegisterTask(most);
    EXPECT_EQ(TaskObserver::GetTaskCount("Loading"), 4);
    TaskObserver::DeregisterTask(most);
    TaskObserver::DeregisterTask(done);
    TaskObserver::DeregisterTask(done);  // not listed any more: nothing
    // Four registrations and two removals raise the event. The removal of an unlisted task raises
    // none, and the first pair of calls came before the subscription.
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(TaskObserver::GetTaskCount("Loading"), 2);
    // What remains is 1 of 2 and 3 of 4 steps. Steps are summed over the group, giving 4 of 6, and
    // not averaged per task, which would give 0.625.
    EXPECT_FLOAT_EQ(TaskObserver::GetLoadedPercent("Loading"), 4.0f / 6);
    // Both remaining tasks are unfinished, and the one registered first supplies the message.
    EXPECT_EQ(TaskObserver::GetTaskMessage("Loading"), "half");
}

TEST_F(ApplicationTest, YielderSharesOneWaitPerExactDuration) {
    EXPECT_EQ(&Ostrello::Yielder::Get(0.5f), &Ostrello::Yielder::Get(0.5f));
    // The waits are told apart by the exact float, so even a tiny difference gives a separate
    // object.
    EXPECT_NE(&Ostrello::Yielder::Get(0.5f), &Ostrello::Yielder::Get(0.50001f));
    EXPECT_EQ(Ostrello::Yielder::Get(0.25f).seconds, 0.25f);
}

class Cacher : public Ostrello::CacheBehaviour {};

TEST_F(ApplicationTest, CachedComponentsRememberAMiss) {
    Engine::TypeRegistry::Add<Cacher, Ostrello::CacheBehaviour>("Cacher");
    Engine::SceneObject& object = Create("Cacher");
    Cacher& cacher = object.AddComponent<Cacher>();
    EXPECT_EQ(cacher.GetCachedComponent<Probe>(), nullptr);
    EXPECT_TRUE(cacher.IsCached<Probe>());
    // The component is there now, but the lookup below still returns the remembered null. A
    // component must therefore be added before the first cached lookup for its type.
    object.AddComponent<Probe>();
    EXPECT_EQ(cacher.GetCachedComponent<Probe>(), nullptr);
    // The remembered miss counts as an entry, so caching the type again logs the warning even
    // though nothing was found.
    cacher.Cache<Probe>();
    EXPECT_TRUE(
        log_.Contains(Engine::Log::Level::Warning, "Cacher is already caching an object of type Probe"));
    EXPECT_EQ(&cacher.CachedTransform(), &object.GetTransform());
}

}  // namespace

/*
 * Checks the order in which the world calls component hooks, and the object tree, messages, run
 * statics and guide drawing that go with them. Most hook tests add a Recorder, which writes
 * "label:Hook" lines to the shared Journal(), then step the world and compare the whole journal.
 * Creation and enabling hooks run inside the call that causes them, while start and frame hooks
 * wait for Step(). Clearing the journal between phases keeps each expectation to the hooks of that
 * phase.
 */
#include <string>
#include <vector>

#include "recorder.h"
#include "world_fixture.h"

#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"

namespace {

using Testing::Journal;
using Testing::Recorder;

class Lifecycle : public Testing::WorldTest {
protected:
    // The journal is shared between tests, so it is emptied here; otherwise lines from an earlier
    // test would break the exact comparisons.
    Lifecycle() {
        Testing::RegisterTestTypes();
        Journal().clear();
    }
    // The label is set only after AddComponent returns. On an active object the first two hooks
    // have run by then and are logged without it; on an inactive one they run later and carry it.
    Recorder& AddRecorder(Engine::SceneObject& object, const std::string& label) {
        auto& recorder = object.AddComponent<Recorder>();
        recorder.label = label;
        return recorder;
    }
    using Events = std::vector<std::string>;
};

TEST_F(Lifecycle, AddingRunsCreationHooksInsideTheCallAndStartsBeforeTheFirstFrame) {
    auto& object = Create("A");
    // The label is set after the creation hooks ran, so they carry the empty label.
    AddRecorder(object, "a");
    EXPECT_EQ(Journal(), (Events{":Created", ":Enabled"}));
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Events{"a:Started", "a:Frame", "a:LateFrame"}));
    EXPECT_EQ(world_->GetTime().frameCount, 1u);
}

TEST_F(Lifecycle, AnInactiveObjectGetsItsHooksWhenItFirstBecomesActive) {
    auto& parent = Create("Parent");
    parent.SetActive(false);
    auto& child = parent.CreateChild("Child");
    auto& recorder = AddRecorder(child, "c");
    recorder.label = "c";
    Step();
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    // No step lies between SetActive and this check: activating the parent runs the child's
    // pending hooks within the call. Starting still waits for the next step.
    EXPECT_EQ(Journal(), (Events{"c:Created", "c:Enabled"}));
    Step();
    EXPECT_EQ(Journal(), (Events{"c:Created", "c:Enabled", "c:Started", "c:Frame", "c:LateFrame"}));
}

TEST_F(Lifecycle, DisableAndDeactivateCallDisabledAndStopFrameHooks) {
    auto& object = Create("A");
    auto& recorder = AddRecorder(object, "a");
    Step();
    Journal().clear();
    recorder.SetEnabled(false);
    Step();
    EXPECT_EQ(Journal(), (Events{"a:Disabled"}));
    Journal().clear();
    // Both changes happen between two steps, so the hooks for enabling and disabling run at once,
    // but no frame hook follows because the object is inactive when the step comes.
    recorder.SetEnabled(true);
    object.SetActive(false);
    Step();
    // Already started: enabling again goes straight back to the frame lists, without a second start.
    EXPECT_EQ(Journal(), (Events{"a:Enabled", "a:Disabled"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    auto& object = Create("A");
    AddRecorder(object, "a");
    Step();
    Engine::Ref<Engine::SceneObject> ref(object);
    world_->Destroy(object);
    // Destroy only marks the object. It stays reachable through the reference and still gets its
    // frame hooks in the next step, before being disabled and destroyed at that step's end.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->IsMarkedForDestruction());
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Events{"a:Frame", "a:LateFrame", "a:Disabled", "a:Destroyed"}));
    EXPECT_FALSE(ref);
    // A reference to a destroyed object tests false, and using it throws instead of touching freed
    // memory.
    EXPECT_THROW(ref->SetActive(true), Engine::NullReference);
}

TEST_F(Lifecycle, DelayedDestructionUsesGameTime) {
    auto& object = Create("A");
    Engine::Ref<Engine::SceneObject> ref(object);
    world_->Destroy(object, 1.0f);
    Step(20, 0.025);  // half a second
    EXPECT_TRUE(ref);
    // The first 20 steps add up to 0.5 s, short of the 1 s delay; 30 more bring the total to 1.25
    // s.
    Step(30, 0.025);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    auto& object = Create("A");
    auto& recorder = AddRecorder(object, "a");
    Engine::Ref<Recorder> ref(recorder);
    // Unlike Destroy, this takes effect within the call, so the checks below need no step.
    world_->DestroyImmediate(recorder);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Journal().back(), "a:Destroyed");
}

TEST_F(Lifecycle, AFailingHookIsLoggedOnceWithItsPathAndTheFrameGoesOn) {
    auto& a = Create("A").CreateChild("Inner");
    AddRecorder(a, "a").failInFrame = true;
    AddRecorder(Create("B"), "b");
    Step(3);
    auto errors = log_.Messages(Engine::Log::Level::Error);
    // Three frames ran with the hook set to fail, but only one error may appear. The message has
    // to name the object's path, the component type, the hook and the thrown text.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/A/Inner (Recorder): OnFrame: broken on purpose"), std::string::npos);
    // The other component must get its frame hook in all three frames, including the one in which
    // the first component failed.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b:Frame"), 3);
}

TEST_F(Lifecycle, ComponentsWithoutFrameHooksAreNotVisited) {
    // The hook mask is kept per type in the registry. Quiet has no bits set, while Recorder has
    // exactly the two frame bits; its other hooks, such as Started, do not count here.
    EXPECT_EQ(Engine::TypeRegistry::Of<Testing::Quiet>().hooks, Engine::HookNone);
    EXPECT_EQ(Engine::TypeRegistry::Of<Recorder>().hooks, Engine::HookFrame | Engine::HookLateFrame);
}

TEST_F(Lifecycle, FocusPauseAndQuitReachLiveComponents) {
    struct Watcher : Engine::Component {
        std::vector<std::string> seen;
        void OnFocusChanged(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
        void OnPauseChanged(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnQuitting() override { seen.push_back("quit"); }
    };
    // The type is local to this test, so it is registered here before AddComponent uses it.
    Engine::TypeRegistry::Add<Watcher, Engine::Component>("Watcher");
    auto& watcher = Create("W").AddComponent<Watcher>();
    world_->SetFocus(false);
    world_->SetPaused(true);
    world_->SetPaused(true);  // no change, no call
    world_->Quit();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"blur", "pause", "quit"}));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlacement) {
    auto& parent = Create("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = Create("Child");
    child.GetTransform().SetPosition({12, 4, 0});
    child.SetParent(&parent);
    EXPECT_NEAR(child.GetTransform().Position().x, 12, 1e-5);
    EXPECT_NEAR(child.GetTransform().Position().y, 4, 1e-5);
    // The parent sits at x = 10 with scale 2, so world x = 12 becomes (12 - 10) / 2 = 1 in the
    // parent's space.
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 1, 1e-5);
    EXPECT_EQ(child.Path(), "/Parent/Child");
    EXPECT_EQ(parent.Find("Child"), &child);
    child.SetParent(&child);  // refused
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(Lifecycle, SiblingOrderAndSearchesAreDepthFirst) {
    auto& root = Create("Root");
    auto& first = root.CreateChild("First");
    auto& second = root.CreateChild("Second");
    AddRecorder(second, "s");
    AddRecorder(first.CreateChild("Deep"), "d");
    // Second moves ahead of First, so a depth-first search now meets "s" before "d", although
    // First was created earlier.
    second.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &second);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>()->label, "s");
    second.SetActive(false);
    // Without the extra argument the search skips inactive objects and goes on to Deep. Passing
    // true brings "s" back as the first match.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>()->label, "d");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true)->label, "s");
    std::vector<Recorder*> all;
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 2u);
    // The world-wide search leaves out the inactive Second as well, so only Deep's recorder is
    // found.
    EXPECT_EQ(world_->FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(Lifecycle, CallsByNameReachEveryComponentThatHasTheOperation) {
    auto& object = Create("A");
    auto& one = AddRecorder(object, "one");
    auto& two = AddRecorder(object, "two");
    int amount = 5;
    EXPECT_TRUE(object.SendMessage("Add", &amount));
    // Each of the two recorders adds 5, giving 10. Were only the first one called, the sum would
    // be 5.
    EXPECT_EQ(one.total + two.total, 10);
    EXPECT_FALSE(object.SendMessage("Missing"));

    // With the argument's type known, an operation that takes another type is passed over.
    const float fraction = 0.5f;
    EXPECT_FALSE(object.BroadcastMessage("Add", Engine::ValueTypeOf<float>(), &fraction));
    EXPECT_TRUE(object.BroadcastMessage("Add", Engine::ValueTypeOf<int>(), &amount));
    EXPECT_TRUE(object.SendMessage("Ping", Engine::ValueTypeOf<float>(), &fraction));
    // The refused float call changed nothing, and the int broadcast added another 5 to each
    // recorder: 10 + 10 = 20.
    EXPECT_EQ(one.total + two.total, 20);
}

TEST_F(Lifecycle, RunStaticsBelongToTheWorld) {
    struct Counter {
        int value = 0;
    };
    world_->RunStatic<Counter>().value = 3;
    // The first world is destroyed while its counter holds 3, so a value that outlived its world
    // would show up in the next one.
    world_.reset();
    Engine::World next(clock_);
    EXPECT_EQ(next.RunStatic<Counter>().value, 0);
    // Two worlds at once, asked in turn, each keep their own.
    next.RunStatic<Counter>().value = 5;
    {
        Engine::World beside(clock_);
        EXPECT_EQ(beside.RunStatic<Counter>().value, 0);
        beside.RunStatic<Counter>().value = 7;
        EXPECT_EQ(next.RunStatic<Counter>().value, 5);
        EXPECT_EQ(beside.RunStatic<Counter>().value, 7);
    }
    EXPECT_EQ(next.RunStatic<Counter>().value, 5);
    // This third world is made while next still holds 5, so the 0 shows that a new world does not
    // take over a living one's values.
    Engine::World after(clock_);
    EXPECT_EQ(after.RunStatic<Counter>().value, 0);
}

}  // namespace

namespace {

class Marker : public Engine::Component {
protected:
    // A box has 12 edges, each drawn as one line, which is the count the test below expects.
    void OnDrawGuides(Engine::GuideDrawer& guides) override { guides.DrawBox({0, 0, 0}, {2, 2, 2}); }
};

TEST_F(Lifecycle, GuidesAreDrawnByLiveComponentsAsDebugLines) {
    Engine::TypeRegistry::Add<Marker, Engine::Component>("Marker");
    Create("Box").AddComponent<Marker>();
    Create("Hidden").AddComponent<Marker>().GetSceneObject().SetActive(false);
    Engine::GuideDrawer guides;
    world_->DrawGuides(guides);
    // The deactivated marker must add nothing; had it drawn its box too, there would be 24 lines.
    EXPECT_EQ(guides.Lines().size(), 12u);
}

TEST(GuideDrawer, ASphereIsThreeCirclesOnItsSurface) {
    Engine::GuideDrawer guides;
    const Engine::Vector3 centre(1, 2, 3);
    guides.DrawSphere(centre, 0.5f);
    // Three circles of 24 lines each.
    ASSERT_EQ(guides.Lines().size(), 72u);
    Engine::Vector3 reach(0, 0, 0);  // how far the lines go from the centre along each axis
    for (const Engine::GuideDrawer::Line& line : guides.Lines()) {
        EXPECT_NEAR(glm::length(line.from - centre), 0.5f, 1e-5f);
        // Keeps the largest distance per axis. Points on the sphere alone would not prove three
        // circles in different planes, but reaching the full radius along x, y and z rules out a
        // single circle in one coordinate plane.
        reach = glm::max(reach, glm::abs(line.from - centre));
    }
    EXPECT_NEAR(reach.x, 0.5f, 1e-5f);
    EXPECT_NEAR(reach.y, 0.5f, 1e-5f);
    EXPECT_NEAR(reach.z, 0.5f, 1e-5f);
}

}  // namespace

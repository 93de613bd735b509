/*
 * Checks when routines and delayed calls resume, by letting a host component write a line at each
 * point its code reaches. A test starts a routine, moves the world on with Step, and compares the
 * host's list with the expected lines. Many lines carry the frame count, which starts at 0 and
 * grows by one with a step, so they show the frame of a resumption as well as the order. Failures
 * and refusals are read from the fixture's log.
 */
#include <string>
#include <vector>

#include "world_fixture.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace {

/// Hosts routines and writes what they do into `steps`.
class Host : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Host>& type) {
        // The overload with an argument comes first: a delayed call must pass over it.
        type.Method("Tick", static_cast<void (Host::*)(int)>(&Host::Tick))
            .Method("Tick", static_cast<void (Host::*)()>(&Host::Tick));
    }
    // Stamps the frame, so the list shows when a delayed call fired and not just that it did.
    void Tick() { steps.push_back("tick@" + std::to_string(Engine::Time::FrameCount())); }
    void Tick(int times) {
        for (int i = 0; i < times; ++i) Tick();
    }

    // Logs before each wait and once after the last. A count of 2 logs in frames 0 and 1 and ends
    // in frame 2; a count of 0 meets no wait and runs straight to "done".
    Engine::Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back("frame " + std::to_string(Engine::Time::FrameCount()));
            co_await Engine::NextFrame{};
        }
        steps.push_back("done");
    }
    Engine::Routine Wait(Engine::Seconds wait) {
        co_await wait;
        steps.push_back("waited@" + std::to_string(Engine::Time::FrameCount()));
    }
    Engine::Routine WaitReal(float seconds) {
        co_await Engine::RealSeconds{seconds};
        steps.push_back("real@" + std::to_string(Engine::Time::FrameCount()));
    }
    Engine::Routine Inner() {
        steps.push_back("inner start");
        co_await Engine::NextFrame{};
        steps.push_back("inner end");
    }
    Engine::Routine Outer() {
        steps.push_back("outer start");
        co_await Inner();
        steps.push_back("outer end");
    }
    Engine::Routine Failing() {
        co_await Engine::NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Engine::Routine FailingInner() {
        co_await Failing();
        steps.push_back("never");
    }
    Engine::Routine AtEndOfFrame() {
        co_await Engine::EndOfFrame{};
        steps.push_back("end of " + std::to_string(Engine::Time::FrameCount()));
    }
    Engine::Routine AfterPhysics() {
        co_await Engine::PhysicsStep{};
        steps.push_back("physics");
    }
    // The flag is held by reference, in the routine and in its condition, so the caller's variable
    // must live as long as the routine waits.
    Engine::Routine Until(const bool& flag) {
        co_await Engine::Until([&flag] { return flag; });
        steps.push_back("until@" + std::to_string(Engine::Time::FrameCount()));
    }

    std::vector<std::string> steps;

protected:
    void OnDrawn() {}
};

// Registers the host type before adding it, and starts each test with one active host that has run
// no routine.
class Routines : public Testing::WorldTest {
protected:
    Routines() {
        Engine::TypeRegistry::Add<Host, Engine::Component>("Host");
        host_ = &Create("Host").AddComponent<Host>();
    }
    using Steps = std::vector<std::string>;
    // Borrowed: the scene object owns the component, so the pointer dangles once that object is
    // destroyed.
    Host* host_;
};

TEST_F(Routines, TheFirstStepRunsInsideTheStartCallAndEachWaitTakesAFrame) {
    host_->StartRoutine(host_->Frames(2));
    EXPECT_EQ(host_->steps, (Steps{"frame 0"}));
    // One step more than needed: the first logs "frame 1", the second "done", and the third shows
    // that nothing follows.
    Step(3);
    EXPECT_EQ(host_->steps, (Steps{"frame 0", "frame 1", "done"}));
}

TEST_F(Routines, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    Engine::Time::SetTimeScale(0.5f);
    host_->StartRoutine(host_->Wait({1.0f}));
    host_->StartRoutine(host_->WaitReal(1.0f));
    Step(8, 0.125);  // one real second, half a game second
    EXPECT_EQ(host_->steps, (Steps{"real@8"}));
    // Game time is now 16 x 0.125 x 0.5 = 1 second. These fractions are exact in binary, so the
    // sum lands on the limit without rounding error.
    Step(8, 0.125);
    EXPECT_EQ(host_->steps, (Steps{"real@8", "waited@16"}));
}

TEST_F(Routines, AWaitOfZeroResumesInALaterFrame) {
    host_->StartRoutine(host_->Wait({0.0f}));
    // Even a wait of zero suspends, so the start call returns before the line is written.
    EXPECT_TRUE(host_->steps.empty());
    Step();
    EXPECT_EQ(host_->steps, (Steps{"waited@1"}));
}

TEST_F(Routines, ANestedRoutineRunsInPlace) {
    host_->StartRoutine(host_->Outer());
    EXPECT_EQ(host_->steps, (Steps{"outer start", "inner start"}));
    Step();
    // The outer routine goes on in the same step in which the inner one ends, with no extra frame
    // between them.
    EXPECT_EQ(host_->steps, (Steps{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_EQ(world_->RoutineCount(*host_), 0u);
}

TEST_F(Routines, AFailureEndsTheRoutineAndIsLogged) {
    host_->StartRoutine(host_->FailingInner());
    // The exception is thrown in the inner routine and passes through the co_await of the outer
    // one, so "never" is not written and both end.
    Step(2);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "routine: routine broke"));
    EXPECT_TRUE(host_->steps.empty());
    EXPECT_EQ(world_->RoutineCount(*host_), 0u);
}

TEST_F(Routines, DeactivationEndsRoutinesButDisablingDoesNot) {
    host_->StartRoutine(host_->Frames(5));
    host_->SetEnabled(false);
    Step();
    // "frame 0" came from the start call and "frame 1" from the step, which shows that the
    // disabled host's routine still resumed.
    EXPECT_EQ(host_->steps.size(), 2u);
    host_->GetSceneObject().SetActive(false);
    Step(3);
    EXPECT_EQ(host_->steps.size(), 2u);
    EXPECT_EQ(world_->RoutineCount(*host_), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsAHarmlessRefusal) {
    host_->GetSceneObject().SetActive(false);
    Engine::RoutineHandle handle = host_->StartRoutine(host_->Frames(1));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(host_->steps.empty());
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Warning, "inactive"));
    // The refused start gave an empty handle, and stopping that must do nothing.
    host_->StopRoutine(handle);
}

TEST_F(Routines, StoppingARunningOrFinishedRoutineIsSafe) {
    Engine::RoutineHandle running = host_->StartRoutine(host_->Frames(5));
    Engine::RoutineHandle finished = host_->StartRoutine(host_->Frames(0));
    EXPECT_TRUE(host_->IsRunning(running));
    EXPECT_FALSE(host_->IsRunning(finished));  // it ended inside the start call
    EXPECT_FALSE(host_->IsRunning({}));
    EXPECT_FALSE(Create("Other").AddComponent<Host>().IsRunning(running));  // another host's handle
    host_->StopRoutine(finished);
    host_->StopRoutine(running);
    EXPECT_FALSE(host_->IsRunning(running));
    host_->StopRoutine(running);
    Step(2);
    // "frame 0" is from the first routine and "done" from the second; the two steps after the stop
    // add nothing.
    EXPECT_EQ(host_->steps, (Steps{"frame 0", "done"}));
}

TEST_F(Routines, EndOfFramePhysicsAndConditionWaits) {
    bool flag = false;
    host_->StartRoutine(host_->AtEndOfFrame());
    host_->StartRoutine(host_->AfterPhysics());
    host_->StartRoutine(host_->Until(flag));
    // At 0.05 seconds the frame is long enough to contain a physics step, whose waiters resume
    // before those of the frame's end. The condition is still false and stays pending.
    Step(1, 0.05);
    EXPECT_EQ(host_->steps, (Steps{"physics", "end of 1"}));
    flag = true;
    Step();
    EXPECT_EQ(host_->steps.back(), "until@2");
}

TEST_F(Routines, APhysicsStepOfZeroDoesNotHangTheLoop) {
    // With no length to a physics step none can fall due, so the wait stays pending while Step
    // must still return.
    Engine::Time::SetFixedDeltaTime(0);
    host_->StartRoutine(host_->AfterPhysics());
    Step(3);
    EXPECT_TRUE(host_->steps.empty());
}

TEST_F(Routines, DelayedCallsGoOnWhileInactiveEndWithTheComponentAndCanBeCancelled) {
    // The first delay and the repeat interval are both 0.5 seconds, so steps of 0.1 fire it in
    // frames 5 and 10.
    host_->Invoke("Tick", 0.5f, 0.5f);
    host_->GetSceneObject().SetActive(false);
    Step(10, 0.1);
    EXPECT_EQ(host_->steps, (Steps{"tick@5", "tick@10"}));
    EXPECT_TRUE(host_->IsInvoking("Tick"));
    host_->CancelInvoke("Tick");
    Step(10, 0.1);
    EXPECT_EQ(host_->steps.size(), 2u);

    host_->Invoke("Missing", 1);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "no operation 'Missing'"));

    host_->Invoke("Tick", 0.2f);
    world_->DestroyImmediate(host_->GetSceneObject());
    Step(5, 0.1);  // nothing left to call, and nothing fails
    // The one error is that of the missing operation; the call pending at destruction adds none.
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
}

}  // namespace

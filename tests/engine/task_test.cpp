/*
 * Checks tasks that wait outside the routine system: real-time delays, cancellation, failure and
 * the end of the world. A task runs inside the call up to its first real wait, and later steps
 * resume it; its notes carry the frame of resumption.
 */
#include <string>
#include <vector>

#include "world_fixture.h"

#include "engine/scene/task.h"
#include "engine/scene/time.h"

namespace {

class Tasks : public Testing::WorldTest {};

// The token is copied into the task, but the notes are held by reference and must outlive it.
Engine::Task WaitThenNote(int milliseconds, Engine::CancellationToken token,
                          std::vector<std::string>& notes) {
    bool elapsed = co_await Engine::Delay(milliseconds, token);
    notes.push_back((elapsed ? "elapsed@" : "cancelled@") + std::to_string(Engine::Time::FrameCount()));
}

Engine::Task Failing() {
    co_await Engine::TaskFrame{};
    throw std::runtime_error("task broke");
}

TEST_F(Tasks, ARealTimeDelayIgnoresTheTimeScaleAndZeroCompletesInsideTheCall) {
    std::vector<std::string> notes;
    Engine::Time::SetTimeScale(0);
    WaitThenNote(0, {}, notes);
    EXPECT_EQ(notes, (std::vector<std::string>{"elapsed@0"}));
    WaitThenNote(500, {}, notes);
    // Three steps make 0.375 seconds, short of the 0.5 asked for; the fourth reaches it exactly,
    // in frame 4.
    Step(3, 0.125);
    EXPECT_EQ(notes.size(), 1u);
    Step(1, 0.125);
    EXPECT_EQ(notes.back(), "elapsed@4");
}

TEST_F(Tasks, CancellingResumesTheTaskWithFalse) {
    std::vector<std::string> notes;
    Engine::CancellationSource source;
    Engine::CancellationToken token = source;
    WaitThenNote(10'000, token, notes);
    Step();
    source.Cancel();
    // The cancel came after frame 1, so the task resumes in frame 2, long before its ten seconds
    // are over.
    Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"cancelled@2"}));
}

TEST_F(Tasks, AFailureIsLogged) {
    Failing();
    Step(2);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "task broke"));
}

TEST_F(Tasks, APendingTaskIsFreedWithItsWorld) {
    std::vector<std::string> notes;
    WaitThenNote(10'000, {}, notes);
    world_.reset();  // no leak under the address sanitizer, and no resumption
    EXPECT_TRUE(notes.empty());
}

}  // namespace

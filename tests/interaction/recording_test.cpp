/*
 * Records how objects move over time and plays the records back on another object. Most tests step
 * a world by hand in equal frames, so a record's time can be compared with a multiple of the
 * frame. The last test runs a whole application twice: the first run records a falling body and
 * saves the records under a name, and the second loads them by that name and plays them on a ghost
 * object.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/app_fixture.h"
#include "interaction_fixture.h"

#include "engine/scene/transform.h"
#include "foundation/application/persistent_data.h"
#include "interaction/recording/recorder.h"
#include "interaction/recording/recording_playback.h"
#include "services/registration.h"

namespace {

using Engine::Log::Level;
using Ostrello::Recorder;
using Ostrello::RecordingPlayback;

class Recording : public Testing::InteractionTest {
protected:
    // Seconds per frame. Times are compared with a tolerance, since 0.1 has no exact binary form.
    static constexpr double Frame = 0.1;
    void Frames(int count) { Step(count, Frame); }
    // The holder is destroyed on return, so the record has to carry the position as a value;
    // playback reads it later.
    static std::shared_ptr<Ostrello::IRecord> At(float time, Engine::Vector3 position) {
        Engine::SceneObject holder;
        holder.GetTransform().SetLocalPosition(position);
        return std::make_shared<Ostrello::TransformRecord>(holder.GetTransform(), time);
    }
};

TEST_F(Recording, FramesCountFromWhenRecordingBeganAndAgainFromZeroAfterAStop) {
    Engine::SceneObject& object = Spawn("templates/recording/recorded");
    auto& recorder = *object.GetComponent<Recorder>();
    Frames(5);
    EXPECT_TRUE(recorder.recording.empty()) << "not recording on start";
    recorder.StartRecording();
    Frames(3);
    ASSERT_EQ(recorder.recording.size(), 3u);
    // The first record reads 0.1 and not 0.6, because the five frames before StartRecording do not
    // count.
    EXPECT_NEAR(recorder.recording[0]->Time(), Frame, 1e-4);
    EXPECT_NEAR(recorder.recording[2]->Time(), 3 * Frame, 1e-4);
    recorder.Pause();
    Frames(4);  // paused time does not count
    recorder.StartRecording();
    Frames(1);
    // Three frames before the pause and one after it make 0.4; with the four paused frames it
    // would be 0.8.
    EXPECT_NEAR(recorder.recording.back()->Time(), 4 * Frame, 1e-4);

    // Unlike Pause, Stop drops the records and the time reached, so the next recording begins at
    // 0.1 again and not at 0.5.
    recorder.Stop();
    EXPECT_TRUE(recorder.recording.empty());
    recorder.StartRecording();
    Frames(1);
    EXPECT_NEAR(recorder.recording[0]->Time(), Frame, 1e-4);
}

TEST_F(Recording, ASnapshotIsTakenAFrameAfterTheStartAndPutBack) {
    Engine::SceneObject& object = Spawn("templates/recording/snapshot");
    auto& recorder = *object.GetComponent<Recorder>();
    Engine::Transform& a = object.Find("A")->GetTransform();
    recorder.PlayFrame();  // before the snapshot: nothing to put back
    Frames(1);
    EXPECT_TRUE(recorder.recording.empty());
    Frames(1);
    ASSERT_EQ(recorder.recording.size(), 2u);
    // A child's position and the root's active state are both disturbed, so Initialize has to
    // restore each, and has to work while the object is inactive.
    a.SetLocalPosition({5, 5, 5});
    object.SetActive(false);
    recorder.Initialize();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(a.LocalPosition(), Engine::Vector3(1, 0, 0));
}

TEST_F(Recording, OnlyTransformsAndBodiesCanBeRecorded) {
    Engine::SceneObject& object = Spawn("templates/recording/recorded");
    Recorder::RecordingState state;
    state.component = object.GetComponent<Recorder>();
    EXPECT_THROW(state.CreateState(0), std::invalid_argument);
    state.component = &object.GetTransform();
    Frames(2);
    // No frame passes between the two calls, so the second gets null. Callers must expect null as
    // the normal answer between records.
    EXPECT_NE(state.GetRecording(0), nullptr);
    EXPECT_EQ(state.GetRecording(0), nullptr) << "within the interval";
}

TEST_F(Recording, PlaybackAppliesEachRecordWhenItsTimeComesOnAClockThatStopsWhilePaused) {
    Engine::SceneObject& ghost = Spawn("templates/recording/ghost");
    auto& playback = *ghost.GetComponent<RecordingPlayback>();
    Frames(3);  // not playing: the clock stands still
    // Frames end at 0.1, 0.2, 0.3 and 0.4, so these records fall due in the first, second and
    // fourth frame. None lies on a frame's edge, where rounding could decide.
    playback.Play({At(0.05f, {1, 0, 0}), At(0.15f, {2, 0, 0}), At(0.35f, {3, 0, 0})});
    Frames(1);
    EXPECT_EQ(ghost.GetTransform().LocalPosition(), Engine::Vector3(1, 0, 0));
    Frames(1);
    EXPECT_EQ(ghost.GetTransform().LocalPosition(), Engine::Vector3(2, 0, 0));
    playback.Pause();
    Frames(5);
    // Resumes at 0.2 with the same list. The next frame ends at 0.3, short of 0.35, so the ghost
    // stays at 2; starting over would have put it back at 1.
    playback.Play();
    Frames(1);
    EXPECT_EQ(ghost.GetTransform().LocalPosition(), Engine::Vector3(2, 0, 0));
    Frames(1);
    EXPECT_EQ(ghost.GetTransform().LocalPosition(), Engine::Vector3(3, 0, 0));
}

TEST_F(Recording, AMissingEmptyOrDamagedStoredRecordingIsLoggedAndKeepsTheList) {
    Engine::SceneObject& ghost = Spawn("templates/recording/ghost");
    auto& playback = *ghost.GetComponent<RecordingPlayback>();
    // Gives the failing loads below a list to keep: its one record must still be there after each.
    playback.Load({At(0, {1, 0, 0})});
    playback.Load("Never");
    EXPECT_TRUE(log_.Contains(Level::Error, "Key RecordingNever does not exist in the preference store"));
    for (const char* text : {"", "not base64!", "AAEAAAD/////AQAAAAAAAAAMAgAAAAVPdGhlcg=="}) {
        SCOPED_TRACE(text);
        Ostrello::PersistentData::SetString("RecordingBad", text);
        // Otherwise an error logged for an earlier text would satisfy the count for this one.
        log_.Clear();
        playback.Load("Bad");
        EXPECT_GE(log_.Count(Level::Error), 1);
        EXPECT_EQ(playback.recording.size(), 1u);
    }
}

/// A body falls while recorded; the run stores the recording, and the next run plays it back.
class RecordingAcrossRuns : public Testing::AppTest {
protected:
    void StartScene() {
        Scene("      - Transform: {}\n");
        Write("scenes/first.yaml", R"(objects:
  - name: Faller
    components:
      - Transform: {localPosition: [0, 10, 0]}
      - Rigidbody: {}
      - SphereCollider: {}
      - Recorder: {recordingStates: [{component: .}]}
  - name: Ghost
    components:
      - RecordingPlayback: {}
)");
        Start([] {
            Ostrello::RegisterServicesTypes();
            Ostrello::RegisterInteractionTypes();
        });
    }
    static Engine::SceneObject& Object(const char* name) {
        return *Engine::World::Current().FindObject(name);
    }
};

TEST_F(RecordingAcrossRuns, ARecordingIsStoredLoadedAfterARestartAndPlayedBackInTime) {
    StartScene();
    for (int i = 0; i < 30; ++i) Frame();
    auto& recorder = *Object("Faller").GetComponent<Recorder>();
    ASSERT_GE(recorder.recording.size(), 29u);
    // Copying the pointers keeps the records alive after the first application and its recorder
    // are gone.
    const std::vector<std::shared_ptr<Ostrello::IRecord>> recorded = recorder.recording;
    recorder.Save("Fall");
    const float fallen = Object("Faller").GetTransform().Position().y;
    EXPECT_LT(fallen, 9);

    // Ends the first run; `recorder` and the objects it came from must not be used from here on.
    app_.reset();
    StartScene();
    auto& playback = *Object("Ghost").GetComponent<RecordingPlayback>();
    playback.Load("Fall");
    ASSERT_EQ(playback.recording.size(), recorded.size());
    playback.Play();
    for (int i = 0; i < 15; ++i) Frame();
    // Half way through, the ghost stands where the body stood half way through its fall.
    const float y = Object("Ghost").GetTransform().LocalPosition().y;
    EXPECT_LT(y, 10);
    EXPECT_GT(y, fallen);
    // 35 frames in all outlast the 30 recorded, so the ghost has come to rest on the last record.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(Object("Ghost").GetTransform().LocalPosition().y,
                    std::dynamic_pointer_cast<Ostrello::TransformRecord>(recorded.back())->positon.y);
}

}  // namespace

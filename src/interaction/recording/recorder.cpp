/*
 * Turns the components listed in `recordingStates` into time-stamped records, appended to one list
 * that can be stored or applied back. Frame mode samples on each frame while `IsRecording` is set;
 * snapshot mode with `recordOnStart` samples once, a frame after the start. Time stamps count from
 * `startTime`, which also moves forward in frame mode while recording is off, so a pause leaves no
 * gap in them.
 */
#include "interaction/recording/recorder.h"

#include <stdexcept>

#include "engine/scene/time.h"
#include "foundation/application/persistent_data.h"
#include "foundation/serialization/serialize.h"

namespace Ostrello {
namespace {

float Now() { return static_cast<float>(Engine::Time::GameTime()); }

}  // namespace

void Recorder::RecordingState::Describe(Engine::TypeBuilder<RecordingState>& type) {
    type.Field("recordingInterval", &RecordingState::recordingInterval);
    type.Field("component", &RecordingState::component);
    type.Field("lastRecordingTime", &RecordingState::lastRecordingTime);
}

// An empty reference fails both casts and ends in the exception, with "None" as its type name.
// With the clock at 12.5 and `since` at 10, the record is stamped 2.5.
std::shared_ptr<IRecord> Recorder::RecordingState::CreateState(float since) const {
    Engine::Component* recorded = component.Get();
    const float time = Now() - since;
    if (auto* transform = dynamic_cast<Engine::Transform*>(recorded))
        return std::make_shared<TransformRecord>(*transform, time);
    if (auto* body = dynamic_cast<Engine::Rigidbody*>(recorded))
        return std::make_shared<RigidbodyRecord>(*body, time);
    const std::string typeName = recorded ? recorded->GetType().name : std::string("None");
    throw std::invalid_argument("Component " + typeName + " is not supported for recording");
}

std::shared_ptr<IRecord> Recorder::RecordingState::GetRecording(float since) {
    if (Now() <= lastRecordingTime + recordingInterval) return nullptr;
    lastRecordingTime = Now();
    return CreateState(since);
}

void Recorder::Describe(Engine::TypeBuilder<Recorder>& type) {
    type.Field("IsRecording", &Recorder::IsRecording);
    type.Field("recordOnStart", &Recorder::recordOnStart);
    type.Field("mode", &Recorder::mode);
    type.Field("recordingStates", &Recorder::recordingStates);
    type.Method("Initialize", &Recorder::Initialize);
    type.Method("Record", &Recorder::Record);
    type.Method("PlayFrame", &Recorder::PlayFrame);
    type.Method("Pause", &Recorder::Pause);
    type.Method("Stop", &Recorder::Stop);
    type.Method("StartRecording", &Recorder::StartRecording);
    type.Method("Save", &Recorder::Save);
}

void Recorder::OnCreated() { startTime = Now(); }

void Recorder::OnStarted() {
    if (!recordOnStart) return;
    if (mode == RecordMode::Snapshot)
        StartRoutine(TakeSnapshot());
    else
        IsRecording = true;
}

Engine::Routine Recorder::TakeSnapshot() {
    co_await Engine::NextFrame{};
    Record();
}

// Starting at 5 and pausing for 3 seconds moves `startTime` to 8, so a record made at 12 is
// stamped 4.
void Recorder::OnFrame() {
    if (mode != RecordMode::Frame) return;
    if (IsRecording)
        Record();
    else
        startTime += Engine::Time::DeltaTime();  // time not recording does not count
}

void Recorder::Initialize() {
    GetSceneObject().SetActive(true);
    if (mode == RecordMode::Snapshot) PlayFrame();
}

void Recorder::Record() {
    for (const RecordingState& state : recordingStates) recording.push_back(state.CreateState(startTime));
}

// Record i belongs to state i only because `Record` appends in the order of the states, so the
// states must not be reordered in between. With 3 states and 6 records, the first 3, the oldest,
// are applied. A state whose component is gone is skipped, but its record keeps its place.
void Recorder::PlayFrame() {
    if (recording.size() < recordingStates.size()) return;
    for (std::size_t i = 0; i < recordingStates.size(); ++i)
        if (Engine::Component* target = recordingStates[i].Component()) recording[i]->Load(*target);
}

// `Save` has to come first, as the list is empty afterwards.
void Recorder::Stop() {
    IsRecording = false;
    recording.clear();
    recording.shrink_to_fit();
    startTime = Now();
}

void Recorder::Save(const std::string& key) {
    // `RecordingPlayback::Load` builds its key from the same prefix.
    PersistentData::SetString(PREFS_PREFIX + key, Serialization::Serialize::SerializeObject(recording));
}

}  // namespace Ostrello

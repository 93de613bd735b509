#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/application/initializable.h"
#include "interaction/recording/records.h"

namespace Ostrello {

/// Samples components into time-stamped records, every frame or once as a snapshot; stores the
/// list under "Recording" plus a key, and puts a snapshot back.
class Recorder : public Engine::Component, public IInitializable {
public:
    static constexpr const char* PREFS_PREFIX = "Recording";

    enum class RecordMode : std::int32_t { Frame = 0, Snapshot = 1 };

    /// One component to record.
    struct RecordingState {
        static void Describe(Engine::TypeBuilder<RecordingState>& type);

        Engine::Component* Component() const { return component.Get(); }
        /// A record of the component at the recording time since `since`; throws
        /// `std::invalid_argument` for a component that is neither a transform nor a 3D rigid body.
        std::shared_ptr<IRecord> CreateState(float since) const;
        /// A record when `recordingInterval` has passed since the last one; else none.
        std::shared_ptr<IRecord> GetRecording(float since);

        float recordingInterval = 0.1f;
        Engine::Ref<Engine::Component> component;
        float lastRecordingTime = 0;
    };

    static void Describe(Engine::TypeBuilder<Recorder>& type);

    bool Initialized() const override { return false; }
    /// Activates the recorder's object; in snapshot mode, puts the snapshot back.
    void Initialize() override;

    /// One record of every state, in order.
    void Record();
    /// Applies record i to the component of state i; nothing while there are fewer records than states.
    void PlayFrame();
    void Pause() { IsRecording = false; }
    /// Ends the recording and lets its records go; recording again counts from 0.
    void Stop();
    void StartRecording() { IsRecording = true; }
    /// Stores the recording under "Recording" followed by `key`.
    void Save(const std::string& key);

    bool IsRecording = false;
    bool recordOnStart = true;
    RecordMode mode = RecordMode::Frame;
    std::vector<RecordingState> recordingStates;
    std::vector<std::shared_ptr<IRecord>> recording;
    float startTime = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Engine::Routine TakeSnapshot();
};

}  // namespace Ostrello

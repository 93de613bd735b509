/*
 * Replays a list of records, given directly or read from the preference store, on the components
 * of its own object. Each frame while playing, the records that have come due are taken from the
 * cursor `next_` onwards and handed to `LoadState`, which finds the matching component and
 * remembers it by class. Pausing shifts `startTime` along with the clock, so the elapsed time
 * resumes where it stopped.
 */
#include "interaction/recording/recording_playback.h"

#include <exception>

#include "base/log.h"
#include "engine/scene/time.h"
#include "foundation/application/persistent_data.h"
#include "foundation/serialization/serialize.h"
#include "interaction/recording/recorder.h"

namespace Ostrello {
namespace {

float Now() { return static_cast<float>(Engine::Time::GameTime()); }

using Records = std::vector<std::shared_ptr<IRecord>>;

}  // namespace

void RecordingPlayback::Describe(Engine::TypeBuilder<RecordingPlayback>& type) {
    type.Field("Playing", &RecordingPlayback::Playing);
    type.Method("Play", static_cast<void (RecordingPlayback::*)()>(&RecordingPlayback::Play));
    type.Method("Pause", &RecordingPlayback::Pause);
    type.Method("Load",
                static_cast<void (RecordingPlayback::*)(const std::string&)>(&RecordingPlayback::Load));
}

void RecordingPlayback::OnCreated() { startTime = Now(); }

void RecordingPlayback::Play(Records list) {
    Load(std::move(list));
    Playing = true;
}

void RecordingPlayback::Load(Records list) {
    recording = std::move(list);
    next_ = 0;
}

// Each failure leaves before the other `Load` is called, so the current list and its cursor
// survive.
void RecordingPlayback::Load(const std::string& key) {
    const std::string prefsKey = Recorder::PREFS_PREFIX + key;
    if (!PersistentData::HasKey(prefsKey)) {
        Engine::Log::Error("Key {} does not exist in the preference store", prefsKey);
        return;
    }
    try {
        std::any read =
            Serialization::Serialize::DeserializeObject(PersistentData::GetString(prefsKey), typeid(Records));
        // The pointer form of `any_cast` gives null for another type instead of throwing, which
        // leads to the error below.
        if (const Records* records = std::any_cast<Records>(&read)) {
            Load(*records);
            return;
        }
        Engine::Log::Error("Key {} does not hold a recording", prefsKey);
    } catch (const std::exception& error) {
        Engine::Log::Error("Key {} does not hold a readable recording: {}", prefsKey, error.what());
    }
}

// The search runs again when the remembered reference is empty, so a component added or replaced
// later is still found.
void RecordingPlayback::LoadState(IRecord& record) {
    const std::type_index type = record.ComponentType();
    auto found = components.find(type);
    if (found == components.end() || !found->second) {
        Engine::Component* component = nullptr;
        for (const auto& each : GetSceneObject().Components()) {
            const Engine::Component& candidate = *each;
            // Compares the exact runtime class, so an object of a derived class does not match.
            // The loop goes on after a match: of several components of the class, the last is
            // taken.
            if (std::type_index(typeid(candidate)) == type) component = each.get();
        }
        found = components.insert_or_assign(type, Engine::Ref<Engine::Component>(component)).first;
    }
    if (Engine::Component* target = found->second.Get()) record.Load(*target);
}

void RecordingPlayback::OnFrame() {
    if (Playing)
        PlayNextFrame();
    else
        startTime += Engine::Time::DeltaTime();
}

void RecordingPlayback::PlayNextFrame() {
    const float elapsed = Now() - startTime;
    // Several records can fall due in one frame: at 0.1 s elapsed, records stamped 0.02, 0.06 and
    // 0.2 leave the first two applied and `next_` on the third. The loop stops at the first record
    // that is not due, so the list must be in order of time.
    while (next_ < recording.size() && recording[next_] && recording[next_]->Time() <= elapsed) {
        LoadState(*recording[next_]);
        ++next_;
    }
}

}  // namespace Ostrello

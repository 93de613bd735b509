#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "interaction/recording/records.h"

namespace Ostrello {

/// Plays a recording back on its own object's components: each frame it applies, in order, the
/// records whose time has come on its own clock, which stands still while paused.
class RecordingPlayback : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RecordingPlayback>& type);

    void Play() { Playing = true; }
    void Play(std::vector<std::shared_ptr<IRecord>> list);
    void Pause() { Playing = false; }
    /// Plays `list` from its start.
    void Load(std::vector<std::shared_ptr<IRecord>> list);
    /// The recording stored under "Recording" followed by `key`; a missing, empty or damaged one
    /// is logged and the list stays as it was.
    void Load(const std::string& key);
    /// Applies `record` to this object's component of its class; a record of a class the object
    /// lacks is skipped.
    void LoadState(IRecord& record);

    bool Playing = false;
    std::vector<std::shared_ptr<IRecord>> recording;
    float startTime = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void PlayNextFrame();

    std::unordered_map<std::type_index, Engine::Ref<Engine::Component>> components;
    std::size_t next_ = 0;  // the first record not yet applied
};

}  // namespace Ostrello

#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioMixerSnapshot;
}

namespace Ostrello {

/// Moves the mix to its snapshot while it is enabled. The enabled controls form a stack shared by
/// the run: when one goes, the mix returns to the snapshot of the last one still enabled.
class MixerSnapshotControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MixerSnapshotControl>& type);

    void EnableSnapshot();
    void DisableSnapshot();

    Engine::Ref<Engine::AudioMixerSnapshot> snapshot;
    float transitionTime = 0.5f;  // seconds

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Moves the mix to this control's snapshot over the transition time of `timing`.
    void TransitionTo(const MixerSnapshotControl& timing) const;
};

}  // namespace Ostrello

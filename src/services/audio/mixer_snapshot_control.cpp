/*
 * Keeps the run's snapshot controls in one list, the latest enabled last, and moves the mix as the
 * list changes. Enabling appends a control and goes to its snapshot; disabling removes it and goes
 * to the snapshot of the control that is then last.
 */
#include "services/audio/mixer_snapshot_control.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Ostrello {
namespace {
struct Controls {
    std::vector<Engine::Ref<MixerSnapshotControl>> controls;  // in the order they were enabled
};
std::vector<Engine::Ref<MixerSnapshotControl>>& Stack() {
    return Engine::World::Current().RunStatic<Controls>().controls;
}
}  // namespace

void MixerSnapshotControl::Describe(Engine::TypeBuilder<MixerSnapshotControl>& type) {
    type.Field("snapshot", &MixerSnapshotControl::snapshot)
        .Field("transitionTime", &MixerSnapshotControl::transitionTime)
        .Method("EnableSnapshot", &MixerSnapshotControl::EnableSnapshot)
        .Method("DisableSnapshot", &MixerSnapshotControl::DisableSnapshot);
}

void MixerSnapshotControl::OnEnabled() {
    Component::OnEnabled();
    EnableSnapshot();
}

void MixerSnapshotControl::OnDisabled() {
    Component::OnDisabled();
    DisableSnapshot();
}

void MixerSnapshotControl::EnableSnapshot() {
    Stack().emplace_back(this);
    TransitionTo(*this);
}

void MixerSnapshotControl::DisableSnapshot() {
    auto& controls = Stack();
    // One entry is removed per call, so a control enabled twice needs two disables to leave the
    // list.
    auto found = std::ranges::find_if(
        controls, [&](const Engine::Ref<MixerSnapshotControl>& control) { return control.Get() == this; });
    if (found != controls.end()) controls.erase(found);
    // Controls destroyed without being disabled first leave nothing to return to.
    std::erase_if(controls, [](const Engine::Ref<MixerSnapshotControl>& control) { return !control; });
    // The leaving control sets the transition time. This also runs when it was not the last:
    // removing the first of three moves to the third's snapshot again. With the list empty, the
    // mix stays as it is.
    if (!controls.empty()) controls.back()->TransitionTo(*this);
}

void MixerSnapshotControl::TransitionTo(const MixerSnapshotControl& timing) const {
    if (!snapshot) {
        Engine::Log::Error("The snapshot control on {} has no snapshot", GetSceneObject().Path());
        return;
    }
    snapshot->TransitionTo(timing.transitionTime);
}

}  // namespace Ostrello

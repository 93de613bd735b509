/*
 * Runs two kinds of timeline clip: one raises an event as it starts, the other halts its director
 * until a resume event arrives. Each clip asset builds a behaviour for a run, and both behaviours
 * act only while the world is playing. The tracks accept just their own clip type and, after
 * loading, give clips without a length the asset's default.
 */
#include "services/events/sequencing/timeline_tracks.h"

#include "engine/scene/world.h"

namespace Ostrello {
namespace {

/// Gives every clip of `track` that has no length (none written, or none above 0) `duration`.
void LengthenBareClips(Engine::TrackAsset& track, float duration) {
    // The negated test catches 0, negatives and NaN alike: with a default of 0.5, a clip of 0 or
    // -1 becomes 0.5, while one of 2 stays 2.
    for (Engine::TimelineClip& clip : track.clips)
        if (!(clip.duration > 0)) clip.duration = duration;
}

}  // namespace

void EventAsset::Describe(Engine::TypeBuilder<EventAsset>& type) {
    type.Field("active", &EventAsset::active).Field("ourEvent", &EventAsset::ourEvent);
}

std::unique_ptr<Engine::ClipBehaviour> EventAsset::CreateBehaviour(
    Engine::PlayableDirector& /*director*/) const {
    return std::make_unique<EventPlayable>(active, ourEvent);
}

void EventPlayable::OnClipStart(Engine::PlayableDirector& /*director*/) {
    if (active && Engine::World::Current().IsPlaying()) ourEvent.Invoke();
}

bool EventTrack::Accepts(const Engine::TimelineClipAsset& clip) const {
    return dynamic_cast<const EventAsset*>(&clip) != nullptr;
}

void EventTrack::OnAfterLoad() {
    TrackAsset::OnAfterLoad();
    LengthenBareClips(*this, EventAsset::defaultDuration);
}

void PauseAsset::Describe(Engine::TypeBuilder<PauseAsset>& type) {
    type.Field("active", &PauseAsset::active)
        .Field("resumeHandler", &PauseAsset::resumeHandler)
        .Field("pauseEvent", &PauseAsset::pauseEvent);
}

std::unique_ptr<Engine::ClipBehaviour> PauseAsset::CreateBehaviour(Engine::PlayableDirector& director) const {
    // The clip's handler is shared by all its runs, which register it as they pause.
    return std::make_unique<PausePlayable>(const_cast<PauseAsset&>(*this), director);  // NOLINT
}

void PauseAsset::SetEvents(GlobalEvent* pause, const EventHandlerBasic& resume) {
    pauseEvent = pause;
    resumeHandler = resume;
}

void PausePlayable::OnClipStart(Engine::PlayableDirector& /*player*/) {
    if (!active || !Engine::World::Current().IsPlaying()) return;
    // Clears the behaviour's own copy of the flag, so a second start of the same behaviour pauses
    // nothing, while the asset keeps its setting for the next one.
    active = false;
    PauseAsset* clip = asset.Get();
    Engine::PlayableDirector* player = director.Get();
    if (!clip || !player) return;
    player->SetSpeed(0);
    const Engine::Ref<PauseAsset> resumed = asset;
    const Engine::Ref<Engine::PlayableDirector> resumedOn = director;
    clip->resumeHandler.Initialize(*player,
                                   {[resumed, resumedOn](const std::any&) { OnResume(resumed, resumedOn); }});
    // Goes out last, with the speed at 0 and the handler listening, so a receiver that raises the
    // resume event at once is heard and leaves the speed at 1.
    if (GlobalEvent* pause = pauseEvent.Get()) pause->Invoke({});
}

void PausePlayable::OnResume(const Engine::Ref<PauseAsset>& clip,
                             const Engine::Ref<Engine::PlayableDirector>& director) {
    if (PauseAsset* paused = clip.Get()) paused->resumeHandler.Destroy();
    // Checked apart from the clip, so the director plays on even when the clip has gone.
    if (Engine::PlayableDirector* player = director.Get()) player->SetSpeed(1);
}

bool PauseTrack::Accepts(const Engine::TimelineClipAsset& clip) const {
    return dynamic_cast<const PauseAsset*>(&clip) != nullptr;
}

void PauseTrack::OnAfterLoad() {
    TrackAsset::OnAfterLoad();
    LengthenBareClips(*this, PauseAsset::defaultDuration);
}

}  // namespace Ostrello

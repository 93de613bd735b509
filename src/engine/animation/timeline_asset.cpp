/*
 * Holds the defaults and checks of timeline data: a clip makes no behaviour unless its class
 * overrides that, a track reports the clips it refuses after loading but leaves them in its list,
 * and a timeline's length is either set or worked out from its clips.
 */
#include "engine/animation/timeline_asset.h"

#include <algorithm>

#include "base/log.h"

namespace Engine {

std::unique_ptr<ClipBehaviour> TimelineClipAsset::CreateBehaviour(PlayableDirector& /*director*/) const {
    return nullptr;
}

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
    type.Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("asset", &TimelineClip::asset);
}

void TrackAsset::Describe(TypeBuilder<TrackAsset>& type) { type.Field("clips", &TrackAsset::clips); }

void TrackAsset::OnAfterLoad() {
    for (const TimelineClip& clip : clips)
        if (clip.asset && !Accepts(*clip.asset))
            Log::Error("{}: a {} does not take the clip {} ({}), which will not play", ContentPath(),
                       GetType().name, clip.asset->ContentPath(), clip.asset->GetType().name);
}

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type) {
    type.Field("tracks", &TimelineAsset::tracks).Field("duration", &TimelineAsset::duration);
}

float TimelineAsset::Duration() const {
    if (duration > 0) return duration;
    float end = 0;
    // Neither the last track nor the last clip need end last: clips at 0 for 4 s and at 1 for 2 s
    // give 4.
    for (const Ref<TrackAsset>& track : tracks)
        if (track)
            for (const TimelineClip& clip : track->clips) end = std::max(end, clip.start + clip.duration);
    return end;
}

}  // namespace Engine

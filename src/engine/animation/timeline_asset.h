#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {

class PlayableDirector;

/// What one clip of a timeline does while it plays. The director makes one for each clip every time
/// it starts the timeline, so it may keep state for that run.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
    virtual void OnClipStart(PlayableDirector& /*director*/) {}
    /// Every frame while the clip plays, `clipTime` seconds into it.
    virtual void OnClipFrame(PlayableDirector& /*director*/, float /*clipTime*/) {}
    virtual void OnClipEnd(PlayableDirector& /*director*/) {}
};

/// The content of a timeline clip. Classes registered on it make the behaviours of their clips.
class TimelineClipAsset : public Asset {
public:
    /// Null for a clip that does nothing.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(PlayableDirector& director) const;
};

/// Where a clip sits on its track.
struct TimelineClip {
    static void Describe(TypeBuilder<TimelineClip>& type);

    float start = 0;     // seconds from the timeline's start
    float duration = 0;  // seconds
    Ref<TimelineClipAsset> asset;
};

/// A row of clips. Classes registered on it may take only some kinds of clip.
class TrackAsset : public Asset {
public:
    static void Describe(TypeBuilder<TrackAsset>& type);

    std::vector<TimelineClip> clips;

    virtual bool Accepts(const TimelineClipAsset& /*clip*/) const { return true; }

protected:
    void OnAfterLoad() override;
};

/// Tracks of clips that a director plays over time.
class TimelineAsset : public Asset {
public:
    static void Describe(TypeBuilder<TimelineAsset>& type);

    std::vector<Ref<TrackAsset>> tracks;
    float duration = 0;  // seconds; 0: up to the end of the last clip

    float Duration() const;
};

}  // namespace Engine

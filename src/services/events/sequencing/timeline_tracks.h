#pragma once

#include <any>
#include <memory>

#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/object/event.h"
#include "services/events/event_handler_basic.h"
#include "services/events/global_event.h"

namespace Ostrello {

/// A timeline clip that raises its inspector event each time the timeline starts playing it.
class EventAsset : public Engine::TimelineClipAsset {
public:
    static void Describe(Engine::TypeBuilder<EventAsset>& type);

    /// Seconds that a clip placed without a length of its own lasts.
    static constexpr float defaultDuration = 0.5f;

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(Engine::PlayableDirector& director) const override;
    void SetEvent(const Engine::Event<>& event) { ourEvent = event; }

    bool active = true;
    Engine::Event<> ourEvent;
};

/// What an event clip does in one run of its timeline: raise the clip's event as it starts.
class EventPlayable : public Engine::ClipBehaviour {
public:
    EventPlayable(bool isActive, const Engine::Event<>& event) : active(isActive), ourEvent(event) {}
    void OnClipStart(Engine::PlayableDirector& director) override;

    bool active;
    Engine::Event<> ourEvent;
};

/// A track of event clips. A clip placed on it without a length lasts the clip's default.
class EventTrack : public Engine::TrackAsset {
public:
    bool Accepts(const Engine::TimelineClipAsset& clip) const override;

protected:
    void OnAfterLoad() override;
};

/// A timeline clip that holds its timeline where it is until the resume handler's event is raised.
/// Every run of the clip shares its one handler.
class PauseAsset : public Engine::TimelineClipAsset {
public:
    static void Describe(Engine::TypeBuilder<PauseAsset>& type);

    /// Seconds that a clip placed without a length of its own lasts.
    static constexpr float defaultDuration = 0.5f;

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(Engine::PlayableDirector& director) const override;
    void SetEvents(GlobalEvent* pause, const EventHandlerBasic& resume);

    bool active = true;
    EventHandlerBasic resumeHandler;
    Engine::Ref<GlobalEvent> pauseEvent;
};

/// What a pause clip does in one run of its timeline: once, as it starts, holds the timeline
/// (speed 0), listens for the resume event and raises the pause event; the resume withdraws the
/// listening and plays on at speed 1.
class PausePlayable : public Engine::ClipBehaviour {
public:
    PausePlayable(PauseAsset& clip, Engine::PlayableDirector& player)
        : active(clip.active), director(&player), asset(&clip), pauseEvent(clip.pauseEvent) {}
    void OnClipStart(Engine::PlayableDirector& player) override;

    bool active;
    Engine::Ref<Engine::PlayableDirector> director;

private:
    /// Resumes through handles alone, since the resume may come after this run has ended.
    static void OnResume(const Engine::Ref<PauseAsset>& clip,
                         const Engine::Ref<Engine::PlayableDirector>& director);

    Engine::Ref<PauseAsset> asset;  // the clip, whose handler every run shares
    Engine::Ref<GlobalEvent> pauseEvent;
};

/// A track of pause clips. A clip placed on it without a length lasts the clip's default.
class PauseTrack : public Engine::TrackAsset {
public:
    bool Accepts(const Engine::TimelineClipAsset& clip) const override;

protected:
    void OnAfterLoad() override;
};

}  // namespace Ostrello

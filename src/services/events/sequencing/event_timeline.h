#pragma once

#include <any>
#include <vector>

#include "engine/scene/task.h"
#include "services/events/global_event.h"

namespace Ostrello {

/// A global event that raises a list of events, each after its own wall-clock delay from the
/// raise. A raise first stops the run before it; it never calls receivers of its own name.
class EventTimeline : public GlobalEvent {
public:
    /// One event of the timeline and its delay.
    struct EventPlayer {
        static void Describe(Engine::TypeBuilder<EventPlayer>& type);
        EventPlayer() = default;
        EventPlayer(GlobalEvent* event, float delay) : globalEvent(event), time(delay) {}

        /// Raises at once for a delay of exactly 0; else counts as `Running` while it waits
        /// `time` seconds of wall-clock time on `token`, then raises. A cancelled wait raises
        /// nothing, and stops counting as running when it ends.
        void Trigger(EventTimeline& timeline, std::size_t index, const std::any& data,
                     const Engine::CancellationToken& token);
        void SetTime(float seconds) { time = seconds; }
        /// Raises `globalEvent` with the data; nothing without one.
        void Invoke(const std::any& data) const;

        bool Running = false;
        Engine::Ref<GlobalEvent> globalEvent;
        float time = 0;

    private:
        friend class EventTimeline;
        /// Counts this player's runs, so that the end of a cancelled wait leaves a newer run alone.
        unsigned run = 0;
    };

    static void Describe(Engine::TypeBuilder<EventTimeline>& type);

    /// `Stop`, then, unless `Locked`, every player in order with the value.
    void Invoke(const std::any& value) override;
    /// Cancels every wait of the run (and the delayed raises of this event) and takes a fresh source.
    void Stop();
    /// A player is still running while `lockWhenRunning` is set.
    bool Locked() const;

    bool lockWhenRunning = false;
    std::vector<EventPlayer> events;

private:
    static Engine::Task Play(Engine::Ref<EventTimeline> timeline, std::size_t index, unsigned run,
                             std::any data, Engine::CancellationToken token, int milliseconds);
};

}  // namespace Ostrello

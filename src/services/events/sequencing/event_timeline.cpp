/*
 * Plays a list of events, each after its own delay, passing on the value of the raise that started
 * them. A raise cancels the waits before it and triggers the players with a token from a fresh
 * source. Each delayed player waits in `Play`, which finds it again by index and uses its run
 * number to recognise a wait that has been superseded.
 */
#include "services/events/sequencing/event_timeline.h"

#include <algorithm>

namespace Ostrello {

void EventTimeline::EventPlayer::Describe(Engine::TypeBuilder<EventPlayer>& type) {
    type.Field("globalEvent", &EventPlayer::globalEvent).Field("time", &EventPlayer::time);
}

void EventTimeline::EventPlayer::Trigger(EventTimeline& timeline, std::size_t index, const std::any& data,
                                         const Engine::CancellationToken& token) {
    // A time of exactly 0 raises within this call and never sets `Running`.
    if (time == 0) {
        Invoke(data);
        return;
    }
    // Set before `Play` starts, since `Play` is what clears it.
    Running = true;
    Play(&timeline, index, ++run, data, token, WholeMilliseconds(time));
}

void EventTimeline::EventPlayer::Invoke(const std::any& data) const {
    if (GlobalEvent* event = globalEvent.Get()) event->Invoke(data);
}

// The timeline may vanish or its list change during the wait, so a `Ref` and an index are kept
// rather than a pointer to the player.
Engine::Task EventTimeline::Play(Engine::Ref<EventTimeline> timeline, std::size_t index, unsigned run,
                                 std::any data, Engine::CancellationToken token, int milliseconds) {
    const Engine::Delay wait(milliseconds, token);
    const bool elapsed = co_await wait;
    EventTimeline* live = timeline.Get();
    if (!live || index >= live->events.size()) co_return;
    EventPlayer& player = live->events[index];
    // If run 1 wakes after run 2 began, it must not clear the `Running` that now belongs to run 2.
    if (player.run != run) co_return;  // the player has started again since
    // Cleared after a cancelled wait too, or the player would count as running for good.
    player.Running = false;
    if (elapsed) player.Invoke(data);
}

void EventTimeline::Describe(Engine::TypeBuilder<EventTimeline>& type) {
    type.Field("lockWhenRunning", &EventTimeline::lockWhenRunning)
        .Field("events", &EventTimeline::events)
        .Method("Stop", &EventTimeline::Stop);
}

void EventTimeline::Invoke(const std::any& value) {
    Stop();
    if (Locked()) return;
    const Engine::CancellationToken token = cancellation;
    for (std::size_t i = 0; i < events.size(); ++i) events[i].Trigger(*this, i, value, token);
}

void EventTimeline::Stop() {
    cancellation.Cancel();
    // The new source gives later raises a token that is not already cancelled. `InvokeGlobalAfter`
    // waits on the same source, so stopping ends those raises as well.
    cancellation = Engine::CancellationSource();
}

bool EventTimeline::Locked() const {
    return lockWhenRunning && std::any_of(events.begin(), events.end(),
                                          [](const EventPlayer& player) { return player.Running; });
}

}  // namespace Ostrello

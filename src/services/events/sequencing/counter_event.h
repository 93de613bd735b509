#pragma once

#include "services/events/global_event.h"

namespace Ostrello {

/// A global event that raises itself only once it has been counted up `eventCount` times; raising
/// it directly still reaches its receivers and leaves the count alone. The count lasts the run.
class CounterEvent : public GlobalEvent {
public:
    static void Describe(Engine::TypeBuilder<CounterEvent>& type);

    /// Counts one; from `eventCount` on, raises, and starts again from 0 when `resetOnComplete`.
    void Increment();
    /// Counts one after `delay` seconds of game time, on the application manager.
    void IncrementDelayed(float delay);
    void IncrementEventCount();
    /// Every increment then raises.
    void ResetEventCount();
    void ResetCounter();
    /// `ResetCounter`, then `ResetEventCount`.
    void ResetAll();

    int TriggerCount() const { return triggerCount; }

    int eventCount = 2;
    bool resetOnComplete = false;

private:
    static Engine::Routine IncrementAfter(Engine::Ref<CounterEvent> counter, float delay);

    int triggerCount = 0;
};

}  // namespace Ostrello

/*
 * Counts calls to `Increment` and raises the inherited event once the count reaches `eventCount`.
 * Delayed counts run as routines on the application manager and end in the same `Increment`.
 */
#include "services/events/sequencing/counter_event.h"

#include <limits>
#include <stdexcept>

#include "base/log.h"
#include "foundation/application/application_manager.h"

namespace Ostrello {

void CounterEvent::Describe(Engine::TypeBuilder<CounterEvent>& type) {
    type.Field("eventCount", &CounterEvent::eventCount)
        .Field("resetOnComplete", &CounterEvent::resetOnComplete)
        .Method("Increment", &CounterEvent::Increment)
        .Method("IncrementDelayed", &CounterEvent::IncrementDelayed)
        .Method("IncrementEventCount", &CounterEvent::IncrementEventCount)
        .Method("ResetEventCount", &CounterEvent::ResetEventCount)
        .Method("ResetCounter", &CounterEvent::ResetCounter)
        .Method("ResetAll", &CounterEvent::ResetAll);
}

void CounterEvent::Increment() {
    // A counter that never resets keeps counting; it stops at the top rather than wrapping round.
    if (triggerCount < std::numeric_limits<int>::max()) ++triggerCount;
    // With `eventCount` 2 the first call stops here and the second raises. Without a reset the
    // third raises too; with one, the fourth is next. A threshold of 0 or less lets every call
    // through.
    if (triggerCount < eventCount) return;
    Invoke({});
    // Reset after the raise, so receivers can still read the full count from `TriggerCount`.
    if (resetOnComplete) triggerCount = 0;
}

void CounterEvent::IncrementDelayed(float delay) {
    ApplicationManager* host = ApplicationManager::Instance();
    if (!host) throw std::runtime_error("The application is quitting: " + name + " cannot count later");
    host->StartRoutine(IncrementAfter(this, delay));
}

// The counter may be gone after the wait, hence the `Ref`. Resetting the counter does not cancel a
// pending count, which then adds to the new tally.
Engine::Routine CounterEvent::IncrementAfter(Engine::Ref<CounterEvent> counter, float delay) {
    co_await Engine::Seconds{delay};
    if (CounterEvent* live = counter.Get()) live->Increment();
}

void CounterEvent::IncrementEventCount() {
    if (eventCount < std::numeric_limits<int>::max()) ++eventCount;
}

void CounterEvent::ResetEventCount() { eventCount = 0; }

void CounterEvent::ResetCounter() {
    triggerCount = 0;
    if (debug) Engine::Log::Info("Reseting counter on {}", name);
}

void CounterEvent::ResetAll() {
    ResetCounter();
    eventCount = 0;
    if (debug) Engine::Log::Info("Reseting event count on {}", name);
}

}  // namespace Ostrello

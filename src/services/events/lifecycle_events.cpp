/*
 * Forwards a component's lifecycle callbacks to designer-bound events by scanning one list for
 * entries of the matching type. Each override calls the `Component` version first, so bound
 * listeners run after the base class has done its own step.
 */
#include "services/events/lifecycle_events.h"

namespace Ostrello {

void LifecycleEvent::Describe(Engine::TypeBuilder<LifecycleEvent>& type) {
    type.Property("EventType", &LifecycleEvent::EventType, &LifecycleEvent::SetEventType)
        .Field("eventType", &LifecycleEvent::eventType)
        .Field("lifecycleEvent", &LifecycleEvent::lifecycleEvent);
}

void LifecycleEvents::Describe(Engine::TypeBuilder<LifecycleEvents>& type) {
    type.Field("events", &LifecycleEvents::events);
}

// Several entries may share a type, and no match means nothing happens. Listeners must not add or
// remove entries of `events`, since that would invalidate the running loop.
void LifecycleEvents::InvokeEvents(LifecycleEventType type) const {
    for (const LifecycleEvent& entry : events)
        if (entry.eventType == type) entry.lifecycleEvent.Invoke();
}

void LifecycleEvents::OnCreated() {
    Component::OnCreated();
    InvokeEvents(LifecycleEventType::OnCreated);
}

void LifecycleEvents::OnStarted() {
    Component::OnStarted();
    InvokeEvents(LifecycleEventType::OnStarted);
}

void LifecycleEvents::OnEnabled() {
    Component::OnEnabled();
    InvokeEvents(LifecycleEventType::OnEnabled);
}

void LifecycleEvents::OnDisabled() {
    Component::OnDisabled();
    InvokeEvents(LifecycleEventType::OnDisabled);
}

void LifecycleEvents::OnDestroyed() {
    Component::OnDestroyed();
    InvokeEvents(LifecycleEventType::OnDestroyed);
}

}  // namespace Ostrello

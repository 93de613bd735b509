/*
 * Feeds designer-bound handlers from two sides. Creation registers each one for the global raises
 * of its event, while InvokeEvent looks a name up in a map and calls the matching handlers
 * directly, without a global raise. Enabling and disabling the agent can switch the handlers on
 * and off, and destruction deregisters them.
 */
#include "services/events/event_agent.h"

#include <stdexcept>

#include "base/log.h"
#include "services/events/global_event.h"

namespace Ostrello {

void EventAgent::Describe(Engine::TypeBuilder<EventAgent>& type) {
    type.Field("invokeEventsWhenDisabled", &EventAgent::invokeEventsWhenDisabled)
        .Field("handlers", &EventAgent::handlers)
        .Method("InvokeEvent",
                static_cast<void (EventAgent::*)(const std::string&)>(&EventAgent::InvokeEvent))
        .Method("InvokeGlobalEvent", &EventAgent::InvokeGlobalEvent);
}

void EventAgent::OnCreated() {
    CacheBehaviour::OnCreated();
    for (EventHandlerAdvanced& handler : handlers) {
        handler.Initialize(GetSceneObject());
        // Has to follow Initialize, which overwrites `debug` with the event's own setting.
        handler.debug = debug;
    }
}

void EventAgent::OnEnabled() {
    CacheBehaviour::OnEnabled();
    if (!invokeEventsWhenDisabled)
        for (EventHandlerAdvanced& handler : handlers) handler.enabled = true;
}

void EventAgent::OnDisabled() {
    CacheBehaviour::OnDisabled();
    // Only the flag changes: the handlers stay registered and drop raises themselves while it is
    // false.
    if (!invokeEventsWhenDisabled)
        for (EventHandlerAdvanced& handler : handlers) handler.enabled = false;
}

void EventAgent::OnDestroyed() {
    CacheBehaviour::OnDestroyed();
    for (EventHandlerAdvanced& handler : handlers) handler.Destroy();
}

void EventAgent::OnSettingsChanged() {
    CacheBehaviour::OnSettingsChanged();
    for (EventHandlerAdvanced& handler : handlers) handler.UpdateName();
}

const std::map<std::string, std::vector<IOstrelloEvent*>, std::less<>>& EventAgent::Events() {
    if (!eventsBuilt) {
        eventsBuilt = true;
        // The map keeps pointers into `handlers`, so that vector must not be resized once the map
        // is built. Handlers that share an event end up in one list, in their order in `handlers`;
        // one without an event is left out.
        for (EventHandlerAdvanced& handler : handlers)
            if (Key* key = handler.eventKey.Get()) events[key->name].push_back(&handler);
    }
    return events;
}

bool EventAgent::HasEvent(const std::string& key) {
    if (Events().contains(key)) return true;
    if (debug)
        Engine::Log::Error("Event with key {} invoked on {} but the event does not exist", key,
                           GetSceneObject().name);
    return false;
}

void EventAgent::InvokeEvent(const std::string& key) { InvokeEvent(key, std::any()); }

void EventAgent::InvokeEvent(const std::string& key, const std::any& value) {
    if (!HasEvent(key)) return;
    // HasEvent has built the map and found the key, so the result of `find` can be used without a
    // check.
    const std::vector<IOstrelloEvent*>& list = Events().find(key)->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (value.has_value())
            list[i]->InvokeEvent(value);
        else
            list[i]->InvokeEvent();
    }
}

void EventAgent::InvokeGlobalEvent(GlobalEvent* event) {
    if (!event) throw std::invalid_argument("There is no event to raise");
    event->InvokeGlobal();
}

}  // namespace Ostrello

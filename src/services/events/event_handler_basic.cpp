/*
 * Keeps one receiver registered with the EventManager and runs its callbacks when it is raised.
 * Initialize registers under the event's name and records that name, Destroy takes one
 * registration back, and the destructor removes those still recorded. Both forms of InvokeEvent
 * end in RunCallbacks.
 */
#include "services/events/event_handler_basic.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/component.h"
#include "services/events/global_event.h"

namespace Ostrello {

void EventHandlerBasic::Describe(Engine::TypeBuilder<EventHandlerBasic>& type) {
    type.Field("name", &EventHandlerBasic::name)
        .Field("eventKey", &EventHandlerBasic::eventKey)
        .Field("debug", &EventHandlerBasic::debug);
}

EventHandlerBasic::EventHandlerBasic(GlobalEvent& event) : eventKey(&event) {}

// Copies the settings only. Owner, callbacks and registrations stay behind because a registration
// is made for one particular object, so a copy hears global raises only after its own Initialize.
EventHandlerBasic::EventHandlerBasic(const EventHandlerBasic& other)
    : IOstrelloEvent(other), name(other.name), eventKey(other.eventKey), debug(other.debug) {}

// The target keeps its own owner, callbacks and registrations, including those made under its
// previous event.
EventHandlerBasic& EventHandlerBasic::operator=(const EventHandlerBasic& other) {
    name = other.name;
    eventKey = other.eventKey;
    debug = other.debug;
    return *this;
}

EventHandlerBasic::~EventHandlerBasic() {
    // Works from the recorded names, so it does not need `eventKey` to be still set or unchanged.
    for (const std::string& registered : registrations) EventManager::DeregisterHandler(*this, registered);
}

std::string EventHandlerBasic::OwnerName() const {
    Engine::Object* object = owner.Get();
    if (!object) return "none";
    if (auto* component = dynamic_cast<Engine::Component*>(object)) return component->GetSceneObject().name;
    return object->name;
}

void EventHandlerBasic::Initialize(Engine::Object& initializer) {
    owner = &initializer;
    Key* key = eventKey.Get();
    auto* event = dynamic_cast<GlobalEvent*>(key);
    // A key that is not a GlobalEvent turns `debug` off, but is registered all the same.
    debug = event && event->debug;
    if (key) {
        EventManager::RegisterHandler(*this, key->name);
        registrations.push_back(key->name);
    } else {
        Engine::Log::Error("{} does not have an event key set for object {}", name, OwnerName());
    }
    UpdateName();
}

void EventHandlerBasic::Initialize(Engine::Object& initializer, const std::vector<Callback>& callbacks) {
    Initialize(initializer);
    // Appends, so a second call with the same callbacks makes each run twice per raise.
    onInvoke.insert(onInvoke.end(), callbacks.begin(), callbacks.end());
}

void EventHandlerBasic::Destroy() {
    Key* key = eventKey.Get();
    if (!key) return;
    EventManager::DeregisterHandler(*this, key->name);
    // Removes a single entry: after two Initialize calls and one Destroy, one name is left for the
    // destructor.
    auto registered = std::ranges::find(registrations, key->name);
    if (registered != registrations.end()) registrations.erase(registered);
}

void EventHandlerBasic::UpdateName() {
    if (Key* key = eventKey.Get()) name = key->name;
}

void EventHandlerBasic::InvokeEvent() {
    static const std::any none;
    RunCallbacks(none);
}

void EventHandlerBasic::InvokeEvent(const std::any& value) { RunCallbacks(value); }

void EventHandlerBasic::RunCallbacks(const std::any& value) {
    if (debug) Engine::Log::Info("Invoking event privately {}", name);
    // Fixed before the first call, so a callback added during the raise waits for the next one:
    // with two present and a third added meanwhile, two run.
    const std::size_t count = onInvoke.size();
    for (std::size_t i = 0; i < count; ++i)
        if (onInvoke[i]) onInvoke[i](value);
}

}  // namespace Ostrello

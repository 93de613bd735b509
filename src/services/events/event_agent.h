#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/application/cache_behaviour.h"
#include "services/events/event_handler_advanced.h"

namespace Ostrello {

class GlobalEvent;

/// Takes local raises by event name.
class IEventAgent {
public:
    virtual ~IEventAgent() = default;
    virtual void InvokeEvent(const std::string& key) = 0;
    /// An empty value is no value.
    virtual void InvokeEvent(const std::string& key, const std::any& value) = 0;
};

/// Designer-bound receivers on a scene object: they hear the global raises of their events, and a
/// local raise by name reaches this agent's receivers of that name alone.
class EventAgent : public CacheBehaviour, public IEventAgent {
public:
    static void Describe(Engine::TypeBuilder<EventAgent>& type);

    bool HasEvent(const std::string& key);
    void InvokeEvent(const std::string& key) override;
    void InvokeEvent(const std::string& key, const std::any& value) override;
    /// Raises the event globally, for inspector events to bind.
    void InvokeGlobalEvent(GlobalEvent* event);

    bool invokeEventsWhenDisabled = true;
    std::vector<EventHandlerAdvanced> handlers;

protected:
    /// Initialises the handlers in order; a handler without an event ends it there.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnSettingsChanged() override;

private:
    /// The handlers by event name, made at first use and kept.
    const std::map<std::string, std::vector<IOstrelloEvent*>, std::less<>>& Events();

    std::map<std::string, std::vector<IOstrelloEvent*>, std::less<>> events;
    bool eventsBuilt = false;
};

}  // namespace Ostrello

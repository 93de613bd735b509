#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/events/event_agent.h"

namespace Ostrello {

/// Passes local raises down: to the agents on its object and below it, or to those named.
class EventBoradcaster : public Engine::Component, public IEventAgent {
public:
    static void Describe(Engine::TypeBuilder<EventBoradcaster>& type);

    void InvokeEvent(const std::string& key) override;
    void InvokeEvent(const std::string& key, const std::any& value) override;
    /// Whether a raise passed to this broadcaster would come back to `agent`.
    bool ForwardsTo(const IEventAgent& agent) const;

    bool autoFindRecievers = true;
    std::vector<Engine::Ref<Engine::Object>> recievingAgentObjects;
    std::vector<Engine::Ref<IEventAgent>> recievingAgents;

protected:
    void OnCreated() override;
    void OnSettingsChanged() override;

private:
    /// The agents on this object and its active descendants, in hierarchy order, leaving out this
    /// broadcaster and any agent that would pass a raise back to it.
    void FindReceivers();
    void ConvertReceivers();

    bool receiversResolved = false;
};

/// Passes local raises up: to the nearest agent above its object, or to the one named.
class EventPropagator : public Engine::Component, public IEventAgent {
public:
    static void Describe(Engine::TypeBuilder<EventPropagator>& type);

    void InvokeEvent(const std::string& key) override;
    void InvokeEvent(const std::string& key, const std::any& value) override;
    /// The agent that this propagator passes raises to, resolved or not yet.
    IEventAgent* Receiver() const;

    bool autoFindReciever = true;
    Engine::Ref<Engine::Object> recievingAgentObject;
    Engine::Ref<IEventAgent> recievingAgent;

protected:
    void OnCreated() override;
    void OnSettingsChanged() override;

private:
    IEventAgent* NearestAbove() const;
    void ConvertReceiver();
};

}  // namespace Ostrello

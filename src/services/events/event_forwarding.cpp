/*
 * Relays raises from one agent to others: a broadcaster to a list of them, a propagator to a
 * single one. Both settle their targets on creation, by searching the hierarchy or by converting
 * the assigned objects, and InvokeEvent then uses the stored result. A searching broadcaster asks
 * the propagators and broadcasters it meets where they would send a raise, and leaves out those
 * pointing back at it. Such a component may not have been created yet, so Receiver and ForwardsTo
 * can also answer from its settings.
 */
#include "services/events/event_forwarding.h"

#include <algorithm>

#include "base/log.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {

void EventBoradcaster::Describe(Engine::TypeBuilder<EventBoradcaster>& type) {
    type.Field("autoFindRecievers", &EventBoradcaster::autoFindRecievers)
        .Field("recievingAgentObjects", &EventBoradcaster::recievingAgentObjects)
        .Method("InvokeEvent",
                static_cast<void (EventBoradcaster::*)(const std::string&)>(&EventBoradcaster::InvokeEvent));
}

void EventBoradcaster::OnCreated() {
    Component::OnCreated();
    // From here on ForwardsTo answers from the resolved list instead of predicting it.
    receiversResolved = true;
    if (autoFindRecievers)
        FindReceivers();
    else
        ConvertReceivers();
    // Also true for an empty list, so one check covers both finding nothing and holding only null
    // references.
    if (std::ranges::none_of(recievingAgents, [](const auto& agent) { return static_cast<bool>(agent); }))
        Engine::Log::Error("{} could not find a reciever to broadcast events to", GetSceneObject().name);
}

void EventBoradcaster::OnSettingsChanged() {
    Component::OnSettingsChanged();
    ConvertReceivers();
}

void EventBoradcaster::ConvertReceivers() {
    // Rebuilt from nothing, so that repeated settings changes do not pile up duplicates.
    recievingAgents.clear();
    for (IEventAgent* agent : ExtensionMethods::Validate<IEventAgent>(recievingAgentObjects))
        recievingAgents.emplace_back(agent);
}

namespace {
/// The agents on `object` and on its descendants that are active themselves, depth first: also
/// while the hierarchy is still being made live, when descendants have not been reached yet.
void CollectAgents(const Engine::SceneObject& object, std::vector<IEventAgent*>& found) {
    object.GetComponents(found);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (const Engine::SceneObject& child = object.Child(i); child.ActiveSelf())
            CollectAgents(child, found);
}
}  // namespace

void EventBoradcaster::FindReceivers() {
    std::vector<IEventAgent*> found;
    CollectAgents(GetSceneObject(), found);
    recievingAgents.clear();
    for (IEventAgent* agent : found) {
        if (agent == this) continue;
        // Such an agent would send the raise straight back, and the two would call each other for ever.
        if (const auto* propagator = dynamic_cast<const EventPropagator*>(agent);
            propagator && propagator->Receiver() == this)
            continue;
        // Take two searching broadcasters on one object. The first to be created leaves out the
        // second, whose coming search would reach it. The second then sees that the first's
        // finished list lacks it, and keeps the first. One direction remains and no raise circles
        // between them.
        if (const auto* broadcaster = dynamic_cast<const EventBoradcaster*>(agent);
            broadcaster && broadcaster->ForwardsTo(*this))
            continue;
        recievingAgents.emplace_back(agent);
    }
}

bool EventBoradcaster::ForwardsTo(const IEventAgent& agent) const {
    if (receiversResolved)
        return std::ranges::any_of(recievingAgents, [&](const auto& each) { return each.Get() == &agent; });
    // Named receivers that are not converted yet are compared through the assigned objects, since
    // `recievingAgents` is not filled at this point.
    if (!autoFindRecievers)
        return std::ranges::any_of(recievingAgentObjects, [&](const auto& object) {
            return ExtensionMethods::GetAs<IEventAgent>(object.Get()) == &agent;
        });
    // Not searched yet: its search would reach the agents on its own object and below.
    const auto* component = dynamic_cast<const Engine::Component*>(&agent);
    // Climbs from the agent's own object towards the root: meeting this broadcaster's object means
    // the agent sits on it or below it. An agent that is not a component has no object to start
    // from and gives false.
    for (const Engine::SceneObject* object = component ? &component->GetSceneObject() : nullptr; object;
         object = object->Parent())
        if (object == &GetSceneObject()) return true;
    return false;
}

void EventBoradcaster::InvokeEvent(const std::string& key) { InvokeEvent(key, std::any()); }

void EventBoradcaster::InvokeEvent(const std::string& key, const std::any& value) {
    // The index and the size are read anew on each pass, so the loop stays valid if a receiver's
    // reaction changes the list.
    for (std::size_t i = 0; i < recievingAgents.size(); ++i) {
        IEventAgent* agent = recievingAgents[i].Get();
        if (!agent) continue;
        if (value.has_value())
            agent->InvokeEvent(key, value);
        else
            agent->InvokeEvent(key);
    }
}

void EventPropagator::Describe(Engine::TypeBuilder<EventPropagator>& type) {
    type.Field("autoFindReciever", &EventPropagator::autoFindReciever)
        .Field("recievingAgentObject", &EventPropagator::recievingAgentObject)
        .Method("InvokeEvent",
                static_cast<void (EventPropagator::*)(const std::string&)>(&EventPropagator::InvokeEvent));
}

void EventPropagator::OnCreated() {
    Component::OnCreated();
    if (autoFindReciever) {
        recievingAgent = NearestAbove();
        // Finding no agent above is not logged, unlike a missing named receiver: raises then
        // simply end at this propagator.
        return;
    }
    ConvertReceiver();
    if (!recievingAgent)
        Engine::Log::Error("{} could not find a reciever to propagate events to", GetSceneObject().name);
}

void EventPropagator::OnSettingsChanged() {
    Component::OnSettingsChanged();
    ConvertReceiver();
}

void EventPropagator::ConvertReceiver() {
    recievingAgent = ExtensionMethods::Validate<IEventAgent>(recievingAgentObject, recievingAgentObject);
}

IEventAgent* EventPropagator::NearestAbove() const {
    // Starts at the parent, so the propagator can pick neither itself nor another agent on its own
    // object.
    for (const Engine::SceneObject* object = GetSceneObject().Parent(); object; object = object->Parent())
        if (IEventAgent* agent = object->GetComponent<IEventAgent>()) return agent;
    return nullptr;
}

// Before creation this predicts what OnCreated will store. A broadcaster created earlier than a
// propagator below it can thus already see that the propagator would send raises back.
IEventAgent* EventPropagator::Receiver() const {
    if (recievingAgent) return recievingAgent.Get();
    if (autoFindReciever) return NearestAbove();
    return ExtensionMethods::GetAs<IEventAgent>(recievingAgentObject.Get());
}

void EventPropagator::InvokeEvent(const std::string& key) { InvokeEvent(key, std::any()); }

void EventPropagator::InvokeEvent(const std::string& key, const std::any& value) {
    IEventAgent* agent = recievingAgent.Get();
    if (!agent) return;
    if (value.has_value())
        agent->InvokeEvent(key, value);
    else
        agent->InvokeEvent(key);
}

}  // namespace Ostrello

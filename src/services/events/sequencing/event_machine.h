#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/values/condition.h"
#include "services/events/global_event.h"

namespace Ostrello {

class IEventAgent;

/// A global event that routes: its raise tests each machine event's condition against a small
/// keyed memory and raises the events whose conditions hold. It never calls receivers of its own
/// name. The memory lasts the run and is emptied when the asset is made or loaded.
class EventMachine : public GlobalEvent {
public:
    /// One route: `globalEvent` is raised when `condition` holds for the memory under its key.
    struct MachineEvent {
        static void Describe(Engine::TypeBuilder<MachineEvent>& type);

        /// Raises the event with `value` when there is one, else with the memory's value when
        /// `passValue`, else with none.
        void TryInvoke(EventMachine& machine, const std::any& value) const;
        /// The same test, raised on `agent` by the event's name instead.
        void TryInvokeOn(IEventAgent& agent, EventMachine& machine, const std::any& value) const;

        Engine::Ref<GlobalEvent> globalEvent;
        bool passValue = false;
        Condition condition;

    private:
        /// Reads the memory under the condition's key into `check`; whether the condition holds.
        bool Passes(EventMachine& machine, std::any& check) const;
    };

    static void Describe(Engine::TypeBuilder<EventMachine>& type);

    /// Each machine event in order; the machine's own receivers are not called.
    void Invoke(const std::any& value) override;

    /// The value under `key`; when there is none, the default of `type` (the empty text for text,
    /// none for objects), which is not stored.
    std::any GetMemory(const std::string& key, const RuntimeType& type) const;
    void SetMemory(const std::string& key, std::any value);

    std::vector<MachineEvent> machineEvents;

protected:
    void OnCreated() override;

    std::unordered_map<std::string, std::any> memory;
};

/// Writes one key of a machine's memory from designer-bound calls, and raises the machine after
/// each write when `triggerEvent`. Counting or toggling a key that holds another type fails and
/// changes nothing.
class EventMachineControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EventMachineControl>& type);

    void SetInt(int value);
    void IncrementInt(int amount);
    void SetFloat(float value);
    void IncrementFloat(float amount);
    void SetBool(bool value);
    void ToggleBool();

    Engine::Ref<EventMachine> machine;
    std::string key = "Key";
    bool triggerEvent = true;

private:
    /// The value under the key as a V; the default of V when there is none.
    template <class V>
    V Stored() const;
    void Write(std::any value);
};

}  // namespace Ostrello

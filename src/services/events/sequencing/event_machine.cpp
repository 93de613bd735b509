/*
 * Routes one raise to other events by testing values in a keyed memory. `Invoke` offers the raised
 * value to each machine event, which reads the memory under its condition's key and goes on if the
 * condition holds. `EventMachineControl` is the writing side: it changes one key and can then
 * raise the machine, so that the routes are tested against the new value.
 */
#include "services/events/sequencing/event_machine.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/values/boxed.h"
#include "foundation/values/value_errors.h"
#include "services/events/event_agent.h"

namespace Ostrello {

void EventMachine::MachineEvent::Describe(Engine::TypeBuilder<MachineEvent>& type) {
    type.Field("globalEvent", &MachineEvent::globalEvent)
        .Field("passValue", &MachineEvent::passValue)
        .Field("condition", &MachineEvent::condition);
}

// `check` is filled before the comparison and handed back, so the value a route passes on is the
// very one that was tested.
bool EventMachine::MachineEvent::Passes(EventMachine& machine, std::any& check) const {
    check = machine.GetMemory(condition.key, condition.ValueType());
    return condition.Compare(check);
}

void EventMachine::MachineEvent::TryInvoke(EventMachine& machine, const std::any& value) const {
    std::any check;
    if (!Passes(machine, check)) return;
    GlobalEvent* event = globalEvent.Get();
    if (!event) return;
    // A raised value wins over the memory. Raising with 5 while the memory holds 3 sends 5;
    // raising with none sends 3 if `passValue` is set, otherwise an empty value.
    if (!Boxed::IsNone(value))
        event->Invoke(value);
    else
        event->Invoke(passValue ? check : std::any());
}

// The event serves only as a source for the name here; its own `Invoke` is not called.
void EventMachine::MachineEvent::TryInvokeOn(IEventAgent& agent, EventMachine& machine,
                                             const std::any& value) const {
    std::any check;
    if (!Passes(machine, check)) return;
    GlobalEvent* event = globalEvent.Get();
    if (!event) return;
    if (!Boxed::IsNone(value))
        agent.InvokeEvent(event->name, value);
    else if (passValue)
        agent.InvokeEvent(event->name, check);
    else
        agent.InvokeEvent(event->name);
}

void EventMachine::Describe(Engine::TypeBuilder<EventMachine>& type) {
    type.Field("machineEvents", &EventMachine::machineEvents);
}

void EventMachine::OnCreated() {
    GlobalEvent::OnCreated();
    memory.clear();
}

// Each route reads the memory anew, so a receiver that writes to it affects the routes after its
// own. The base `Invoke` is not called, so `debug` records no call for the machine itself.
void EventMachine::Invoke(const std::any& value) {
    for (const MachineEvent& each : machineEvents) each.TryInvoke(*this, value);
}

// `type` matters only when the key is missing. A stored value is returned whatever its type, so
// callers must check it, as `Stored` does.
std::any EventMachine::GetMemory(const std::string& key, const RuntimeType& type) const {
    auto found = memory.find(key);
    if (found != memory.end()) return found->second;
    if (type == RuntimeType::Of<std::string>()) return std::string();
    return type.MakeDefault();
}

// Replaces a value of any type, so a key that held an int can hold a bool afterwards.
void EventMachine::SetMemory(const std::string& key, std::any value) { memory[key] = std::move(value); }

void EventMachineControl::Describe(Engine::TypeBuilder<EventMachineControl>& type) {
    type.Field("machine", &EventMachineControl::machine)
        .Field("key", &EventMachineControl::key)
        .Field("triggerEvent", &EventMachineControl::triggerEvent)
        .Method("SetInt", &EventMachineControl::SetInt)
        .Method("IncrementInt", &EventMachineControl::IncrementInt)
        .Method("SetFloat", &EventMachineControl::SetFloat)
        .Method("IncrementFloat", &EventMachineControl::IncrementFloat)
        .Method("SetBool", &EventMachineControl::SetBool)
        .Method("ToggleBool", &EventMachineControl::ToggleBool);
}

template <class V>
V EventMachineControl::Stored() const {
    const std::any value = machine->GetMemory(key, RuntimeType::Of<V>());
    // The pointer form of `any_cast` gives null on a mismatch instead of throwing, which leaves
    // room for a message naming both types. The match is exact: a stored int is not read as a
    // float.
    const V* held = std::any_cast<V>(&value);
    if (!held)
        throw InvalidConversionError("The memory of " + machine->name + " holds a " +
                                     RuntimeType::OfValue(value).Name() + " under " + key + ", not a " +
                                     RuntimeType::Of<V>().Name());
    return *held;
}

void EventMachineControl::Write(std::any value) {
    EventMachine& target = *machine;
    target.SetMemory(key, std::move(value));
    // Raised after the write, so the conditions see the new value.
    if (triggerEvent) target.Invoke({});
}

void EventMachineControl::SetInt(int value) { Write(value); }

// The sum is made in 64 bits because int overflow is undefined: 2147483647 plus 1 becomes
// 2147483648 and is then held at 2147483647.
void EventMachineControl::IncrementInt(int amount) {
    // Held within the integers, as a counter should be, rather than wrapping round.
    const std::int64_t sum = static_cast<std::int64_t>(Stored<int>()) + amount;
    Write(static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void EventMachineControl::SetFloat(float value) { Write(value); }

void EventMachineControl::IncrementFloat(float amount) { Write(Stored<float>() + amount); }

void EventMachineControl::SetBool(bool value) { Write(value); }

// A missing key reads as false, so the first toggle writes true.
void EventMachineControl::ToggleBool() { Write(!Stored<bool>()); }

}  // namespace Ostrello

/*
 * Connects an event to designer-bound calls, whose operations are found by name and parameter
 * type. Initialize resolves each call into `methods` and then registers through the base class. A
 * raise without a value lets `eventHandler` run the calls itself; a raise with one is checked
 * against `parameterType` and handed straight to the resolved operations. `methods` and
 * `eventHandler.calls` are matched by index, so after a change to the calls or the type the list
 * has to be resolved again.
 */
#include "services/events/event_handler_advanced.h"

#include <stdexcept>
#include <string>

#include "base/log.h"
#include "engine/object/type_info.h"
#include "engine/scene/world.h"
#include "foundation/extensions/value_extensions.h"
#include "foundation/keys/key.h"
#include "foundation/values/boxed.h"
#include "foundation/values/runtime_type.h"
#include "services/events/global_event.h"

namespace Ostrello {
namespace {

/// The described parameter that an operation taking a value of `type` declares; null for none.
bool TakesExactly(const Engine::MethodInfo& method, VariableType type) {
    // Descriptors are compared by address, so nothing is converted: an operation taking an int
    // does not match Float.
    const Engine::ValueType* parameter = method.parameter;
    switch (type) {
        case VariableType::None:
            return parameter == nullptr;
        case VariableType::Bool:
            return parameter == &Engine::ValueTypeOf<bool>();
        case VariableType::Int:
            return parameter == &Engine::ValueTypeOf<int>();
        case VariableType::Float:
            return parameter == &Engine::ValueTypeOf<float>();
        case VariableType::String:
            return parameter == &Engine::ValueTypeOf<std::string>();
        case VariableType::Object:
            return parameter == &Engine::ValueTypeOf<Engine::Ref<Engine::Object>>();
    }
    return false;
}

const Engine::MethodInfo* Resolve(const Engine::Object& target, const std::string& methodName,
                                  VariableType type) {
    // Searches from the object's own type up through its bases, so a derived operation wins over a
    // base one of the same name and parameter. With Float selected, a derived operation that takes
    // an int is passed over and a base one of that name taking a float is still found.
    for (const Engine::TypeInfo* described = &target.GetType(); described; described = described->base)
        for (const Engine::MethodInfo& method : described->methods)
            if (method.name == methodName && !method.parameter2 && TakesExactly(method, type)) return &method;
    return nullptr;
}

/// Calls `method` on `target` with the value, as the operation's own parameter type.
void CallWith(const Engine::MethodInfo& method, Engine::Object& target, const std::any& value,
              VariableType type) {
    // The caller must have checked the value's type, because a reference `any_cast` throws on any
    // other type.
    switch (type) {
        case VariableType::Bool:
            method.Invoke(target, &std::any_cast<const bool&>(value));
            break;
        case VariableType::Int:
            method.Invoke(target, &std::any_cast<const int&>(value));
            break;
        case VariableType::Float:
            method.Invoke(target, &std::any_cast<const float&>(value));
            break;
        case VariableType::String:
            method.Invoke(target, &std::any_cast<const std::string&>(value));
            break;
        case VariableType::Object: {
            Engine::Object* object = Boxed::ObjectOf(value);
            method.Invoke(target, &object);
            break;
        }
        // InvokeEvent turns None away before it gets here, so there is no value to pass.
        case VariableType::None:
            break;
    }
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void EventHandlerAdvanced::Describe(Engine::TypeBuilder<EventHandlerAdvanced>& type) {
    // A record's description has no base: the basic handler's fields are listed again.
    type.Field<std::string>("name", &EventHandlerBasic::name)
        .Field<Engine::Ref<Key>>("eventKey", &EventHandlerBasic::eventKey)
        .Field<bool>("debug", &EventHandlerBasic::debug)
        .Field("enabled", &EventHandlerAdvanced::enabled)
        .Field("parameterType", &EventHandlerAdvanced::parameterType)
        .Field("eventHandler", &EventHandlerAdvanced::eventHandler);
}

void EventHandlerAdvanced::Initialize(Engine::Object& initializer) {
    if (!eventKey) {
        if (Engine::World::Current().IsPlaying()) {
            // Set before the throw because OwnerName reads it for the message; the base class,
            // which normally sets it, is not reached on this path.
            owner = &initializer;
            throw std::runtime_error("Event key is null on " + OwnerName());
        }
        enabled = false;
        return;
    }
    methods.clear();
    for (const Engine::PersistentCall& call : eventHandler.calls) {
        const Engine::Object* target = call.target.Get();
        // A call without a target or a matching operation still takes a slot, which keeps the
        // indices in step with `eventHandler.calls`.
        methods.push_back(target ? Resolve(*target, call.method, parameterType) : nullptr);
    }
    // Registers last, so the operations are resolved before a global raise can arrive.
    EventHandlerBasic::Initialize(initializer);
}

void EventHandlerAdvanced::InvokeEvent() {
    if (debug)
        Engine::Log::Info("Invoking event {} on object {} and event enabled is {}",
                          eventKey ? eventKey->name : name, OwnerName(), TrueOrFalse(enabled));
    if (enabled) eventHandler.Invoke();
}

void EventHandlerAdvanced::InvokeEvent(const std::any& value) {
    // With None selected a value is dropped and the calls run as for a raise without one.
    if (parameterType == VariableType::None || !value.has_value()) {
        InvokeEvent();
        return;
    }
    if (debug)
        Engine::Log::Info("Invoking event privately {} with value {} and event enabled is {}", name,
                          ValueText(value), TrueOrFalse(enabled));
    const RuntimeType selected = ExtensionMethods::ToType(parameterType);
    // Checked before `enabled`, so a mismatch throws even on a handler that is switched off. With
    // Int selected, a string value ends the raise here and no bound call runs.
    if (!selected.IsInstance(value))
        throw std::runtime_error("Type mismatch between selected parameter type " + selected.Name() +
                                 " and given value type " + RuntimeType::OfValue(value).Name());
    if (!enabled) return;
    // Stops at the shorter list: with two resolved entries and a third call added later, the first
    // two are considered and the third is left out. An unresolved entry or a null target skips
    // that call alone.
    for (std::size_t i = 0; i < methods.size() && i < eventHandler.calls.size(); ++i) {
        Engine::Object* target = eventHandler.calls[i].target.Get();
        if (methods[i] && target) CallWith(*methods[i], *target, value, parameterType);
    }
}

}  // namespace Ostrello

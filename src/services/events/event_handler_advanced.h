#pragma once

#include <vector>

#include "engine/object/event.h"
#include "foundation/values/comparison.h"
#include "services/events/event_handler_basic.h"

namespace Ostrello {

/// A receiver that drives designer-bound calls: without a value it raises `eventHandler` with the
/// calls' stored arguments; with a value of `parameterType` it calls each bound operation with it.
class EventHandlerAdvanced : public EventHandlerBasic {
public:
    static void Describe(Engine::TypeBuilder<EventHandlerAdvanced>& type);

    using EventHandlerBasic::EventHandlerBasic;

    /// Resolves each bound call for `parameterType`, then registers. Without an event it fails
    /// while the game runs and switches itself off outside play.
    void Initialize(Engine::Object& initializer) override;
    using EventHandlerBasic::Initialize;
    void InvokeEvent() override;
    /// A value of another type than `parameterType` fails the raise.
    void InvokeEvent(const std::any& value) override;

    bool enabled = true;
    VariableType parameterType = VariableType::None;
    Engine::Event<> eventHandler;
    /// One per bound call: what it resolves to for `parameterType`, or none.
    std::vector<const Engine::MethodInfo*> methods;
};

}  // namespace Ostrello

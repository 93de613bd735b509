#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/pointer_event_data.h"

namespace Engine {

/// Sends interface events to the handlers on scene objects: the event system's pointer events, and
/// made-up ones from scripts and the playtest runner.
namespace ExecuteEvents {

/// Whether `component` is a live handler of H.
template <class H>
H* LiveHandler(Component& component) {
    auto* handler = dynamic_cast<H*>(&component);
    return handler && component.IsActiveAndEnabled() ? handler : nullptr;
}

/// Calls `method` on every live H on `object`; a failure ends that call alone. False when none has it.
template <class H>
bool Execute(SceneObject& object, PointerEventData& event, void (H::*method)(PointerEventData&)) {
    bool handled = false;
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        H* handler = LiveHandler<H>(component);
        if (!handler) continue;
        handled = true;
        try {
            (handler->*method)(event);
        } catch (const std::exception& error) {
            World::Current().ReportFailure(&component, std::string("interface event: ") + error.what());
        }
    }
    return handled;
}

/// The first object from `object` up through its parents with a live H; null when none.
template <class H>
SceneObject* GetEventHandler(SceneObject* object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (LiveHandler<H>(*component)) return object;
    return nullptr;
}

/// Sends the event to the first handler found from `object` upwards, and returns its object.
template <class H>
SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventData& event,
                              void (H::*method)(PointerEventData&)) {
    SceneObject* handler = GetEventHandler<H>(object);
    if (handler) Execute<H>(*handler, event, method);
    return handler;
}

}  // namespace ExecuteEvents

}  // namespace Engine

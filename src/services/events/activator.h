#pragma once

#include <any>
#include <vector>

#include "foundation/display/display_behaviour.h"
#include "services/events/event_handler_basic.h"

namespace Ostrello {

/// A panel shown by the events of `showHandlers` and hidden by those of `hideHandlers`, for as long
/// as it exists, also while it is hidden. A false value turns a show into a hide and back.
class Activator : public DisplayBehaviour {
public:
    static void Describe(Engine::TypeBuilder<Activator>& type);

    /// Shows, unless the value is false: then deactivates the object at once.
    void SetActive(const std::any& value);
    /// The mirror of `SetActive`.
    void SetInActive(const std::any& value);

    std::vector<EventHandlerBasic> showHandlers;
    std::vector<EventHandlerBasic> hideHandlers;

protected:
    /// Registers the handlers; a subclass calls it first.
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Set(bool show);
};

}  // namespace Ostrello

#pragma once

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/object/type_builder.h"
#include "services/events/event_manager.h"

namespace Ostrello {

class GlobalEvent;
class Key;

/// A receiver that a component holds as a field and binds to its own callbacks: `Initialize`
/// registers it under its event's name, `Destroy` withdraws one registration. A handler that goes
/// away withdraws what registrations it still has, and a copy starts unregistered with no
/// callbacks, so the table never calls a handler that no longer exists.
class EventHandlerBasic : public IOstrelloEvent {
public:
    using Callback = std::function<void(const std::any&)>;

    static void Describe(Engine::TypeBuilder<EventHandlerBasic>& type);

    EventHandlerBasic() = default;
    explicit EventHandlerBasic(GlobalEvent& event);
    EventHandlerBasic(const EventHandlerBasic& other);
    EventHandlerBasic& operator=(const EventHandlerBasic& other);
    ~EventHandlerBasic() override;

    Engine::Object* Owner() const override { return owner.Get(); }
    /// Runs the callbacks with no value (an empty one).
    void InvokeEvent() override;
    void InvokeEvent(const std::any& value) override;

    virtual void Initialize(Engine::Object& initializer);
    /// Initialises, then adds the callbacks, also when there is no event to register with.
    virtual void Initialize(Engine::Object& initializer, const std::vector<Callback>& callbacks);
    /// Withdraws one registration; the callbacks stay.
    void Destroy();
    /// Takes the event's name as its own label.
    void UpdateName();

    std::string name = "Handler";
    Engine::Ref<Key> eventKey;
    bool debug = false;
    /// Kept in place while they run, so that a callback may add others (which wait for the next raise).
    std::deque<Callback> onInvoke;

protected:
    /// The name that messages give the owner: its scene object's, for a component.
    std::string OwnerName() const;

    Engine::Ref<Engine::Object> owner;

private:
    void RunCallbacks(const std::any& value);

    std::vector<std::string> registrations;  // the names registered under, one per registration
};

}  // namespace Ostrello

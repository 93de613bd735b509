#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Ostrello {

/// A keeper's pending delayed actions by id, run as routines on a host. An id names one pending
/// action, and is free again once the action has run, been cancelled, or ended with its host.
class DelayedActions {
public:
    /// Starts the wait of `seconds` of game time on `host`; refuses an id that is still pending.
    /// `keeper` holds these actions.
    void Invoke(Engine::Object& keeper, Engine::Component& host, std::function<void()> action, float seconds,
                std::optional<std::string> id);
    void Cancel(const std::string& id);

private:
    struct Pending {
        Engine::Ref<Engine::Component> host;
        Engine::RoutineHandle routine;
        std::uint64_t number;
    };
    static Engine::Routine Wait(std::function<void()> action, float seconds, std::optional<std::string> id,
                                std::uint64_t number, Engine::Ref<Engine::Object> keeper,
                                DelayedActions* self);
    void Forget(const std::string& id, std::uint64_t number);

    std::map<std::string, Pending, std::less<>> actions;
    std::uint64_t started = 0;
};

}  // namespace Ostrello

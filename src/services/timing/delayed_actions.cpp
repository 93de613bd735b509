/*
 * Runs an action after a wait in a routine on the host, and keeps those with an id in a map so
 * that they can be cancelled. Each `Invoke` takes a new number, and `Forget` erases an entry only
 * if its number still matches, so a wait that ends late cannot remove a newer action under the
 * same id.
 */
#include "services/timing/delayed_actions.h"

#include <stdexcept>
#include <utility>

namespace Ostrello {
namespace {

/// Frees its action's id however the wait ends: run, cancelled, or gone with its host.
class IdRelease {
public:
    IdRelease(std::function<void()> release) : release_(std::move(release)) {}
    ~IdRelease() { Release(); }
    IdRelease(const IdRelease&) = delete;
    IdRelease& operator=(const IdRelease&) = delete;
    void Release() {
        // The function is emptied before it is called, so the destructor does nothing after an
        // explicit `Release`.
        if (release_) std::exchange(release_, {})();
    }

private:
    std::function<void()> release_;
};

}  // namespace

void DelayedActions::Invoke(Engine::Object& keeper, Engine::Component& host, std::function<void()> action,
                            float seconds, std::optional<std::string> id) {
    if (id && actions.contains(*id))
        throw std::invalid_argument("An action with the id " + *id + " is already pending");
    const std::uint64_t number = ++started;
    // Entered before the routine starts, so that a wait ending during `StartRoutine` finds its
    // entry to erase. The handle is filled in afterwards, and only if the entry is still this one.
    if (id) actions[*id] = {&host, {}, number};
    Engine::RoutineHandle routine =
        host.StartRoutine(Wait(std::move(action), seconds, id, number, &keeper, this));
    if (!id) return;
    if (!routine) {
        Forget(*id, number);  // refused: the host's object is inactive
        return;
    }
    auto pending = actions.find(*id);
    if (pending != actions.end() && pending->second.number == number) pending->second.routine = routine;
}

void DelayedActions::Cancel(const std::string& id) {
    auto pending = actions.find(id);
    if (pending == actions.end()) return;
    // Copied because the erase destroys the entry, while the host and the routine are still needed
    // to stop the wait.
    const Pending cancelled = pending->second;
    actions.erase(pending);
    if (Engine::Component* host = cancelled.host.Get()) host->StopRoutine(cancelled.routine);
}

void DelayedActions::Forget(const std::string& id, std::uint64_t number) {
    auto pending = actions.find(id);
    if (pending != actions.end() && pending->second.number == number) actions.erase(pending);
}

Engine::Routine DelayedActions::Wait(std::function<void()> action, float seconds,
                                     std::optional<std::string> id, std::uint64_t number,
                                     Engine::Ref<Engine::Object> keeper, DelayedActions* self) {
    // The keeper may be gone by then, and these actions with it.
    IdRelease release([=] {
        if (id && keeper) self->Forget(*id, number);
    });
    co_await Engine::Seconds{seconds};
    // Frees the id before the action runs, so the action can schedule itself again under the same
    // id without being refused.
    release.Release();
    if (action) action();
}

}  // namespace Ostrello

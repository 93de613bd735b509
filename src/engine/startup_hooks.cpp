/*
 * Keeps a list of named callbacks and runs them in the order they were added.
 */
#include "engine/startup_hooks.h"

#include <exception>
#include <utility>
#include <vector>

#include "base/log.h"

namespace Engine::StartupHooks {
namespace {

struct Hook {
    std::string name;
    std::function<void()> run;
};

std::vector<Hook>& Hooks() {
    // Built on the first call, so a hook can be added while other statics are still being
    // initialised.
    static std::vector<Hook> hooks;
    return hooks;
}

}  // namespace

void Add(std::string name, std::function<void()> hook) {
    for (const Hook& each : Hooks())
        if (each.name == name) return;
    Hooks().push_back({std::move(name), std::move(hook)});
}

void RunAll() {
    // Hooks stay listed after running, so a later call runs them again.
    for (const Hook& hook : Hooks()) {
        try {
            hook.run();
        } catch (const std::exception& error) {
            Log::Error("start-up hook {}: {}", hook.name, error.what());
        }
    }
}

}  // namespace Engine::StartupHooks

/*
 * Starts a routine on the application manager and keeps a handle by which it can be stopped or
 * queried later.
 */
#include "services/hosted_routine.h"

#include "foundation/application/application_manager.h"

namespace Ostrello {

void HostedRoutine::Start(Engine::Routine routine) {
    ApplicationManager* manager = ApplicationManager::Instance();
    if (!manager) return;
    // If the routine's first step calls `Start` again, `starts_` goes from 1 to 2, and this outer
    // call leaves the inner handle in place.
    const std::uint64_t start = ++starts_;
    const Engine::RoutineHandle handle = manager->StartRoutine(std::move(routine));
    if (starts_ != start) return;  // the first step started a newer one
    host_ = manager;
    handle_ = handle;
}

void HostedRoutine::Stop() {
    if (Engine::Component* host = host_.Get()) host->StopRoutine(handle_);
    handle_ = {};
}

bool HostedRoutine::Running() const {
    const Engine::Component* host = host_.Get();
    return host && host->IsRunning(handle_);
}

}  // namespace Ostrello

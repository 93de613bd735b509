#pragma once

#include <cstdint>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Ostrello {

/// A routine that runs on the application manager, so that it outlives scene changes and the object
/// that asked for it, remembered so that it can be stopped there and asked whether it still runs.
/// Routines that touch their starter afterwards hold a weak handle to it.
class HostedRoutine {
public:
    /// Starts the routine; nothing while the application quits. A start made inside the routine's
    /// own first step (a callback that restarts it) is the one remembered.
    void Start(Engine::Routine routine);
    /// Harmless when it has ended or never started.
    void Stop();
    bool Running() const;

private:
    Engine::Ref<Engine::Component> host_;
    Engine::RoutineHandle handle_;
    std::uint64_t starts_ = 0;
};

}  // namespace Ostrello

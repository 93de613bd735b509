#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/ref.h"
#include "engine/ui/events/event_system.h"
#include "interaction/input/block_timer.h"

namespace Ostrello {

/// The run's input gate, shared by the input controller and the input blocks: it belongs to the
/// run rather than to any object, since blocks may outlive the controller.
struct InputGate {
    bool inputEnabled = true;
    Engine::Ref<Engine::EventSystem> system;
    /// Real seconds since the run began at which the latest accepted timed block ends.
    double enableTime = 0;
    bool timedBlockRunning = false;
    /// Counts accepted timed blocks, so that a timer knows whether a later block superseded it.
    std::uint64_t latestTimedBlock = 0;
    int blockCount = 0;
    int eventSystemBlockCount = 0;
    std::vector<std::unique_ptr<BlockTimer>> timers;

    static InputGate& Get();
    /// Switches the UI event system on when neither an input block nor a timed block holds it.
    void RestoreSystem();
    static void SetSystemEnabled(bool enabled);
};

}  // namespace Ostrello

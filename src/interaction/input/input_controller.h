#pragma once

#include "engine/ui/events/event_system.h"
#include "foundation/application/singleton.h"

namespace Ostrello {

/// The global input gate: one flag for the run that gated input sources and dragging read, and the
/// switch of the UI event system on the controller's own object. `Disable` blocks the UI for a
/// time and lifts the block from a timer thread through the main-thread dispatcher.
class InputController : public Singleton<InputController> {
public:
    static void Describe(Engine::TypeBuilder<InputController>& type);

    /// The UI event system is on (or absent) and the gate is open.
    static bool InputEnabled();
    /// Sets the gate flag alone.
    static void SetInputEnabled(bool enabled);
    /// The UI event system's enabled state; true when there is none.
    static bool SystemEnabled();
    /// The cached UI event system, else the one on the controller's object; none when absent.
    static Engine::EventSystem* TheSystem();

    /// Blocks the UI for `time` real seconds, unless an equal or longer block already runs; a
    /// negative or non-finite time is ignored.
    void Disable(float time);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnQuitting() override;
    void OnDestroyed() override;

private:
    /// Ends the timed block numbered `block`, unless a later one has superseded it.
    static void EndTimedBlock(std::uint64_t block);
    /// `EndTimedBlock`, once the run's clock has reached the block's end.
    static void EndTimedBlockIfDue(std::uint64_t block);
    /// Cancels the pending timers and ends the running block at once.
    static void EndAllTimedBlocks();

    bool registered_ = false;
};

}  // namespace Ostrello

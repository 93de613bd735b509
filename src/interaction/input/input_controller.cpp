#include "interaction/input/input_controller.h"

#include <chrono>
#include <cmath>

#include "engine/scene/world.h"
#include "foundation/application/dispatcher.h"
#include "interaction/input/input_gate.h"

namespace Ostrello {

InputGate& InputGate::Get() { return Engine::World::Current().RunStatic<InputGate>(); }

void InputGate::SetSystemEnabled(bool enabled) {
    if (Engine::EventSystem* found = InputController::TheSystem()) found->SetEnabled(enabled);
}

void InputGate::RestoreSystem() {
    if (eventSystemBlockCount <= 0 && !timedBlockRunning) SetSystemEnabled(true);
}

void InputController::Describe(Engine::TypeBuilder<InputController>& type) {
    type.Method("Disable", &InputController::Disable);
}

bool InputController::InputEnabled() { return SystemEnabled() && InputGate::Get().inputEnabled; }

void InputController::SetInputEnabled(bool enabled) { InputGate::Get().inputEnabled = enabled; }

bool InputController::SystemEnabled() {
    Engine::EventSystem* found = TheSystem();
    return !found || found->Enabled();
}

Engine::EventSystem* InputController::TheSystem() {
    InputGate& gate = InputGate::Get();
    if (!gate.system) {
        // Looked up without making a controller: blocks may ask while none exists.
        if (auto* controller = Engine::World::Current().FindObjectOfType<InputController>())
            gate.system = controller->GetComponent<Engine::EventSystem>();
    }
    return gate.system.Get();
}

void InputController::Disable(float time) {
    if (!std::isfinite(time) || time < 0) return;
    InputGate& gate = InputGate::Get();
    Engine::World& world = Engine::World::Current();
    const double now = world.RealtimeSinceStartup();
    if (gate.timedBlockRunning && gate.enableTime >= now + time) return;
    gate.enableTime = now + time;
    gate.timedBlockRunning = true;
    const std::uint64_t block = ++gate.latestTimedBlock;
    InputGate::SetSystemEnabled(false);

    std::erase_if(gate.timers, [](const auto& timer) { return timer->Finished(); });
    // Without a dispatcher the controller's own frame ends the block (see OnFrame).
    Dispatcher* dispatcher = Dispatcher::Existing();
    if (!dispatcher) return;
    const auto due = std::chrono::milliseconds(static_cast<long long>(time * 1000));
    // The timer thread only queues: it never waits for the main thread, so quitting never waits on it.
    gate.timers.push_back(std::make_unique<BlockTimer>(
        due, [dispatcher, block] { dispatcher->InvokeAsync([block] { EndTimedBlockIfDue(block); }); }));
}

void InputController::EndTimedBlockIfDue(std::uint64_t block) {
    // The timer counts whole milliseconds of the machine's time; the block ends on the run's clock,
    // which a test or the playtest runner moves by hand. A clock that has not got there yet leaves
    // the end to the controller's frame.
    constexpr double timerResolution = 0.001;
    if (Engine::World::Current().RealtimeSinceStartup() + timerResolution < InputGate::Get().enableTime)
        return;
    EndTimedBlock(block);
}

void InputController::EndTimedBlock(std::uint64_t block) {
    InputGate& gate = InputGate::Get();
    if (block != gate.latestTimedBlock || !gate.timedBlockRunning) return;
    gate.timedBlockRunning = false;
    gate.RestoreSystem();
}

void InputController::EndAllTimedBlocks() {
    InputGate& gate = InputGate::Get();
    gate.timers.clear();
    if (!gate.timedBlockRunning) return;
    gate.timedBlockRunning = false;
    gate.RestoreSystem();
}

void InputController::OnCreated() {
    Singleton::OnCreated();
    registered_ = true;
}

void InputController::OnStarted() {
    InputGate& gate = InputGate::Get();
    gate.inputEnabled = gate.blockCount == 0;
}

void InputController::OnFrame() {
    // Also with a timer: the run's clock may pass the block's end before the machine's does.
    InputGate& gate = InputGate::Get();
    if (gate.timedBlockRunning && Engine::World::Current().RealtimeSinceStartup() >= gate.enableTime)
        EndTimedBlock(gate.latestTimedBlock);
}

void InputController::OnQuitting() {
    Singleton::OnQuitting();
    EndAllTimedBlocks();
}

void InputController::OnDestroyed() {
    // A rejected duplicate leaves the registered controller's blocks alone.
    if (registered_) EndAllTimedBlocks();
}

}  // namespace Ostrello

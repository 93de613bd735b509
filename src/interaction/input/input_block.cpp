/*
 * Counts overlapping blocks in the run's shared InputGate. Each OnEnabled needs one matching
 * OnDisabled with controlEventSystem unchanged in between, or the counts no longer balance.
 */
#include "interaction/input/input_block.h"

#include "interaction/input/input_gate.h"

namespace Ostrello {

void InputBlock::Describe(Engine::TypeBuilder<InputBlock>& type) {
    type.Field("controlEventSystem", &InputBlock::controlEventSystem);
}

void InputBlock::OnEnabled() {
    InputGate& gate = InputGate::Get();
    ++gate.blockCount;
    gate.inputEnabled = false;
    if (!controlEventSystem) return;
    ++gate.eventSystemBlockCount;
    InputGate::SetSystemEnabled(false);
}

void InputBlock::OnDisabled() {
    InputGate& gate = InputGate::Get();
    if (--gate.blockCount == 0) gate.inputEnabled = true;
    if (!controlEventSystem) return;
    --gate.eventSystemBlockCount;
    // Turns the event system on only if no other block or timed block holds it.
    gate.RestoreSystem();
}

}  // namespace Ostrello

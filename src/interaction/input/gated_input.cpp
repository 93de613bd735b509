/*
 * Forwards pointer, axis and button reads to the engine's input or to the virtual input registry.
 * The readers check no gate themselves: GatedInput calls InputGateOpen before each axis or button
 * read, while a caller that uses a reader directly, as AccelerometerInput does, gets ungated
 * values.
 */
#include "interaction/input/gated_input.h"

#include "engine/input/input_state.h"
#include "engine/input/virtual_input.h"
#include "interaction/input/input_controller.h"

namespace Ostrello::Detail {

// Defined here so that the header's template needs no include of InputController. A disabled event
// system closes the gate just as a cleared flag does.
bool InputGateOpen() { return InputController::InputEnabled(); }

Engine::Vector2 EngineInputReader::MousePosition() { return Engine::Input::MousePosition(); }
float EngineInputReader::GetAxis(std::string_view axis) { return Engine::Input::GetAxis(axis); }
float EngineInputReader::GetAxisRaw(std::string_view axis) { return Engine::Input::GetAxisRaw(axis); }
bool EngineInputReader::GetButton(std::string_view button) { return Engine::Input::GetButton(button); }
bool EngineInputReader::GetButtonDown(std::string_view button) {
    return Engine::Input::GetButtonDown(button);
}
bool EngineInputReader::GetButtonUp(std::string_view button) { return Engine::Input::GetButtonUp(button); }

// The registry is asked for on each call, so no reference to it is held here.
Engine::Vector2 VirtualInputReader::MousePosition() { return Engine::VirtualInput().MousePosition(); }
float VirtualInputReader::GetAxis(std::string_view axis) { return Engine::VirtualInput().GetAxis(axis); }
float VirtualInputReader::GetAxisRaw(std::string_view axis) {
    return Engine::VirtualInput().GetAxisRaw(axis);
}
bool VirtualInputReader::GetButton(std::string_view button) {
    return Engine::VirtualInput().GetButton(button);
}
bool VirtualInputReader::GetButtonDown(std::string_view button) {
    return Engine::VirtualInput().GetButtonDown(button);
}
bool VirtualInputReader::GetButtonUp(std::string_view button) {
    return Engine::VirtualInput().GetButtonUp(button);
}

}  // namespace Ostrello::Detail

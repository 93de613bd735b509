/*
 * Acts as an input source whose buttons are set by calls instead of a device. SetButtonDown and
 * SetButtonUp stamp a button with its state and the current frame; GetButton looks at the state
 * alone, while GetButtonDown and GetButtonUp also need the stamp to be from this frame.
 */
#include "interaction/input/input_behaviour.h"

#include <stdexcept>

#include "engine/scene/time.h"

namespace Ostrello {

void InputBehaviour::Describe(Engine::TypeBuilder<InputBehaviour>& type) {
    type.Method("SetButtonDown", &InputBehaviour::SetButtonDown);
    type.Method("SetButtonUp", &InputBehaviour::SetButtonUp);
}

InputEvent& InputBehaviour::Button(std::string_view button) {
    auto found = inputValues.find(button);
    // An unknown button is added as up, so even a query grows the map.
    if (found == inputValues.end()) found = inputValues.emplace(std::string(button), InputEvent{}).first;
    return found->second;
}

void InputBehaviour::SetButtonDown(const std::string& buttonName) {
    InputEvent& button = Button(buttonName);
    // A repeated press keeps the first stamp: pressed in frame 10 and again in 12, it reads as
    // newly down only in 10.
    if (button.state == InputState::DOWN) return;
    button = {Engine::Time::FrameCount(), InputState::DOWN};
}

void InputBehaviour::SetButtonUp(const std::string& buttonName) {
    InputEvent& button = Button(buttonName);
    // Also covers a button never pressed, which therefore reports no release.
    if (button.state == InputState::UP) return;
    button = {Engine::Time::FrameCount(), InputState::UP};
}

Engine::Vector3 InputBehaviour::mousePosition() {
    throw std::logic_error("InputBehaviour has no pointer position: not implemented");
}

float InputBehaviour::GetAxis(std::string_view axis) {
    auto found = axisInput.find(axis);
    if (found == axisInput.end()) found = axisInput.emplace(std::string(axis), 0.0f).first;
    return found->second;
}

bool InputBehaviour::GetButton(std::string_view button) { return Button(button).state == InputState::DOWN; }

bool InputBehaviour::GetButtonDown(std::string_view button) {
    const InputEvent& state = Button(button);
    return state.frame == Engine::Time::FrameCount() && state.state == InputState::DOWN;
}

bool InputBehaviour::GetButtonUp(std::string_view button) {
    const InputEvent& state = Button(button);
    return state.frame == Engine::Time::FrameCount() && state.state == InputState::UP;
}

}  // namespace Ostrello

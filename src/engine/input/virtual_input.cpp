/*
 * Keeps a run's named axes and buttons, which on-screen controls write and other code reads by
 * name. Writers create a missing entry on the spot, while readers only look and fall back to 0 or
 * false. Button edges are not stored as flags: Press and Release stamp the current frame number,
 * and the Down and Up queries compare that stamp with the frame in which they are asked, so
 * nothing needs resetting between frames.
 */
#include "engine/input/virtual_input.h"

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {

VirtualAxis* VirtualInputRegistry::FindAxis(std::string_view name) const {
    for (const auto& axis : axes_)
        if (axis->name == name) return axis.get();
    return nullptr;
}

VirtualButton* VirtualInputRegistry::FindButton(std::string_view name) const {
    for (const auto& button : buttons_)
        if (button->name == name) return button.get();
    return nullptr;
}

// An existing axis comes back untouched, and followsEngineAxis is then ignored. An axis first made
// by SetAxis therefore keeps it false even if created again with true.
VirtualAxis& VirtualInputRegistry::CreateAxis(std::string_view name, bool followsEngineAxis) {
    if (VirtualAxis* axis = FindAxis(name)) return *axis;
    axes_.push_back(std::make_unique<VirtualAxis>(VirtualAxis{std::string(name), 0, followsEngineAxis}));
    return *axes_.back();
}

VirtualButton& VirtualInputRegistry::CreateButton(std::string_view name) {
    if (VirtualButton* button = FindButton(name)) return *button;
    auto button = std::make_unique<VirtualButton>();
    button->name = std::string(name);
    buttons_.push_back(std::move(button));
    return *buttons_.back();
}

// Destroys the entry, so pointers and references to it must not be used afterwards; an unknown
// name removes nothing.
void VirtualInputRegistry::RemoveAxis(std::string_view name) {
    std::erase_if(axes_, [&](const auto& axis) { return axis->name == name; });
}

void VirtualInputRegistry::RemoveButton(std::string_view name) {
    std::erase_if(buttons_, [&](const auto& button) { return button->name == name; });
}

void VirtualInputRegistry::SetAxis(std::string_view name, float value) { CreateAxis(name).value = value; }

void VirtualInputRegistry::Press(std::string_view name) {
    VirtualButton& button = CreateButton(name);
    // Repeated presses while held leave the first stamp alone; otherwise GetButtonDown would be
    // true again in later frames.
    if (button.held) return;
    button.held = true;
    button.pressedFrame = Time::FrameCount();
}

void VirtualInputRegistry::Release(std::string_view name) {
    VirtualButton& button = CreateButton(name);
    if (!button.held) return;
    button.held = false;
    button.releasedFrame = Time::FrameCount();
}

float VirtualInputRegistry::GetAxisRaw(std::string_view name) const {
    const VirtualAxis* axis = FindAxis(name);
    if (!axis) return 0;
    // Zero counts as "not driven", so a following axis at 0 yields to the engine's axis, while one
    // at 0.5 returns 0.5 whatever the keys do.
    if (axis->value == 0 && axis->followsEngineAxis) return Input::GetAxisRaw(name);
    return axis->value;
}

float VirtualInputRegistry::GetAxis(std::string_view name) const {
    const VirtualAxis* axis = FindAxis(name);
    if (!axis) return 0;
    if (axis->value == 0 && axis->followsEngineAxis) return Input::GetAxis(name);
    return axis->value;
}

bool VirtualInputRegistry::GetButton(std::string_view name) const {
    const VirtualButton* button = FindButton(name);
    return button && button->held;
}

// A button pressed and released within one frame reads true here and in GetButtonUp, though
// GetButton is already false.
bool VirtualInputRegistry::GetButtonDown(std::string_view name) const {
    const VirtualButton* button = FindButton(name);
    return button && button->pressedFrame == Time::FrameCount();
}

bool VirtualInputRegistry::GetButtonUp(std::string_view name) const {
    const VirtualButton* button = FindButton(name);
    return button && button->releasedFrame == Time::FrameCount();
}

// The first SetMousePosition takes over from the real pointer for good, even when it sets (0, 0),
// hence a separate flag.
Vector2 VirtualInputRegistry::MousePosition() const {
    return hasMousePosition_ ? mousePosition_ : Input::MousePosition();
}

VirtualInputRegistry& VirtualInput() { return World::Current().RunStatic<VirtualInputRegistry>(); }

}  // namespace Engine

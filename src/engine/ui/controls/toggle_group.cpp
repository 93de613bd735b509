/*
 * Tracks the enabled toggles of a group and switches the rest off when one goes on. Toggles add
 * and remove themselves, so the list holds plain pointers that it does not own.
 */
#include "engine/ui/controls/toggle_group.h"

#include <algorithm>

#include "engine/ui/controls/toggle.h"

namespace Engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void ToggleGroup::Register(Toggle& toggle) {
    // Registering twice has no effect.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : toggles_)
        if (toggle->IsOn()) return toggle;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because a handler called by `TurnOff` may enable, disable or regroup a toggle
    // and so change `toggles_` during the loop.
    for (Toggle* other : std::vector<Toggle*>(toggles_))
        if (other != &toggle) other->TurnOff(notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // `TurnOff` skips the `allowSwitchOff` check, so this can leave none on.
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) toggle->TurnOff(notify);
}

void ToggleGroup::EnsureValidState() {
    // Picks the toggle that registered first and notifies its listeners; an empty group is left
    // alone.
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

void ToggleGroup::OnStarted() {
    Component::OnStarted();
    EnsureValidState();
}

}  // namespace Engine

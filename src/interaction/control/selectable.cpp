/*
 * Flips the selection flag and raises the callbacks that match it.
 */
#include "interaction/control/selectable.h"

namespace Ostrello::Control {

void Selectable::Describe(Engine::TypeBuilder<Selectable>& type) {
    type.Property("Selected", &Selectable::Selected, &Selectable::SetSelected);
    type.Method("OnSelect", &Selectable::OnSelect);
    type.Method("OnRelease", &Selectable::OnRelease);
    type.Method("ToggleSelected", &Selectable::ToggleSelected);
}

void Selectable::ToggleSelected() {
    SetSelected(!Selected());
    // Read back rather than assumed, because both accessors are virtual and an override may decide
    // otherwise.
    if (Selected())
        OnSelect();
    else
        OnRelease();
}

}  // namespace Ostrello::Control

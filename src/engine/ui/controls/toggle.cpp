/*
 * Holds an on/off state and keeps it in step with a check graphic and an optional group. Taps and
 * setters pass through `Set`, which consults the group; the group switches its other members off
 * through `TurnOff`, which does not ask back. Membership lasts while the toggle is enabled: it
 * registers on enabling and leaves on disabling.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Property("group", &Toggle::Group, &Toggle::SetGroup)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("graphic", &Toggle::graphic);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* group = group_.Get();
    // An inactive toggle is not registered, so it changes without affecting the group; `OnEnabled`
    // settles the matter later.
    bool live = group && IsActiveAndEnabled();
    // A group that must keep one on refuses to let its only one go.
    if (live && !on && !group->allowSwitchOff && group->ActiveToggle() == this) return;
    isOn_ = on;
    // Comes after `isOn_` is stored, so handlers of the toggles going off already find this one
    // on. Their notifications precede this toggle's own.
    if (live && on) group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::TurnOff(bool notify) {
    if (!isOn_) return;
    isOn_ = false;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(false);
}

void Toggle::ShowGraphic() {
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn_);
}

void Toggle::SetGroup(Ref<ToggleGroup> newGroup) {
    ToggleGroup* group = newGroup.Get();
    if (group == group_.Get()) return;
    // The old group must be left before `group_` is overwritten, or it would keep a pointer to
    // this toggle.
    if (ToggleGroup* old = group_.Get(); old && IsActiveAndEnabled()) old->Unregister(*this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        // A toggle that joins while on wins over the member that was on before.
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (ToggleGroup* group = group_.Get()) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
    ShowGraphic();
}

void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    // The state itself is kept, so a toggle enabled again while on switches the others off.
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

}  // namespace Engine

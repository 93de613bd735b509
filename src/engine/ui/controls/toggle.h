#pragma once

#include "engine/object/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that is on or off, flipped by a tap; its graphic (a check mark) shows while on. In a
/// group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn_; }
    /// Notifies `onValueChanged` when the value changes; a group may refuse to switch off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Ref<ToggleGroup> Group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& event) override;

    Event<bool> onValueChanged;
    Ref<Graphic> graphic;  // shown while on

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    /// Off without asking the group, as the group does to the others.
    void TurnOff(bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace Engine

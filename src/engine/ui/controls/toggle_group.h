#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on; unless switching off is allowed, exactly one.
class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    bool AnyTogglesOn() const;
    /// The first toggle that is on; null when none is.
    Toggle* ActiveToggle() const;
    /// Turns every toggle off, notifying each that changes when `notify`.
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

    bool allowSwitchOff = false;

protected:
    void OnStarted() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// `toggle` turned on: the others go off.
    void NotifyToggleOn(Toggle& toggle, bool notify);
    void EnsureValidState();

    std::vector<Toggle*> toggles_;
};

}  // namespace Engine

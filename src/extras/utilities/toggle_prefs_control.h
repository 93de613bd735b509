#pragma once

#include <string>

#include "engine/scene/component.h"

/// Keeps the toggle beside it in a stored preference: the toggle starts as stored (1 is on), and
/// its change event, bound to `SetValue`, stores it.
class TogglePrefsControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TogglePrefsControl>& type);

    void SetValue(bool value);

    std::string prefsKey = "Toggle";
    bool defaultValue = true;  // while nothing is stored

protected:
    void OnCreated() override;
};

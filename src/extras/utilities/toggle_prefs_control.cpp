/*
 * Loads a stored preference into the toggle at creation and writes it back through `SetValue`,
 * both under `prefsKey`.
 */
#include "extras/utilities/toggle_prefs_control.h"

#include "engine/ui/controls/toggle.h"
#include "foundation/application/persistent_data.h"

void TogglePrefsControl::Describe(Engine::TypeBuilder<TogglePrefsControl>& type) {
    type.Field("prefsKey", &TogglePrefsControl::prefsKey)
        .Field("defaultValue", &TogglePrefsControl::defaultValue)
        .Method("SetValue", &TogglePrefsControl::SetValue);
}

void TogglePrefsControl::OnCreated() {
    auto* toggle = GetComponent<Engine::Toggle>();
    if (!toggle) return;
    // Set without notifying, so that loading does not run `SetValue` and store a default the
    // player never chose.
    toggle->SetIsOnWithoutNotify(Ostrello::PersistentData::GetInt(prefsKey, defaultValue ? 1 : 0) == 1);
}

void TogglePrefsControl::SetValue(bool value) { Ostrello::PersistentData::SetInt(prefsKey, value ? 1 : 0); }

/*
 * Sets the screen's target frame rate and keeps it in the preference store. Setting a rate writes
 * both places, while creation and Revert only read the store.
 */
#include "services/settings/fps_control.h"

#include "engine/window/screen.h"
#include "foundation/application/persistent_data.h"

namespace Ostrello {

void FPSControl::Describe(Engine::TypeBuilder<FPSControl>& type) {
    type.Field("defaultFPS", &FPSControl::defaultFPS)
        .Property("TargetFPS", &FPSControl::TargetFPS, &FPSControl::SetTargetFPS)
        .Method("Revert", &FPSControl::Revert)
        .Method("ToggleLowFPS", &FPSControl::ToggleLowFPS)
        .Method("ToggleHighFPS", &FPSControl::ToggleHighFPS);
}

void FPSControl::OnCreated() {
    Component::OnCreated();
    Revert();
}

// Reads the rate in force on the screen, which can differ from the stored one if other code sets
// it.
int FPSControl::TargetFPS() const { return Engine::Screen::TargetFrameRate(); }

void FPSControl::SetTargetFPS(int framesPerSecond) {
    Engine::Screen::SetTargetFrameRate(framesPerSecond);
    PersistentData::SetInt(TARGET_FPS_KEY, framesPerSecond);
}

void FPSControl::Revert() {
    // defaultFPS counts only while no rate is stored.
    Engine::Screen::SetTargetFrameRate(PersistentData::GetInt(TARGET_FPS_KEY, defaultFPS));
}

// Switching low off selects the high rate, so both toggles write the same key and the last call
// wins.
void FPSControl::ToggleLowFPS(bool enabled) { SetTargetFPS(enabled ? LOW_FPS : HIGH_FPS); }

void FPSControl::ToggleHighFPS(bool enabled) { SetTargetFPS(enabled ? HIGH_FPS : LOW_FPS); }

}  // namespace Ostrello

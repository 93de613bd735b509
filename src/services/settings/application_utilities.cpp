/*
 * Turns the screen between named orientation settings, stores the result and passes on quit and
 * open-address requests. The setting in force is a copy in currentOrientation, filled on first use
 * or by key, and its permissions are written to the shared screen state. Toggling walks a fixed
 * rotation until it meets an allowed orientation. Change listeners hang on the current world, so
 * they are shared by all instances of the asset.
 */
#include "services/settings/application_utilities.h"

#include "base/log.h"
#include "engine/device.h"
#include "engine/scene/world.h"
#include "engine/window/screen.h"
#include "foundation/application/application_manager.h"
#include "foundation/application/persistent_data.h"
#include "platform/url_opener.h"

namespace Ostrello {
namespace {

// The stored number for auto-rotation, translated to and from the engine's own enumerator rather
// than cast.
constexpr int AutoRotation = 5;

struct OrientationEvents {
    CallbackList onOrientationChanged;
};

/// The orientation after `orientation` in the one rotation portrait, landscape right, portrait
/// upside down, landscape left.
int Following(int orientation) {
    // The cycle is 1, 4, 2, 3 and back to 1, so four steps visit each orientation once.
    switch (orientation) {
        case 1:
            return 4;
        case 4:
            return 2;
        case 2:
            return 3;
        default:
            return 1;
    }
}

}  // namespace

void ApplicationOrientationSetting::Describe(Engine::TypeBuilder<ApplicationOrientationSetting>& type) {
    type.Field("key", &ApplicationOrientationSetting::key)
        .Field("mode", &ApplicationOrientationSetting::mode)
        .Field("allowLandscapeLeft", &ApplicationOrientationSetting::allowLandscapeLeft)
        .Field("allowLandscapeRight", &ApplicationOrientationSetting::allowLandscapeRight)
        .Field("allowPortrait", &ApplicationOrientationSetting::allowPortrait)
        .Field("allowPortraitUpsideDown", &ApplicationOrientationSetting::allowPortraitUpsideDown);
}

// Overwrites all four permissions, so nothing of the previous setting remains. It does not turn
// the screen itself.
void ApplicationOrientationSetting::ApplyLocks() const {
    Engine::ScreenState& screen = Engine::Screen::State();
    screen.autorotateToLandscapeLeft = allowLandscapeLeft;
    screen.autorotateToLandscapeRight = allowLandscapeRight;
    screen.autorotateToPortrait = allowPortrait;
    screen.autorotateToPortraitUpsideDown = allowPortraitUpsideDown;
}

bool ApplicationOrientationSetting::Allows(int orientation) const {
    switch (orientation) {
        case 1:
            return allowPortrait;
        case 2:
            return allowPortraitUpsideDown;
        case 3:
            return allowLandscapeLeft;
        case 4:
            return allowLandscapeRight;
        default:
            // Undetermined (0) and auto-rotation (5) are not positions that can be allowed.
            return false;
    }
}

void ApplicationOrientationSetting::NextOrientation() const {
    int current = ApplicationUtilities::ScreenOrientationValue();
    // Under auto-rotation or an undetermined orientation there is no place in the cycle to start
    // from, so nothing turns.
    if (current < 1 || current > 4) return;
    // From portrait (1) with only landscape left (3) allowed, it passes 4 and 2 and sets 3. The
    // fourth step comes back to the start, so a setting that allows only the current orientation
    // sets it again, and one that allows none changes nothing.
    for (int step = 0; step < 4; ++step) {
        current = Following(current);
        if (Allows(current)) {
            ApplicationUtilities::SetScreenOrientation(current);
            return;
        }
    }
}

void ApplicationUtilities::Describe(Engine::TypeBuilder<ApplicationUtilities>& type) {
    type.Field("saveOrientation", &ApplicationUtilities::saveOrientation)
        .Field("orientationSettings", &ApplicationUtilities::orientationSettings)
        .Method("ToggleDeviceOrientation", &ApplicationUtilities::ToggleDeviceOrientation)
        .Method("SetOrientationSetting", &ApplicationUtilities::SetOrientationSetting)
        .Method("AutoLockOrientation", &ApplicationUtilities::AutoLockOrientation)
        .Method("OpenURL", &ApplicationUtilities::OpenURL)
        .Method("Quit", &ApplicationUtilities::Quit);
}

int ApplicationUtilities::ScreenOrientationValue() {
    const Engine::ScreenOrientation orientation = Engine::Screen::Orientation();
    // Tested before the cast, so the enumerator's own number never reaches the range check below.
    if (orientation == Engine::ScreenOrientation::AutoRotation) return AutoRotation;
    const int value = static_cast<int>(orientation);
    return value <= 4 ? value : 0;  // lying flat is no orientation of the screen
}

void ApplicationUtilities::SetScreenOrientation(int value) {
    Engine::Screen::SetOrientation(value == AutoRotation ? Engine::ScreenOrientation::AutoRotation
                                                         : static_cast<Engine::ScreenOrientation>(value));
}

void ApplicationUtilities::RestoreOrientation() {
    if (!PersistentData::HasKey(SAVED_ORIENTATION_KEY)) return;
    const int stored = PersistentData::GetInt(SAVED_ORIENTATION_KEY);
    // The store may hold any integer; only 0 to 5 may reach the cast in SetScreenOrientation.
    if (stored < 0 || stored > AutoRotation) {
        Engine::Log::Error("The stored screen orientation {} is not one; the screen keeps its own", stored);
        return;
    }
    SetScreenOrientation(stored);
}

const ApplicationUtilities::OrientationSetting& ApplicationUtilities::CurrentOrientation() {
    // The locks are applied only when the setting is first chosen, not on each call. The returned
    // reference points into currentOrientation and ends with the next reset.
    if (!currentOrientation) {
        currentOrientation = orientationSettings.empty() ? OrientationSetting{} : orientationSettings.front();
        currentOrientation->ApplyLocks();
    }
    return *currentOrientation;
}

void ApplicationUtilities::ToggleDeviceOrientation() {
    CurrentOrientation().NextOrientation();
    // Reads the orientation back from the screen instead of assuming the turn took place, so the
    // current value is stored even when no other orientation was allowed.
    if (saveOrientation) PersistentData::SetInt(SAVED_ORIENTATION_KEY, ScreenOrientationValue());
    onOrientationChanged().Raise();
}

const ApplicationUtilities::OrientationSetting* ApplicationUtilities::Find(
    const std::string& settingKey) const {
    // With duplicate keys the first setting wins.
    for (const OrientationSetting& setting : orientationSettings)
        if (setting.key == settingKey) return &setting;
    return nullptr;
}

void ApplicationUtilities::SetOrientationSetting(const std::string& settingKey) {
    // Looked up before the reset, because settingKey may refer to the key inside
    // currentOrientation.
    const OrientationSetting* found = Find(settingKey);
    // An unknown key leaves no setting in force: the screen keeps its locks and orientation, and
    // the next CurrentOrientation call falls back to the first setting. Listeners are notified
    // either way.
    currentOrientation.reset();
    if (found) {
        currentOrientation = *found;
        found->ApplyLocks();
        SetScreenOrientation(found->mode);
    }
    onOrientationChanged().Raise();
}

// Unlike SetOrientationSetting, this ignores the setting's mode and raises no change event.
void ApplicationUtilities::AutoLockOrientation(const std::string& settingKey) {
    const OrientationSetting* found = Find(settingKey);
    currentOrientation.reset();
    if (found) {
        currentOrientation = *found;
        found->ApplyLocks();
    }
    const int held = ApplicationManager::LastScreenOrientation();
    // Only a definite orientation, 1 to 4, is held; any other value gives auto-rotation, within
    // the permissions just applied.
    SetScreenOrientation(held >= 1 && held <= 4 ? held : AutoRotation);
}

void ApplicationUtilities::OpenURL(const std::string& url) {
    Engine::World::Current().RunStatic<Engine::UrlOpener>().Open(url);
}

void ApplicationUtilities::Quit() { Engine::Device::Current().quitRequested = true; }

CallbackList& ApplicationUtilities::onOrientationChanged() {
    return Engine::World::Current().RunStatic<OrientationEvents>().onOrientationChanged;
}

}  // namespace Ostrello

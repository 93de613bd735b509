#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "foundation/application/callback_list.h"

namespace Ostrello {

/// A named orientation setting: its rotation mode and which orientations auto-rotation may take.
struct ApplicationOrientationSetting {
    static void Describe(Engine::TypeBuilder<ApplicationOrientationSetting>& type);

    /// The screen's four auto-rotation permissions become this setting's.
    void ApplyLocks() const;
    /// Turns the screen to the next orientation of the rotation that this setting allows.
    void NextOrientation() const;
    bool Allows(int orientation) const;

    std::string key = "Key";
    int mode = 0;
    bool allowLandscapeLeft = false;
    bool allowLandscapeRight = false;
    bool allowPortrait = false;
    bool allowPortraitUpsideDown = false;
};

/// The screen's orientation and its auto-rotation permissions by named setting, remembered across
/// runs; and the application's own requests: open an address, quit. Orientation values are those
/// stored in the preference store: 0 undetermined, 1 portrait, 2 portrait upside down, 3 landscape
/// left, 4 landscape right, 5 auto-rotation.
class ApplicationUtilities : public Engine::Asset {
public:
    using OrientationSetting = ApplicationOrientationSetting;

    static constexpr std::string_view SAVED_ORIENTATION_KEY = "SavedOrientation";

    static void Describe(Engine::TypeBuilder<ApplicationUtilities>& type);

    /// The start-up hook: applies the orientation stored by an earlier run.
    static void RestoreOrientation();

    /// The setting in force; the first one (or a default) with its locks applied when none is yet.
    const OrientationSetting& CurrentOrientation();
    void ToggleDeviceOrientation();
    void SetOrientationSetting(const std::string& settingKey);
    /// Locks to the setting and follows the way the device was last held, or rotates freely.
    void AutoLockOrientation(const std::string& settingKey);
    void OpenURL(const std::string& url);
    void Quit();

    static CallbackList& onOrientationChanged();

    /// The screen's orientation as a stored value, and the other way round.
    static int ScreenOrientationValue();
    static void SetScreenOrientation(int value);

    bool saveOrientation = false;
    std::vector<OrientationSetting> orientationSettings;
    std::optional<OrientationSetting> currentOrientation;

private:
    const OrientationSetting* Find(const std::string& settingKey) const;
};

}  // namespace Ostrello

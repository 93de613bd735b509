#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

/// Scales its object with the main camera's distance, so that it keeps its size on the screen.
class CameraScaler : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraScaler>& type);

    float multiplier = 1;

protected:
    void OnEnabled() override;
};

/// While enabled, the main camera draws only the layers of `cullingMask` (a screen that hides the
/// world behind it). The latest control to take over wins; when the last of them is disabled, the
/// camera draws what it drew before the first.
class CameraCullControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraCullControl>& type);

    /// The control that applied its mask last, in this run.
    static CameraCullControl* CurrentControl();

    int cullingMask = -1;
    int defaultMask = -1;  // the camera's mask when this control took over
    bool apply = false;

protected:
    void OnEnabled() override { apply = true; }
    void OnLateFrame() override;
    void OnDisabled() override;
};

/// Switches a camera's post-processing from a stored preference: it is off while the stored value
/// is 1.
class PostProcessingCameraControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PostProcessingCameraControl>& type);

    /// Reads the preference again.
    void Check();

    std::string prefsKey;
    bool defaultValue = false;
    Engine::Ref<Engine::Camera> cam;

protected:
    void OnCreated() override { Check(); }
};

#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Ostrello {

/// Renders the camera on its object once, on demand, after `frameDelay` frames: the object is
/// active only for the capture, unless it was before. It can also keep what the camera drew as a
/// PNG file in the data folder.
class CameraCapture : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraCapture>& type);

    /// With no frame delay the camera has drawn when this returns.
    void Capture();
    /// Writes the camera's target texture to `filePath`, replacing the file there.
    void SaveScreenShot();

    bool debug = false;
    std::string filename = "screen_capture.png";
    int frameDelay = 0;
    Engine::Ref<Engine::Camera> screenshotCamera;
    std::string filePath;  // in the persistent data folder; empty outside a run of the game
    bool originalActiveState = false;
    Engine::Image screenShot;  // the last screenshot's pixels, RGB

protected:
    void OnCreated() override;

private:
    Engine::Routine CaptureAfterDelay();
};

}  // namespace Ostrello

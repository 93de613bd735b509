#pragma once

#include <string>

#include "base/bounds.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class VirtualCamera;
}
namespace Ostrello {
class ContextManager;
}

/// Photo mode's camera: a drag pans it, a pinch zooms its lens, and a tapped animal (held in
/// `trackingContext`) is followed until the next drag. It stays inside a box that is wider the
/// wider the lens; while it is on, the main camera draws only `cullingMask`.
class PhotoCamera : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PhotoCamera>& type);

    /// Widens the lens by `zoomFovSpeed` degrees for each unit of `zoom`, within the zoom range.
    void SetZoom(float zoom);

    int cullingMask = -1;
    Engine::Ref<Engine::VirtualCamera> cam;
    Engine::Ref<Ostrello::ContextManager> trackingContext;
    float zoomOutFov = 24;  // degrees
    float zoomInFov = 12;   // degrees
    std::string horizontalInput = "Horizontal";
    std::string verticalInput = "Vertical";
    std::string zoomInput = "MouseScrollWheel";
    float moveSpeed = 5;
    float trackingSpeed = 10;  // per second
    float zoomFovSpeed = 5;    // degrees a unit of the zoom axis
    Engine::Bounds zoomOutBounds{};
    Engine::Bounds zoomInBounds{};
    float defaultZPosition = 0;  // the camera's world z when this was made

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDrawGuides(Engine::GuideDrawer& guides) override;

private:
    /// The box allowed at the lens's present width.
    Engine::Bounds AllowedBox() const;
};

#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A placement and a lens for the main camera to take: of the enabled virtual cameras, the one with
/// the highest priority (the latest enabled among equals) leads, and the main camera follows it.
class VirtualCamera : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// The virtual camera the main camera follows now; null when none is enabled.
    static VirtualCamera* Live();

    int priority = 10;
    float fieldOfView = 60;      // vertical, in degrees, for a perspective main camera
    float orthographicSize = 5;  // half the height seen, for an orthographic one

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Sits on the main camera and, late in every frame and when enabled, gives it the live virtual
/// camera's placement and lens, so that a camera enabled for a single render draws what the main
/// camera shows.
class CameraFollower : public Component {
public:
    static void Describe(TypeBuilder<CameraFollower>& type);

protected:
    void OnEnabled() override { Follow(); }
    void OnLateFrame() override { Follow(); }

private:
    void Follow();
};

}  // namespace Engine

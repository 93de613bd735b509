/*
 * Moves and zooms the photo screen's virtual camera frame by frame. The position comes from the
 * drag axes or, while the tracking context holds a transform, from that object; it is then held
 * inside a box that depends on the zoom. Enabling drops the followed object and gives the main
 * camera this screen's culling mask, and disabling makes it draw all layers again.
 */
#include "extras/photos/photo_camera.h"

#include <algorithm>

#include "base/mathf.h"
#include "base/vector_math.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "foundation/contexts/context_manager.h"

void PhotoCamera::Describe(Engine::TypeBuilder<PhotoCamera>& type) {
    type.Field("cullingMask", &PhotoCamera::cullingMask)
        .Field("cam", &PhotoCamera::cam)
        .Field("trackingContext", &PhotoCamera::trackingContext)
        .Field("zoomOutFov", &PhotoCamera::zoomOutFov)
        .Field("zoomInFov", &PhotoCamera::zoomInFov)
        .Field("horizontalInput", &PhotoCamera::horizontalInput)
        .Field("verticalInput", &PhotoCamera::verticalInput)
        .Field("zoomInput", &PhotoCamera::zoomInput)
        .Field("moveSpeed", &PhotoCamera::moveSpeed)
        .Field("trackingSpeed", &PhotoCamera::trackingSpeed)
        .Field("zoomFovSpeed", &PhotoCamera::zoomFovSpeed)
        .Field("zoomOutBounds", &PhotoCamera::zoomOutBounds)
        .Field("zoomInBounds", &PhotoCamera::zoomInBounds)
        .Method("SetZoom", &PhotoCamera::SetZoom);
}

void PhotoCamera::OnCreated() {
    // Kept because `OnEnabled` takes x and y from the main camera but must keep this camera's own
    // depth.
    if (cam) defaultZPosition = cam->GetTransform().Position().z;
}

void PhotoCamera::OnEnabled() {
    // An object followed on an earlier visit would otherwise pull the camera away from its
    // starting place.
    if (trackingContext) trackingContext->Clear();
    Engine::Camera* main = Engine::Camera::Main();
    if (!main) return;
    Engine::Vector3 from = main->GetTransform().Position();
    if (cam) cam->GetTransform().SetPosition({from.x, from.y, defaultZPosition});
    main->cullingMask = cullingMask;
}

void PhotoCamera::OnDisabled() {
    // -1 sets all bits, so all layers are drawn, whatever mask was there before.
    if (Engine::Camera* main = Engine::Camera::Main()) main->cullingMask = -1;
}

void PhotoCamera::SetZoom(float zoom) {
    if (!cam) return;
    // `zoomInFov` must not exceed `zoomOutFov`, or the clamp is undefined. With limits 20 and 60
    // and speed 2, a zoom of 1 at 59 gives 61, held at 60.
    cam->fieldOfView = std::clamp(cam->fieldOfView + zoomFovSpeed * zoom, zoomInFov, zoomOutFov);
}

// Needs `cam` to be set; `OnFrame` checks that first. With limits 20 and 60, a field of view of 30
// gives t = 0.25, so extents of 8 zoomed in and 4 zoomed out blend to 7.
Engine::Bounds PhotoCamera::AllowedBox() const {
    float t = Engine::Mathf::InverseLerp(zoomInFov, zoomOutFov, cam->fieldOfView);
    return {Engine::VectorMath::Lerp(zoomInBounds.center, zoomOutBounds.center, t),
            Engine::VectorMath::Lerp(zoomInBounds.extents, zoomOutBounds.extents, t)};
}

void PhotoCamera::OnFrame() {
    Engine::VirtualCamera* camera = cam.Get();
    if (!camera) return;
    const Engine::VirtualInputRegistry& input = Engine::VirtualInput();
    float h = input.GetAxis(horizontalInput);
    float v = input.GetAxis(verticalInput);
    float zoom = input.GetAxis(zoomInput);
    // Read before a drag clears it, so the follow still holds for this frame.
    Engine::Transform* followed =
        trackingContext ? trackingContext->GetContext<Engine::Transform>() : nullptr;
    if ((h != 0 || v != 0) && trackingContext) trackingContext->Clear();

    float deltaTime = Engine::Time::DeltaTime();
    Engine::Transform& placement = camera->GetTransform();
    Engine::Vector3 position = placement.Position();
    if (followed) {
        Engine::Vector3 target = followed->Position();
        // Covers a share of the remaining way: 0.02 seconds at speed 5 is a tenth. The clamp keeps
        // a long frame from overshooting, and z stays unchanged.
        position = Engine::VectorMath::Lerp(position, {target.x, target.y, position.z},
                                            Engine::Mathf::Clamp01(deltaTime * trackingSpeed));
    } else {
        // The scene moves with the finger.
        position.x -= h * moveSpeed * deltaTime;
        position.y -= v * moveSpeed * deltaTime;
    }
    // Zoom comes before the box is worked out, so the position is limited by this frame's field of
    // view.
    SetZoom(zoom);
    // A point inside the box is kept as it is. The box limits z as well, so the bounds must span
    // the camera's depth or it is moved along z.
    placement.SetPosition(AllowedBox().ClosestPoint(position));
}

// Draws the zoomed-out limits alone, not the box for the current zoom.
void PhotoCamera::OnDrawGuides(Engine::GuideDrawer& guides) {
    guides.SetColor({0, 0, 1, 1});
    guides.DrawBox(zoomOutBounds.center, zoomOutBounds.Size());
}

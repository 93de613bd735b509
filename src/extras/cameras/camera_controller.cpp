/*
 * Keeps a pivot object above the hub's position and a camera behind it, using the offset and size
 * of the selected tree's growth operation. Enabling subscribes to the tree's level signal and puts
 * the pivot in place at once; a level change starts a routine that moves the pivot and targetZPos
 * over moveTime. In both cases the camera only follows: OnFrame eases its local position toward
 * the distance in targetZPos. The public SetCameraSize differs, as it moves the camera directly.
 */
#include "extras/cameras/camera_controller.h"

#include "base/mathf.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "garden/economy/selected_plot.h"
#include "garden/hub/hub_controller.h"
#include "garden/model/grow_operation.h"
#include "garden/model/tree_data.h"
#include "services/events/global_event.h"

namespace {

// The jump and the glide both take the pivot's place from here, so they agree on where it ends.
// Only y is raised.
Engine::Vector3 Above(float offset) {
    return HubController::PositionOffset() + Engine::Vector3{0, offset, 0};
}

}  // namespace

void CameraController::Describe(Engine::TypeBuilder<CameraController>& type) {
    type.Field("cam", &CameraController::cam)
        .Field("targetZPos", &CameraController::targetZPos)
        .Field("moveSpeed", &CameraController::moveSpeed)
        .Field("moveTime", &CameraController::moveTime)
        .Field("cameraZoomFinishedEvent", &CameraController::cameraZoomFinishedEvent)
        .Field("defaultPosition", &CameraController::defaultPosition)
        .Method("SetCameraSize",
                static_cast<void (CameraController::*)(GrowOperation*)>(&CameraController::SetCameraSize));
}

void CameraController::OnEnabled() {
    TreeData* seed = SelectedPlot::Tree();
    if (!seed) return;
    subscribed_ = seed;
    subscription_ = seed->onLevelChanged.Subscribe(this, [this] { UpdateCameraSize(); });
    SetCameraSize();
}

void CameraController::OnDisabled() {
    // The tree subscribed to, which need not be the current one by now.
    if (TreeData* seed = subscribed_.Get()) seed->onLevelChanged.Unsubscribe(subscription_);
    subscribed_ = nullptr;
    // A glide still under way when the tree is left would go on moving the rig in the garden's view.
    if (zoom_) StopRoutine(zoom_);
}

void CameraController::SetCameraSize() {
    TreeData* seed = SelectedPlot::Tree();
    GrowOperation* op = seed ? seed->GrowthOp() : nullptr;
    if (!op) return;
    GetTransform().SetPosition(Above(op->cameraOffset));
    // Only the target distance is set; the pivot has jumped, but the camera still eases there in
    // OnFrame.
    targetZPos = op->cameraSize;
    if (Ostrello::GlobalEvent* finished = cameraZoomFinishedEvent.Get())
        finished->InvokeGlobalAfter(ZOOM_EVENT_DELAY);
}

void CameraController::SetCameraSize(GrowOperation* op) {
    if (!op) return;
    GetTransform().SetPosition(Above(op->cameraOffset));
    if (Engine::VirtualCamera* camera = cam.Get())
        camera->GetTransform().SetLocalPosition({0, 0, -op->cameraSize});
}

void CameraController::UpdateCameraSize() {
    TreeData* seed = SelectedPlot::Tree();
    GrowOperation* op = seed ? seed->GrowthOp() : nullptr;
    if (!op) return;
    // A later level-up takes over from a glide that has not finished.
    if (zoom_) StopRoutine(zoom_);
    zoom_ = StartRoutine(AnimateZoom(Above(op->cameraOffset), op->cameraSize));
}

Engine::Routine CameraController::AnimateZoom(Engine::Vector3 pivotTargetpos, float cameraTargetPos) {
    float elapsed = 0;
    Engine::Vector3 pivotStart = GetTransform().Position();
    // The glide starts from where the camera is, which may lag behind targetZPos: a local z of -20
    // gives 20. Without a camera the last target serves instead.
    float cameraStart = cam ? -cam->GetTransform().LocalPosition().z : targetZPos;
    // With a moveTime of 3, 1.5 seconds elapsed give t = 0.5. A moveTime of zero or less skips the
    // loop, so nothing is divided by it and the rig lands on its targets at once.
    while (elapsed < moveTime) {
        float t = Engine::Mathf::Clamp01(elapsed / moveTime);
        GetTransform().SetPosition(pivotStart + (pivotTargetpos - pivotStart) * t);
        targetZPos = cameraStart + (cameraTargetPos - cameraStart) * t;
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    // The glide ends on its targets, however long its last frame was.
    GetTransform().SetPosition(pivotTargetpos);
    targetZPos = cameraTargetPos;
    RaiseZoomFinished();
}

void CameraController::RaiseZoomFinished() {
    if (Ostrello::GlobalEvent* finished = cameraZoomFinishedEvent.Get()) finished->InvokeGlobal();
}

void CameraController::OnFrame() {
    Engine::VirtualCamera* camera = cam.Get();
    HubController* hub = HubController::Existing();
    if (!camera || !hub || !hub->CurrentTree()) return;
    // At 5 per second a frame of 0.02 s covers 0.1 of the way. From 0.2 s upward the clamp holds
    // it at 1, so a slow frame cannot overshoot.
    float fraction = Engine::Mathf::Clamp01(moveSpeed * Engine::Time::DeltaTime());
    Engine::Transform& placement = camera->GetTransform();
    Engine::Vector3 local = placement.LocalPosition();
    // The distance behind the pivot is minus the camera's local z: the camera looks along +z.
    float distance = Engine::Mathf::Lerp(-local.z, targetZPos, fraction);
    // The z set here is already eased and is eased again below, so z moves by the square of the
    // fraction, x and y by the fraction. From z = -20 with target 24 and fraction 0.1, distance is
    // 20.4 and the new z is -20.04.
    defaultPosition.z = -distance;
    placement.SetLocalPosition(local + (defaultPosition - local) * fraction);
}

#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace Engine {
class VirtualCamera;
}
namespace Ostrello {
class GlobalEvent;
}
class GrowOperation;
class TreeData;

/// The tree screen's camera rig: it keeps its object (the pivot) over the selected plot, raised by
/// the tree's level's camera offset, with the camera behind it at the level's camera size, and
/// glides both to the new level's values when the tree levels up.
class CameraController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraController>& type);
    static constexpr float ZOOM_EVENT_DELAY = 0.5f;  // seconds, real time

    /// Places the rig for `op` at once, with no event (for tools and bindings).
    void SetCameraSize(GrowOperation* op);
    Engine::Routine AnimateZoom(Engine::Vector3 pivotTargetpos, float cameraTargetPos);

    Engine::Ref<Engine::VirtualCamera> cam;
    float targetZPos = 24;
    float moveSpeed = 5;  // per second
    float moveTime = 3;   // seconds
    Engine::Ref<Ostrello::GlobalEvent> cameraZoomFinishedEvent;
    Engine::Vector3 defaultPosition{0, 0, 0};

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    /// Places the rig for the current tree's level without animation.
    void SetCameraSize();
    /// The tree's level changed: glide to its placement.
    void UpdateCameraSize();
    void RaiseZoomFinished();

    Engine::Ref<TreeData> subscribed_;
    Engine::Signal<>::Id subscription_ = 0;
    Engine::RoutineHandle zoom_;
};

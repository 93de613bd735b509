/*
 * Keeps a per-run list of enabled virtual cameras and copies the leading one's placement and lens
 * onto the object that carries the follower. Enabling and disabling maintain the list; Live()
 * searches it afresh on each call, so a changed priority counts at the next follow.
 */
#include "engine/graphics/virtual_camera.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// The enabled virtual cameras of the run, in the order they were enabled.
struct VirtualCameras {
    // Pointers are not owned; OnDisabled must take each one out before its camera goes.
    std::vector<VirtualCamera*> enabled;
};

}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("orthographicSize", &VirtualCamera::orthographicSize);
}

void VirtualCamera::OnEnabled() {
    Component::OnEnabled();
    World::Current().RunStatic<VirtualCameras>().enabled.push_back(this);
}

void VirtualCamera::OnDisabled() {
    Component::OnDisabled();
    std::erase(World::Current().RunStatic<VirtualCameras>().enabled, this);
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    // The `>=` lets a later camera win a tie: with priorities 10, 20, 20 the third leads.
    for (VirtualCamera* camera : World::Current().RunStatic<VirtualCameras>().enabled)
        if (!live || camera->priority >= live->priority) live = camera;
    return live;
}

void CameraFollower::Describe(TypeBuilder<CameraFollower>&) {}

void CameraFollower::Follow() {
    VirtualCamera* live = VirtualCamera::Live();
    // With none enabled, the object keeps its last placement and lens.
    if (!live) return;
    Transform& placement = live->GetTransform();
    GetTransform().SetPosition(placement.Position());
    GetTransform().SetRotation(placement.Rotation());
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = live->fieldOfView;
        camera->orthographicSize = live->orthographicSize;
    }
}

}  // namespace Engine

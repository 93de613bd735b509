/*
 * Three independent camera helpers: one sizes its object by the main camera's distance, one swaps
 * the main camera's culling mask, and one switches post-processing from a stored preference. Only
 * the mask swap shares state between instances: the controls now applied and the mask from before
 * the first. Enabling such a control merely sets a flag, the late frame does the swap, and
 * disabling undoes it.
 */
#include "extras/cameras/camera_controls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"

void CameraScaler::Describe(Engine::TypeBuilder<CameraScaler>& type) {
    type.Field("multiplier", &CameraScaler::multiplier);
}

void CameraScaler::OnEnabled() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // The distance is taken without its sign, so a camera at local z -20 with multiplier 0.05
    // gives scale 1. It is read on enabling only; later camera movement does not rescale the
    // object.
    float scale = std::abs(camera->GetTransform().LocalPosition().z) * multiplier;
    GetTransform().SetLocalScale({scale, scale, scale});
}

namespace {

struct CullState {
    Engine::Ref<CameraCullControl> current;
    std::vector<Engine::Ref<CameraCullControl>> applied;  // enabled controls, in the order they took over
    int maskBeforeFirst = -1;
};
CullState& Culling() { return Engine::World::Current().RunStatic<CullState>(); }

}  // namespace

void CameraCullControl::Describe(Engine::TypeBuilder<CameraCullControl>& type) {
    type.Field("cullingMask", &CameraCullControl::cullingMask);
}

CameraCullControl* CameraCullControl::CurrentControl() { return Culling().current.Get(); }

void CameraCullControl::OnLateFrame() {
    if (!apply) return;
    Engine::Camera* camera = Engine::Camera::Main();
    // The flag stays set here, so the swap is tried again each late frame until there is a main
    // camera.
    if (!camera) return;
    CullState& state = Culling();
    // Controls that no longer exist are dropped first, so that an empty list really means no
    // control holds the mask.
    std::erase_if(state.applied, [](const Engine::Ref<CameraCullControl>& each) { return !each; });
    if (state.applied.empty()) state.maskBeforeFirst = camera->cullingMask;
    state.applied.emplace_back(this);
    state.current = this;
    // Both saved masks must be read before the next line overwrites the camera's.
    defaultMask = camera->cullingMask;
    camera->cullingMask = cullingMask;
    apply = false;
}

// Say the mask is -1, A sets 1, then B sets 2 and remembers 1. Disabling B gives back 1, then A
// gives back -1. Disabling A first changes nothing, and B then gives back -1.
void CameraCullControl::OnDisabled() {
    CullState& state = Culling();
    auto place = std::ranges::find(state.applied, this,
                                   [](const Engine::Ref<CameraCullControl>& each) { return each.Get(); });
    apply = false;
    // A control disabled before its late frame never changed the mask and has nothing to give
    // back.
    if (place == state.applied.end()) return;
    state.applied.erase(place);
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // The last control to go gives back the mask from before the first, whichever went first;
    // the latest one going while others stay gives back what it found.
    if (state.applied.empty()) {
        camera->cullingMask = state.maskBeforeFirst;
    } else if (state.current.Get() == this) {
        camera->cullingMask = defaultMask;
    }
}

void PostProcessingCameraControl::Describe(Engine::TypeBuilder<PostProcessingCameraControl>& type) {
    type.Field("prefsKey", &PostProcessingCameraControl::prefsKey)
        .Field("defaultValue", &PostProcessingCameraControl::defaultValue)
        .Field("cam", &PostProcessingCameraControl::cam)
        .Method("Check", &PostProcessingCameraControl::Check);
}

// With nothing stored, defaultValue is read in the same sense: true counts as 1 and turns the
// effects off.
void PostProcessingCameraControl::Check() {
    Engine::Camera* camera = cam.Get();
    if (!camera) return;
    namespace PersistentData = Ostrello::PersistentData;
    // The stored sense is "switched off": 1 turns the effects off.
    int stored = PersistentData::HasKey(prefsKey) ? PersistentData::GetInt(prefsKey) : (defaultValue ? 1 : 0);
    camera->postProcessing = stored != 1;
}

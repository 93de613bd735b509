#include "extras/registration.h"

#include "engine/object/type_registry.h"
#include "extras/cameras/camera_controller.h"
#include "extras/cameras/camera_controls.h"
#include "extras/cameras/camera_hub.h"
#include "extras/cameras/screen_grab.h"
#include "extras/cameras/swipe_pad.h"

void RegisterExtrasTypes() {
    using Engine::Component;
    using Engine::TypeRegistry;
    TypeRegistry::Add<CameraController, Component>("CameraController");
    TypeRegistry::Add<CameraHub, Component>("CameraHub");
    TypeRegistry::Add<SwipePad, Component>("SwipePad");
    TypeRegistry::Add<CameraScaler, Component>("CameraScaler");
    TypeRegistry::Add<CameraCullControl, Component>("CameraCullControl");
    TypeRegistry::Add<PostProcessingCameraControl, Component>("PostProcessingCameraControl");
    TypeRegistry::Add<ScreenGrab, Component>("ScreenGrab");
}

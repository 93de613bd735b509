#include "extras/registration.h"

#include "engine/object/type_registry.h"
#include "extras/cameras/camera_controller.h"
#include "extras/cameras/camera_controls.h"
#include "extras/cameras/camera_hub.h"
#include "extras/cameras/screen_grab.h"
#include "extras/cameras/swipe_pad.h"
#include "extras/onboarding/tutorial_event.h"
#include "extras/tutorials/guided_tutorial_manager.h"
#include "extras/tutorials/tutorial_button.h"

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

    TypeRegistry::AddEnum<GuidedTutorialManager::ArrowDirection>(
        "GuidedTutorialManager.ArrowDirection",
        {{"Auto", GuidedTutorialManager::ArrowDirection::Auto},
         {"AbovePointsDown", GuidedTutorialManager::ArrowDirection::AbovePointsDown},
         {"BelowPointsUp", GuidedTutorialManager::ArrowDirection::BelowPointsUp}});
    TypeRegistry::Add<GuidedTutorialManager, Component>("GuidedTutorialManager");
    TypeRegistry::Add<TutorialButton, Component>("TutorialButton");
    TypeRegistry::Add<Ostrello::TutorialEvent, Component>("TutorialEvent");
}

/*
 * Enters the types of these feature areas in the engine's type registry, pairing a C++ class with
 * the base class and the text name given for it. The work is one straight pass of template calls,
 * with no branches and no state of its own. Within the pass, a base that is itself entered here
 * comes ahead of the types that name it, and the one enum comes ahead of the component that
 * carries its value. Keep that order when adding a type.
 */
#include "extras/registration.h"

#include "engine/object/type_registry.h"
#include "extras/cameras/camera_controller.h"
#include "extras/cameras/camera_controls.h"
#include "extras/cameras/camera_hub.h"
#include "extras/cameras/screen_grab.h"
#include "extras/cameras/swipe_pad.h"
#include "extras/compendium/compendium_button.h"
#include "extras/compendium/compendium_controller.h"
#include "extras/compendium/compendium_displays.h"
#include "extras/compendium/compendium_inspector.h"
#include "extras/compendium/compendium_page.h"
#include "extras/gifts/gameplay_gift.h"
#include "extras/gifts/gifts_controller.h"
#include "extras/music/music_controller.h"
#include "extras/notifications/animal_visit_notification_manager.h"
#include "extras/notifications/notification_service.h"
#include "extras/onboarding/tutorial.h"
#include "extras/onboarding/tutorial_controller.h"
#include "extras/onboarding/tutorial_event.h"
#include "extras/photos/camera_animal.h"
#include "extras/photos/camera_capture.h"
#include "extras/photos/camera_capture_control.h"
#include "extras/photos/photo_camera.h"
#include "extras/tutorials/base_tutorial.h"
#include "extras/tutorials/guided_tutorial_manager.h"
#include "extras/tutorials/screen_tutorials.h"
#include "extras/tutorials/tree_tutorials.h"
#include "extras/tutorials/tutorial_analytics_tracker.h"
#include "extras/tutorials/tutorial_button.h"
#include "extras/utilities/absolute_constraint.h"
#include "extras/utilities/particle_utilities.h"
#include "extras/utilities/pool_warmer.h"
#include "extras/utilities/sprite_shadow.h"
#include "extras/utilities/toggle_prefs_control.h"
#include "extras/utilities/version_number.h"
#include "foundation/ui/display_listener.h"

// An Add call takes the type, then its base, then the text name. The text is a literal of its own,
// so renaming a C++ class leaves the registered name as it was, and changing the text renames the
// type for whatever looks it up by name.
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

    // A nested type carries its outer class's name and a dot in its text. The values are written
    // out one by one, so a value added to ArrowDirection needs an entry here too. TutorialButton,
    // entered below, holds such a value.
    TypeRegistry::AddEnum<GuidedTutorialManager::ArrowDirection>(
        "GuidedTutorialManager.ArrowDirection",
        {{"Auto", GuidedTutorialManager::ArrowDirection::Auto},
         {"AbovePointsDown", GuidedTutorialManager::ArrowDirection::AbovePointsDown},
         {"BelowPointsUp", GuidedTutorialManager::ArrowDirection::BelowPointsUp}});
    // The C++ base is Ostrello::Singleton; the entry names Component instead, so the singleton
    // layer does not appear in the registered chain.
    TypeRegistry::Add<GuidedTutorialManager, Component>("GuidedTutorialManager");
    TypeRegistry::Add<TutorialButton, Component>("TutorialButton");
    TypeRegistry::Add<Ostrello::TutorialEvent, Component>("TutorialEvent");
    // The scenarios below that name BaseTutorial share its done-flag and its resume gate. Those
    // that name Component, such as GardenIntroductionTutorial, stand outside both.
    TypeRegistry::Add<BaseTutorial, Component>("BaseTutorial");
    TypeRegistry::Add<NutrientTutorial, Component>("NutrientTutorial");
    TypeRegistry::Add<QuickUpgradeTutorial, BaseTutorial>("QuickUpgradeTutorial");
    TypeRegistry::Add<TimeUpgradeTutorial, BaseTutorial>("TimeUpgradeTutorial");
    TypeRegistry::Add<TreeCompleteTutorial, Component>("TreeCompleteTutorial");
    TypeRegistry::Add<FirstGrowthTutorial, BaseTutorial>("FirstGrowthTutorial");
    TypeRegistry::Add<FirstSeedPlantingTutorial, BaseTutorial>("FirstSeedPlantingTutorial");
    TypeRegistry::Add<UpgradeScreenTutorial, BaseTutorial>("UpgradeScreenTutorial");
    TypeRegistry::Add<CompendiumTutorial, BaseTutorial>("CompendiumTutorial");
    TypeRegistry::Add<GardenTutorial, BaseTutorial>("GardenTutorial");
    TypeRegistry::Add<GardenIntroductionTutorial, Component>("GardenIntroductionTutorial");
    TypeRegistry::Add<TutorialAnalyticsTracker, Component>("TutorialAnalyticsTracker");

    // The namespace is left out of the text, so classes from Ostrello and global classes share one
    // set of names: a global class entered as "Tutorial" would have the same text as this one.
    TypeRegistry::Add<Ostrello::Tutorial, Ostrello::Key>("Tutorial");
    // Stands before the three controllers that name it as their base.
    TypeRegistry::Add<Ostrello::TutorialController, Ostrello::BaseDisplayListener<bool>>(
        "TutorialController");
    TypeRegistry::Add<Ostrello::TutorialEnableController, Ostrello::TutorialController>(
        "TutorialEnableController");
    TypeRegistry::Add<Ostrello::TutorialPrompt, Ostrello::TutorialController>("TutorialPrompt");
    TypeRegistry::Add<Ostrello::TutorialConditionalController, Ostrello::TutorialController>(
        "TutorialConditionalController");

    TypeRegistry::Add<ParticleSystemEmitAudio, Component>("ParticleSystemEmitAudio");
    TypeRegistry::Add<ParticleSystemTimeWindow, Component>("ParticleSystemTimeWindow");
    TypeRegistry::Add<PoolWarmer, Component>("PoolWarmer");
    TypeRegistry::Add<SpriteShadow, Component>("SpriteShadow");
    TypeRegistry::Add<TogglePrefsControl, Component>("TogglePrefsControl");
    TypeRegistry::Add<AbsoluteConstraint, Component>("AbsoluteConstraint");
    TypeRegistry::Add<VersionNumber, Component>("VersionNumber");

    TypeRegistry::Add<PhotoCamera, Component>("PhotoCamera");
    TypeRegistry::Add<CameraCaptureControl, Component>("CameraCaptureControl");
    TypeRegistry::Add<Ostrello::CameraCapture, Component>("CameraCapture");
    TypeRegistry::Add<CameraAnimal, Component>("CameraAnimal");
    // The compendium's controller, page and inspector name a nearer base than Component. An entry
    // like these has to be changed together with the class's own base.
    TypeRegistry::Add<CompendiumController, Ostrello::Activator>("CompendiumController");
    TypeRegistry::Add<CompendiumPage, Ostrello::DisplayBehaviour>("CompendiumPage");
    TypeRegistry::Add<CompendiumButton, Component>("CompendiumButton");
    TypeRegistry::Add<CompendiumInspector, Ostrello::EntityDisplayController>("CompendiumInspector");
    TypeRegistry::Add<VisitTimeDisplay, Component>("VisitTimeDisplay");
    TypeRegistry::Add<InterestsDisplay, Component>("InterestsDisplay");
    TypeRegistry::Add<EntitiesAvailableDisplay, Component>("EntitiesAvailableDisplay");
    TypeRegistry::Add<GiftsController, Component>("GiftsController");
    TypeRegistry::Add<GameplayGift, Component>("GameplayGift");
    TypeRegistry::Add<MusicController, Component>("MusicController");
    TypeRegistry::Add<NotificationService, Component>("NotificationService");
    TypeRegistry::Add<AnimalVisitNotificationManager, Component>("AnimalVisitNotificationManager");
}

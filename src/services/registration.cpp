#include "services/registration.h"

#include "engine/content/asset.h"
#include "engine/object/type_registry.h"
#include "engine/startup_hooks.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/application/fast_behaviour.h"
#include "foundation/display/display_behaviour.h"
#include "foundation/keys/key.h"
#include "services/pooling/pool.h"
#include "services/pooling/poolable.h"
#include "services/scenes/loading_display.h"
#include "services/scenes/scene_builder.h"
#include "services/scenes/scene_controls.h"
#include "services/scenes/scene_events.h"
#include "services/scenes/scene_field.h"
#include "services/scenes/scene_filter.h"
#include "services/scenes/scene_quickload.h"
#include "services/scenes/scene_text.h"
#include "services/settings/application_utilities.h"
#include "services/settings/constant_movement.h"
#include "services/settings/fps_control.h"
#include "services/settings/lightmap_settings_control.h"
#include "services/settings/memory_management.h"
#include "services/settings/preference_control.h"
#include "services/settings/safe_area_canvas.h"
#include "services/settings/specific_objects.h"
#include "services/state_method.h"

namespace Ostrello {

void RegisterServicesTypes() {
    using Engine::TypeRegistry;

    TypeRegistry::AddEnum<Pool::HideMode>(
        "Pool.HideMode", {{"DISABLE", Pool::HideMode::DISABLE}, {"POSITION", Pool::HideMode::POSITION}});
    TypeRegistry::Add<Poolable, CacheBehaviour>("Poolable");
    TypeRegistry::Add<Pool, FastBehaviour>("Pool");

    TypeRegistry::AddRecord<SceneField>("SceneField");
    TypeRegistry::Add<SceneControls, Engine::Asset>("SceneControls");
    TypeRegistry::Add<SceneBuilder, Engine::Component>("SceneBuilder");
    TypeRegistry::AddEnum<StateMethod>(
        "StateMethod",
        {{"Disable", StateMethod::Disable}, {"Destroy", StateMethod::Destroy}, {"None", StateMethod::None}});
    TypeRegistry::Add<LoadingDisplay, DisplayBehaviour>("LoadingDisplay");
    TypeRegistry::Add<SceneEvents, Engine::Component>("SceneEvents");
    TypeRegistry::Add<SceneFilter, Engine::Component>("SceneFilter");
    TypeRegistry::Add<SceneQuickload, Engine::Component>("SceneQuickload");
    TypeRegistry::AddRecord<SceneText::SceneTextConversion>("SceneText.SceneTextConversion");
    TypeRegistry::Add<SceneText, Engine::Component>("SceneText");

    TypeRegistry::AddRecord<ApplicationUtilities::OrientationSetting>(
        "ApplicationUtilities.OrientationSetting");
    TypeRegistry::Add<ApplicationUtilities, Engine::Asset>("ApplicationUtilities");
    TypeRegistry::Add<FPSControl, Engine::Component>("FPSControl");
    TypeRegistry::Add<SafeAreaCanvas, Engine::Component>("SafeAreaCanvas");
    TypeRegistry::Add<SafeAreaDebug, Engine::Component>("SafeAreaDebug");
    TypeRegistry::Add<PreferenceControl, Key>("PreferenceControl");
    TypeRegistry::AddEnum<MemoryManagement::MemeoryManagementMode>(
        "MemeoryManagementMode", {{"NONE", MemoryManagement::MemeoryManagementMode::NONE},
                                  {"SMOOTH", MemoryManagement::MemeoryManagementMode::SMOOTH},
                                  {"STAGGERED", MemoryManagement::MemeoryManagementMode::STAGGERED}});
    TypeRegistry::Add<MemoryManagement, Engine::Component>("MemoryManagement");
    TypeRegistry::Add<LightmapSettingsControl, Engine::Component>("LightmapSettingsControl");
    TypeRegistry::Add<PlatformSpecificObject, Engine::Component>("PlatformSpecificObject");
    TypeRegistry::Add<EnvironmentSpecificObject, Engine::Component>("EnvironmentSpecificObject");
    TypeRegistry::Add<ConstantMovement, Engine::Component>("ConstantMovement");

    Engine::StartupHooks::Add("ApplicationUtilities.RestoreOrientation",
                              [] { ApplicationUtilities::RestoreOrientation(); });
}

}  // namespace Ostrello

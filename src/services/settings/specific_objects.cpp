/*
 * Switches an object off as it is enabled unless its flags include the platform, or the build
 * kind, fixed at compile time.
 */
#include "services/settings/specific_objects.h"

#include "engine/scene/scene_object.h"

namespace Ostrello {

void PlatformSpecificObject::Describe(Engine::TypeBuilder<PlatformSpecificObject>& type) {
    type.Field("includePlatforms", &PlatformSpecificObject::includePlatforms);
}

void PlatformSpecificObject::OnEnabled() {
    Component::OnEnabled();
    // Flags 6 (`iOS` and `Android`) share bit 4 with `Android` and keep the object; 18 does not.
    // The default 0 matches no platform.
    if ((includePlatforms & static_cast<std::int32_t>(RUNNING_PLATFORM)) == 0)
        GetSceneObject().SetActive(false);
}

void EnvironmentSpecificObject::Describe(Engine::TypeBuilder<EnvironmentSpecificObject>& type) {
    type.Field("includeEnvironment", &EnvironmentSpecificObject::includeEnvironment);
}

void EnvironmentSpecificObject::OnEnabled() {
    Component::OnEnabled();
    // Flags 12 (`Release` and `Test`) keep the object, 2 (`Debug`) does not.
    if ((includeEnvironment & static_cast<std::int32_t>(RUNNING_ENVIRONMENT)) == 0)
        GetSceneObject().SetActive(false);
}

}  // namespace Ostrello

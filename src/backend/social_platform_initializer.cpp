/*
 * Walks a scene's list of sign-in managers once, on creation, and starts them.
 */
#include "backend/social_platform_initializer.h"

#include "base/log.h"

namespace Ostrello {

void SocialPlatformInitializer::Describe(Engine::TypeBuilder<SocialPlatformInitializer>& type) {
    type.Field("socialPlatformManagers", &SocialPlatformInitializer::socialPlatformManagers);
}

void SocialPlatformInitializer::OnCreated() {
    for (const Engine::Ref<SocialPlatformManager>& manager : socialPlatformManagers) {
        if (manager) {
            // A provider may finish later through its callbacks; the loop does not wait for it.
            manager->Initialize();
        } else {
            // An empty entry is skipped, so those after it still start.
            Engine::Log::Error("{}: an entry of socialPlatformManagers is empty", GetSceneObject().name);
        }
    }
}

}  // namespace Ostrello

#pragma once

#include <vector>

#include "backend/social_platform_manager.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Starts the sign-in providers' clients that a scene lists, in order, when it is created.
class SocialPlatformInitializer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SocialPlatformInitializer>& type);

    std::vector<Engine::Ref<SocialPlatformManager>> socialPlatformManagers;

protected:
    void OnCreated() override;
};

}  // namespace Ostrello

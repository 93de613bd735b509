#pragma once

#include <vector>

#include "engine/graphics/graphics_context.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/application/initializable.h"

namespace Engine {
class Texture2D;
}

namespace Ostrello {

/// Gives the scene the light maps of its colour and direction textures, pairing them by index.
class LightmapSettingsControl : public Engine::Component, public IInitializable {
public:
    static void Describe(Engine::TypeBuilder<LightmapSettingsControl>& type);

    /// Always false: each initialisation applies the maps again.
    bool Initialized() const override { return false; }
    void Initialize() override;

    InitializeMethod initializeMethod = InitializeMethod::Created;
    std::vector<Engine::Ref<Engine::Texture2D>> dirMaps;
    std::vector<Engine::Ref<Engine::Texture2D>> lightMaps;
    std::vector<Engine::LightmapData> maps;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
};

}  // namespace Ostrello

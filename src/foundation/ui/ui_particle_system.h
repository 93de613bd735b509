#pragma once

#include <vector>

#include "engine/graphics/texture_2d.h"
#include "engine/object/ref.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {
class ParticleSystem;
}

namespace Ostrello {

/// Draws the particles of its object's particle system as part of the interface: one textured,
/// tinted quad per live particle, cut from the texture sheet when the system animates one. The
/// interface rebuilds it at every draw, so it follows the particles as they move.
class UIParticleSystem : public Engine::Graphic {
public:
    static void Describe(Engine::TypeBuilder<UIParticleSystem>& type);

    /// Copies the texture, material, colour and pointer-hit setting.
    static void Copy(const UIParticleSystem& from, UIParticleSystem& to);

    void PopulateMesh(Engine::UiMesh& mesh, Engine::Color tint, float pixelsPerUnit) override;
    const Engine::Texture* MainTexture() override;

    Engine::ParticleSystem* System() const { return system.Get(); }

    /// The picture; the particle renderer's material's main texture when unset.
    Engine::Ref<Engine::Texture2D> particleTexture;

protected:
    /// Switches the component off when its object has no particle system.
    void OnCreated() override;

private:
    bool Initialize();

    Engine::Ref<Engine::ParticleSystem> system;
    std::vector<Engine::Vector4> frames;  // texture coordinates of each sheet frame: left, top, right, bottom
};

}  // namespace Ostrello

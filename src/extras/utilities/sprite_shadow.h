#pragma once

#include "base/color.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

/// A flat shadow under a sprite: it shows the caster's current sprite and fades out as the
/// caster rises from the ground (y 0) to `shadowFadeYPos`.
class SpriteShadow : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpriteShadow>& type);

    static constexpr Engine::Color emptyColor = Engine::Color::Clear;

    Engine::Ref<Engine::SpriteRenderer> targetSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> ourRenderer;    // its own, taken on first use
    Engine::Color defaultColor = Engine::Color::White;  // its own colour when first taken
    float shadowFadeYPos = 0.25f;

protected:
    void OnFrame() override;
};

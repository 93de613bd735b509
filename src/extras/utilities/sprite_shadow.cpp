/*
 * Copies the caster's sprite each frame and blends the shadow's colour towards clear by the
 * caster's height.
 */
#include "extras/utilities/sprite_shadow.h"

#include "base/mathf.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

void SpriteShadow::Describe(Engine::TypeBuilder<SpriteShadow>& type) {
    type.Field("targetSpriteRenderer", &SpriteShadow::targetSpriteRenderer)
        .Field("shadowFadeYPos", &SpriteShadow::shadowFadeYPos);
}

void SpriteShadow::OnFrame() {
    // The default colour is read once, before the first blend; reading it later would take an
    // already faded colour as the full one.
    if (!ourRenderer) {
        ourRenderer = GetComponent<Engine::SpriteRenderer>();
        if (!ourRenderer) return;
        defaultColor = ourRenderer->color;
    }
    const Engine::SpriteRenderer* caster = targetSpriteRenderer.Get();
    if (!caster) return;
    ourRenderer->sprite = caster->sprite;
    if (!Engine::World::Current().IsPlaying()) return;
    // A fade height of 0 is a range of no width: the shadow stays full.
    const float t = Engine::Mathf::InverseLerp(0, shadowFadeYPos, caster->GetTransform().Position().y);
    // With a fade height of 0.25, a caster at y 0.125 gives t 0.5, a half-faded shadow.
    ourRenderer->color = Engine::Color::Lerp(defaultColor, emptyColor, t);
}

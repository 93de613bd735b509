/*
 * Clones the effect asset and initializes the clone for its target before returning it, so the
 * caller of Create receives an effect already set up.
 */
#include "animals/sensors/status_effect.h"

namespace Ostrello {

void StatusEffect::Describe(Engine::TypeBuilder<StatusEffect>& type) {
    type.Property("Applied", &StatusEffect::Applied, &StatusEffect::SetApplied);
}

std::unique_ptr<StatusEffect> StatusEffect::Create(Engine::SceneObject& target) const {
    std::unique_ptr<StatusEffect> effect = Clone<StatusEffect>();
    effect->Initialize(target);
    return effect;
}

}  // namespace Ostrello

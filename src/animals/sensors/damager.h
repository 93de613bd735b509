#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "foundation/gameplay/health.h"

namespace Ostrello {

/// Hurts the health components in reach: along a ray ahead of it, or within a ball around it.
/// Never its own.
class Damager : public Engine::Component {
public:
    enum class DamageMethod { OVERLAP_SPHERE = 0, RAYCAST = 1 };

    static void Describe(Engine::TypeBuilder<Damager>& type);

    /// Bound in scenes and animation events. With the ball, at most `maxTargets` are hurt.
    void Damage();

    DamageMethod damageMethod = DamageMethod::OVERLAP_SPHERE;
    int maxTargets = 100;
    int damage = 100;
    float range = 50;  // the ball's radius or the ray's length
    int unitLayer = -1;
    std::vector<Engine::Collider*> hits;  // the last ball's colliders, valid during `Damage`
    int hitCount = 0;
    Engine::Ref<IHealth> ourHealth;

protected:
    void OnCreated() override;
    void OnSettingsChanged() override;

private:
    void Hurt(Engine::Collider& collider);
};

}  // namespace Ostrello

/*
 * Deals a blow to health components, either to the one a forward ray meets or to those a sphere
 * overlaps. Creation looks up the owner's health and sizes the hit buffer, so both are ready
 * before `Damage` is called; `Hurt` then applies the same test to the targets of either method.
 */
#include "animals/sensors/damager.h"

#include <algorithm>
#include <span>

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace Ostrello {

void Damager::Describe(Engine::TypeBuilder<Damager>& type) {
    type.Field("damageMethod", &Damager::damageMethod)
        .Field("maxTargets", &Damager::maxTargets)
        .Field("damage", &Damager::damage)
        .Field("range", &Damager::range)
        .Field("unitLayer", &Damager::unitLayer)
        .Method("Damage", &Damager::Damage);
}

void Damager::OnCreated() {
    Component::OnCreated();
    ourHealth = GetSceneObject().GetComponent<IHealth>();
    OnSettingsChanged();
}

// A negative `maxTargets` counts as zero and leaves an empty buffer, into which no collider fits.
void Damager::OnSettingsChanged() {
    Component::OnSettingsChanged();
    // The buffer is made here, so that a blow allocates nothing.
    hits.assign(static_cast<std::size_t>(std::max(0, maxTargets)), nullptr);
}

void Damager::Damage() {
    const Engine::Transform& transform = GetTransform();
    if (damageMethod == DamageMethod::RAYCAST) {
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(transform.Position(), transform.Forward(), hit, range, unitLayer))
            Hurt(*hit.collider);
        return;
    }
    // The buffer's size caps the query. Slots from `hitCount` on may hold colliders of an earlier
    // blow, so the loop stops there.
    hitCount = Engine::Physics::OverlapSphere(transform.Position(), range, std::span<Engine::Collider*>(hits),
                                              unitLayer);
    for (int i = 0; i < hitCount; ++i) Hurt(*hits[static_cast<std::size_t>(i)]);
}

void Damager::Hurt(Engine::Collider& collider) {
    IHealth* health = collider.GetSceneObject().GetComponent<IHealth>();
    if (health && health != ourHealth.Get()) health->Hurt(damage);
}

}  // namespace Ostrello

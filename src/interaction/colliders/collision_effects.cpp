/*
 * Turns collisions into particle bursts. An engine callback hands the collision to the effects in
 * a list; each measures the force, compares it with its threshold and passes the mean contact
 * point to Burst. Burst moves the particle system found by key to that point and emits a count
 * scaled by the force. The system is shared, so its position is only good for the burst at hand.
 */
#include "interaction/colliders/collision_effects.h"

#include <algorithm>

#include "base/mathf.h"
#include "engine/scene/transform.h"
#include "interaction/colliders/collision_force.h"
#include "interaction/particles/global_particle_system.h"

namespace Ostrello {

void CollisionEffect::Describe(Engine::TypeBuilder<CollisionEffect>& type) {
    type.Field("effectKey", &CollisionEffect::effectKey);
    type.Field("minForceThreshold", &CollisionEffect::minForceThreshold);
    type.Field("maxForceThreshold", &CollisionEffect::maxForceThreshold);
    type.Field("minEmission", &CollisionEffect::minEmission);
    type.Field("maxEmission", &CollisionEffect::maxEmission);
    type.Field("reactMaterials", &CollisionEffect::reactMaterials);
}

// A lookup that yields nothing is tried again on the next call. Once one succeeds, changing
// effectKey has no effect while the kept reference holds.
Engine::ParticleSystem* CollisionEffect::Effect() {
    if (!effect) effect = GlobalParticleSystem::GetSystem(effectKey.Get());
    return effect.Get();
}

bool CollisionEffect::ReactsToMaterial(const Engine::PhysicsMaterial* material) const {
    return reactMaterials.empty() ||
           std::any_of(reactMaterials.begin(), reactMaterials.end(),
                       [material](const auto& each) { return each.Get() == material; });
}

// With the default settings a force of 50 gives a fraction of 0.5, so 1 + 9 * 0.5 = 5.5 becomes 5.
// The scale starts at zero force, not at minForceThreshold, so a force just above 10 still emits
// 1.
int CollisionEffect::GetEmitCount(float force) const {
    // No threshold means the strongest burst at once.
    const float fraction = maxForceThreshold == 0 ? 1 : std::clamp(force / maxForceThreshold, 0.0f, 1.0f);
    return static_cast<int>(static_cast<float>(minEmission) +
                            static_cast<float>(maxEmission - minEmission) * fraction);
}

void CollisionEffect::Burst(std::optional<Engine::Vector3> at, float force) {
    Engine::ParticleSystem* system = Effect();
    // A collision without contacts has no point to burst at.
    if (!system || !at) return;
    // The move comes before Emit, or the particles would start where the system was last placed.
    system->GetTransform().SetPosition(*at);
    system->Emit(GetEmitCount(force));
}

void CollisionEffect::OnCollision(const Engine::Collision& collision, Engine::Rigidbody*) {
    const float force = ExtensionMethods::GetForce(collision);
    if (force > minForceThreshold) Burst(ExtensionMethods::GetAveragePosition(collision.contacts), force);
}

void CollisionEffect::OnCollision(const Engine::Collision2D& collision) {
    const float force = ExtensionMethods::GetForce(collision);
    if (force > minForceThreshold) Burst(ExtensionMethods::GetAveragePosition(collision.contacts), force);
}

// Skips minForceThreshold, yet the force still sets the count: with the default settings a force
// of 0 emits 1 particle.
void CollisionEffect::TriggerCollision(const Engine::Component& collider, float force) {
    Burst(collider.GetTransform().Position(), force);
}

void CollisionEffects::Describe(Engine::TypeBuilder<CollisionEffects>& type) {
    type.Field("collisionEffects", &CollisionEffects::collisionEffects);
    type.Field("collisionStayEffects", &CollisionEffects::collisionStayEffects);
}

void CollisionEffects::OnCreated() { rBody = GetComponent<Engine::Rigidbody>(); }

void CollisionEffects::TriggerCollision(const Engine::Component& collider, float force) {
    for (CollisionEffect& each : collisionEffects) each.TriggerCollision(collider, force);
    for (CollisionEffect& each : collisionStayEffects) each.TriggerCollision(collider, force);
}

void CollisionEffects::OnCollisionEnter(const Engine::Collision& collision) {
    for (CollisionEffect& each : collisionEffects) each.OnCollision(collision, rBody.Get());
    // Stay effects burst on the first contact too, after the enter effects.
    OnCollisionStay(collision);
}

void CollisionEffects::OnCollisionStay(const Engine::Collision& collision) {
    for (CollisionEffect& each : collisionStayEffects) each.OnCollision(collision, rBody.Get());
}

void CollisionEffects::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    for (CollisionEffect& each : collisionEffects) each.OnCollision(collision);
    OnCollisionStay2D(collision);
}

void CollisionEffects::OnCollisionStay2D(const Engine::Collision2D& collision) {
    for (CollisionEffect& each : collisionStayEffects) each.OnCollision(collision);
}

}  // namespace Ostrello

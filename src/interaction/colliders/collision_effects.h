#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "foundation/keys/key.h"

namespace Ostrello {

/// A burst from a shared particle system at a collision's contact, sized by its force.
struct CollisionEffect {
    static void Describe(Engine::TypeBuilder<CollisionEffect>& type);

    /// The shared system of `effectKey`, looked up on first use and kept.
    Engine::ParticleSystem* Effect();
    /// True for an empty list, else whether the list holds the material.
    bool ReactsToMaterial(const Engine::PhysicsMaterial* material) const;
    /// From `minEmission` at no force to `maxEmission` at `maxForceThreshold`, truncated.
    int GetEmitCount(float force) const;
    /// A burst at the contacts' mean when the force is strictly above `minForceThreshold`.
    void OnCollision(const Engine::Collision& collision, Engine::Rigidbody* body);
    void OnCollision(const Engine::Collision2D& collision);
    /// A burst at the collider's position, whatever the force.
    void TriggerCollision(const Engine::Component& collider, float force);

    Engine::Ref<Key> effectKey;
    float minForceThreshold = 10;
    float maxForceThreshold = 100;
    int minEmission = 1;
    int maxEmission = 10;
    std::vector<Engine::Ref<Engine::PhysicsMaterial>> reactMaterials;
    Engine::Ref<Engine::ParticleSystem> effect;

private:
    void Burst(std::optional<Engine::Vector3> at, float force);
};

/// Shared particle bursts where its object's collisions begin, and where those of the stay list
/// go on.
class CollisionEffects : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CollisionEffects>& type);

    /// Every effect, then every stay effect, bursts at the collider.
    void TriggerCollision(const Engine::Component& collider, float force);

    std::vector<CollisionEffect> collisionEffects;
    std::vector<CollisionEffect> collisionStayEffects;

protected:
    void OnCreated() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;

    Engine::Ref<Engine::Rigidbody> rBody;
};

}  // namespace Ostrello

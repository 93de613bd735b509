#pragma once

#include <vector>

#include "engine/physics/collision.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/gameplay/collision_receivers.h"
#include "foundation/tools/inspector_events.h"

namespace Ostrello {

/// An event raised when a collision with an object on its layers is strictly stronger than its
/// threshold.
struct CollisionEvent {
    static void Describe(Engine::TypeBuilder<CollisionEvent>& type);

    /// Raises `OnCollide` with the force when `other` passes.
    void CollsionEnter(const Engine::SceneObject& other, float force);

    bool debug = false;
    float forceThreshold = 10;
    int layermask = 0;
    FloatEvent OnCollide;
};

/// Raises its events for the collisions its object begins, and for forces applied to it.
class CollisionEvents : public CacheBehaviour, public IForceReceiver {
public:
    static void Describe(Engine::TypeBuilder<CollisionEvents>& type);

    /// Every event handles a collision of this object with itself at `force`.
    void ApplyForce(Engine::Vector3 position, float force, float radius) override;

    bool is2D = false;
    std::vector<CollisionEvent> collisionEvents;

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    void Handle(const Engine::SceneObject& other, float force);
};

}  // namespace Ostrello

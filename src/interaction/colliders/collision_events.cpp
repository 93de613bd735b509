/*
 * Filters collisions and applied forces by layer and strength before raising events. The physics
 * callbacks and ApplyForce all end in Handle, which offers the object and the force to each event,
 * and each event decides for itself.
 */
#include "interaction/colliders/collision_events.h"

#include "base/log.h"
#include "interaction/colliders/collision_force.h"

namespace Ostrello {

void CollisionEvent::Describe(Engine::TypeBuilder<CollisionEvent>& type) {
    type.Field("debug", &CollisionEvent::debug);
    type.Field("forceThreshold", &CollisionEvent::forceThreshold);
    type.Field("layermask", &CollisionEvent::layermask);
    type.Field("OnCollide", &CollisionEvent::OnCollide);
}

// The log comes before the test, so with debug on, rejected collisions show up too. The default
// layermask of 0 matches no layer, and a force of exactly 10 does not pass a threshold of 10.
void CollisionEvent::CollsionEnter(const Engine::SceneObject& other, float force) {
    if (debug) Engine::Log::Info("Collision with {} resulted in a force of {}", other.name, force);
    if (ExtensionMethods::ContainsLayer(layermask, other.layer) && force > forceThreshold)
        OnCollide.Invoke(force);
}

void CollisionEvents::Describe(Engine::TypeBuilder<CollisionEvents>& type) {
    type.Field("is2D", &CollisionEvents::is2D);
    type.Field("collisionEvents", &CollisionEvents::collisionEvents);
}

void CollisionEvents::Handle(const Engine::SceneObject& other, float force) {
    for (CollisionEvent& event : collisionEvents) event.CollsionEnter(other, force);
}

// Passes this object as the other one, so the layermask is tested against its own layer; is2D
// plays no part.
void CollisionEvents::ApplyForce(Engine::Vector3, float force, float) { Handle(GetSceneObject(), force); }

void CollisionEvents::OnCollisionEnter(const Engine::Collision& collision) {
    if (!is2D) Handle(collision.GetSceneObject(), ExtensionMethods::GetForce(collision));
}

void CollisionEvents::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (is2D) Handle(collision.GetSceneObject(), ExtensionMethods::GetForce(collision));
}

}  // namespace Ostrello

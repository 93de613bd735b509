/*
 * Passes collisions and forces from one object on to receivers in its hierarchy, and keeps a
 * contact state fed by such collisions. Both propagators collect their receivers in Initialize and
 * then walk that stored list for each report. ColliderGroundedControl is itself a collision
 * receiver, so a CollisionPropagator above it can drive it as well as its own callbacks.
 */
#include "interaction/colliders/propagators.h"

#include "engine/physics/collider.h"

namespace Ostrello {

void CollisionPropagator::Describe(Engine::TypeBuilder<CollisionPropagator>& type) {
    type.Method("Initialize", &CollisionPropagator::Initialize);
}

void CollisionPropagator::Initialize() {
    std::vector<ICollisionReceiver*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    // Replacing the whole list lets Initialize run again without duplicates. Receivers added to
    // the hierarchy later are not reached until it does.
    receivers.assign(found.begin(), found.end());
}

void CollisionPropagator::OnCollisionEnter(const Engine::Collision& collision) {
    // References that resolve to null are skipped, so the list may hold empty entries.
    for (const auto& receiver : receivers)
        if (ICollisionReceiver* each = receiver.Get()) each->TriggerCollisionEnter(collision);
}

void CollisionPropagator::OnCollisionStay(const Engine::Collision& collision) {
    for (const auto& receiver : receivers)
        if (ICollisionReceiver* each = receiver.Get()) each->TriggerCollisionStay(collision);
}

void CollisionPropagator::OnCollisionExit(const Engine::Collision& collision) {
    for (const auto& receiver : receivers)
        if (ICollisionReceiver* each = receiver.Get()) each->TriggerCollisionExit(collision);
}

void ForcePropagator::Describe(Engine::TypeBuilder<ForcePropagator>& type) {
    type.Method("Initialize", &ForcePropagator::Initialize);
}

void ForcePropagator::Initialize() {
    std::vector<IForceReceiver*> found;
    GetSceneObject().GetComponentsInChildren(found);
    receivers.assign(found.begin(), found.end());
}

void ForcePropagator::ApplyForce(Engine::Vector3 position, float force, float radius) {
    for (const auto& receiver : receivers)
        if (IForceReceiver* each = receiver.Get()) each->ApplyForce(position, force, radius);
}

void ColliderGroundedControl::Describe(Engine::TypeBuilder<ColliderGroundedControl>& type) {
    type.Field("layerMask", &ColliderGroundedControl::layerMask);
    type.Method("Initialize", &ColliderGroundedControl::Initialize);
}

void ColliderGroundedControl::TriggerCollisionEnter(const Engine::Collision& collision) {
    TriggerCollisionStay(collision);
}

// The latest report wins when several colliders touch, and the point is the first contact's, not
// the mean. Repeating a report changes nothing, so receiving the same collision both directly and
// forwarded does no harm.
void ColliderGroundedControl::TriggerCollisionStay(const Engine::Collision& collision) {
    contacting = true;
    contact = collision.collider;
    // A report without contact points keeps the last point.
    if (!collision.contacts.empty()) contactPoint = collision.contacts.front().point;
}

// An exit from any collider clears the state; if another one still touches, its next stay report
// sets it again.
void ColliderGroundedControl::TriggerCollisionExit(const Engine::Collision&) { Initialize(); }

// The last contactPoint is kept, so it means something current only while contacting is true.
void ColliderGroundedControl::Initialize() {
    contact = nullptr;
    contacting = false;
}

}  // namespace Ostrello

/*
 * Asks the physics engine which colliders lie within `radius` of the object and sends an event's
 * name to the agent on each collider's scene object. `InvokeOverlap` chooses between the 2D and 3D
 * query by `is2D`; both then share one sending template.
 */
#include "services/events/overlap_event.h"

#include <stdexcept>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/transform.h"
#include "foundation/keys/key.h"
#include "services/events/event_agent.h"

namespace Ostrello {
namespace {
// Called before the query, so a missing event fails even when nothing overlaps.
const Key& Required(const Key* sendEvent) {
    if (!sendEvent) throw std::invalid_argument("There is no event to send to what overlaps");
    return *sendEvent;
}
}  // namespace

void OverlapEvent::Describe(Engine::TypeBuilder<OverlapEvent>& type) {
    type.Field("is2D", &OverlapEvent::is2D)
        .Field("radius", &OverlapEvent::radius)
        .Field("layerMask", &OverlapEvent::layerMask)
        .Method("InvokeOverlap", &OverlapEvent::InvokeOverlap)
        .Method("OverlapCircle", &OverlapEvent::OverlapCircle)
        .Method("OverlapSphere", &OverlapEvent::OverlapSphere);
}

void OverlapEvent::InvokeOverlap(Key* sendEvent) {
    if (is2D)
        OverlapCircle(sendEvent);
    else
        OverlapSphere(sendEvent);
}

void OverlapEvent::OverlapCircle(Key* sendEvent) {
    const Key& event = Required(sendEvent);
    const Engine::Vector3 at = GetTransform().Position();
    // The 2D query drops z: an object at (2, 3, 7) searches around (2, 3).
    const std::vector<Engine::Collider2D*> found =
        Engine::Physics2D::OverlapCircle({at.x, at.y}, radius, layerMask);
    SendEvent<Engine::Collider2D>(found, event);
}

void OverlapEvent::OverlapSphere(Key* sendEvent) {
    const Key& event = Required(sendEvent);
    const std::vector<Engine::Collider*> found =
        Engine::Physics::OverlapSphere(GetTransform().Position(), radius, layerMask);
    SendEvent<Engine::Collider>(found, event);
}

// Objects without an agent are skipped. Duplicates are not filtered, so an object listed through
// two colliders gets the event twice.
template <class C>
void OverlapEvent::SendEvent(std::span<C* const> colliders, const Key& sendEvent) {
    for (C* collider : colliders)
        if (IEventAgent* agent = collider->GetSceneObject().template GetComponent<IEventAgent>())
            agent->InvokeEvent(sendEvent.name);
}

}  // namespace Ostrello

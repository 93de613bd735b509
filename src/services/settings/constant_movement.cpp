/*
 * Pushes the object's rigid body along by a fixed velocity in each physics step, starting from the
 * transform's position.
 */
#include "services/settings/constant_movement.h"

#include <stdexcept>

#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Ostrello {

void ConstantMovement::Describe(Engine::TypeBuilder<ConstantMovement>& type) {
    type.Field("isLocalVelocity", &ConstantMovement::isLocalVelocity)
        .Field("velocity", &ConstantMovement::velocity);
}

void ConstantMovement::OnCreated() {
    Component::OnCreated();
    // Looked up once here and replaces any body assigned earlier.
    rbody = GetComponent<Engine::Rigidbody>();
}

void ConstantMovement::OnPhysicsStep() {
    Engine::Rigidbody* body = rbody.Get();
    if (!body) throw std::runtime_error("There is no rigid body on " + GetSceneObject().Path() + " to move");
    // A local velocity is turned into world axes anew each step, so the path bends as the object
    // rotates.
    const Engine::Vector3 step = isLocalVelocity ? GetTransform().TransformDirection(velocity) : velocity;
    // Scaling by the fixed step makes the speed independent of the frame rate: 2 units per second
    // at a 0.02 second step moves 0.04 units.
    body->MovePosition(GetTransform().Position() + step * Engine::Time::FixedDeltaTime());
}

}  // namespace Ostrello

#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Rigidbody;
}

namespace Ostrello {

/// Moves its object's body at a constant velocity, in world or in its own axes.
class ConstantMovement : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ConstantMovement>& type);

    bool isLocalVelocity = false;
    Engine::Vector3 velocity{0, 0, 0};  // units per second
    Engine::Ref<Engine::Rigidbody> rbody;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
};

}  // namespace Ostrello

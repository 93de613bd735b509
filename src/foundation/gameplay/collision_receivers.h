#pragma once

#include "base/maths.h"

namespace Engine {
struct Collision;
}

namespace Ostrello {

/// Takes collisions forwarded from another object.
class ICollisionReceiver {
public:
    virtual ~ICollisionReceiver() = default;
    virtual void TriggerCollisionEnter(const Engine::Collision& collision) = 0;
    virtual void TriggerCollisionExit(const Engine::Collision& collision) = 0;
    virtual void TriggerCollisionStay(const Engine::Collision& collision) = 0;
};

/// Takes a force applied at a point, as a blast would.
class IForceReceiver {
public:
    virtual ~IForceReceiver() = default;
    virtual void ApplyForce(Engine::Vector3 position, float force, float radius) = 0;
};

}  // namespace Ostrello

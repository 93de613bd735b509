#pragma once

#include <vector>

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "foundation/application/initializable.h"
#include "foundation/gameplay/collision_receivers.h"
#include "foundation/gameplay/contact_control.h"

namespace Ostrello {

/// Forwards its object's collisions to the collision receivers on it and below it, inactive ones
/// included, listed at creation.
class CollisionPropagator : public Engine::Component, public IInitializable {
public:
    static void Describe(Engine::TypeBuilder<CollisionPropagator>& type);

    bool Initialized() const override { return false; }
    void Initialize() override;

    std::vector<Engine::Ref<ICollisionReceiver>> receivers;

protected:
    void OnCreated() override { Initialize(); }
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
};

/// Forwards forces applied to it to the force receivers on its object and its active
/// descendants, listed at its first frame. It is no receiver itself, so it never forwards to itself.
class ForcePropagator : public Engine::Component, public IInitializable {
public:
    static void Describe(Engine::TypeBuilder<ForcePropagator>& type);

    bool Initialized() const override { return false; }
    void Initialize() override;
    void ApplyForce(Engine::Vector3 position, float force, float radius);

    std::vector<Engine::Ref<IForceReceiver>> receivers;

protected:
    void OnStarted() override { Initialize(); }
};

/// A contact answer fed by collisions, its object's own or forwarded ones.
class ColliderGroundedControl : public Engine::Component,
                                public IContactControl,
                                public ICollisionReceiver,
                                public IInitializable {
public:
    static void Describe(Engine::TypeBuilder<ColliderGroundedControl>& type);

    bool Contacting() const override { return contacting; }
    Engine::Vector3 ContactPoint() const override { return contactPoint; }
    Engine::Collider* Contact() const override { return contact.Get(); }
    void TriggerCollisionEnter(const Engine::Collision& collision) override;
    void TriggerCollisionExit(const Engine::Collision& collision) override;
    void TriggerCollisionStay(const Engine::Collision& collision) override;
    bool Initialized() const override { return false; }
    /// Forgets the contact.
    void Initialize() override;

    int layerMask = 0;

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override { TriggerCollisionEnter(collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { TriggerCollisionStay(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { TriggerCollisionExit(collision); }

    bool contacting = false;
    Engine::Ref<Engine::Collider> contact;
    Engine::Vector3 contactPoint{0};
};

}  // namespace Ostrello

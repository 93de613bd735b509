/*
 * Links the 2D physics components to one simulation and answers ray and circle queries against it.
 * Refresh calls act only on a component that has been added, and a component must be removed
 * before it dies, because it is held by plain pointer.
 */
#pragma once

#include <memory>
#include <span>

#include "base/maths.h"
#include "engine/scene/world.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class HingeJoint2D;
struct RaycastHit2D;

/// The run's 2D simulation, made when the first 2D body or collider is enabled; it steps only
/// while it has something to simulate.
class PhysicsWorld2D final : public FrameSystem {
public:
    explicit PhysicsWorld2D(World& world);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // Get makes a missing simulation, while Find returns null.
    static PhysicsWorld2D& Get();
    static PhysicsWorld2D* Find();

    void OnPhysicsStep(float seconds) override;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void RefreshBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RefreshCollider(Collider2D& collider);
    void AddJoint(HingeJoint2D& joint);
    void RemoveJoint(HingeJoint2D& joint);

    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, int layerMask, RaycastHit2D& hit);
    // Returns how many places were filled; more, which may be null, tells whether matches were
    // left out.
    int OverlapCircle(Vector2 point, float radius, int layerMask, std::span<Collider2D*> results, bool* more);

private:
    // Defined in the source file, so the destructor has to be defined there too.
    struct Native;
    void Build(Collider2D& collider);
    void Detach(Collider2D& collider);
    void ApplyMass(Rigidbody2D& body);
    void ReleaseJoint(HingeJoint2D& joint);
    void ReleaseJointsOf(const Rigidbody2D& body);
    void ConnectJoints();
    void SyncFromTransforms();
    void WriteBack();
    void ReportContacts();

    World& world_;
    std::unique_ptr<Native> native_;
};

}  // namespace Engine

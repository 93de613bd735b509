#pragma once

#include <memory>
#include <span>

#include "base/maths.h"
#include "engine/scene/world.h"

namespace Engine {

class Collider;
class Rigidbody;
class HingeJoint;
struct RaycastHit;

/// The run's 3D simulation. It is made when the first body or collider is enabled, so a run without
/// any has none, and it steps only while it has something to simulate.
class PhysicsWorld final : public FrameSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The current run's, made when missing.
    static PhysicsWorld& Get();
    /// The current run's; null when none was made.
    static PhysicsWorld* Find();

    void OnPhysicsStep(float seconds) override;
    void OnAnimate() override;

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RefreshBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);
    void AddJoint(HingeJoint& joint);
    void RemoveJoint(HingeJoint& joint);

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit);
    int OverlapSphere(Vector3 center, float radius, int layerMask, std::span<Collider*> results, bool* more);

private:
    struct Native;
    void Rebuild(Rigidbody& body);
    void Detach(Collider& collider);
    void AttachStatic(Collider& collider);
    void ReleaseJoint(HingeJoint& joint);
    void ReleaseJointsOf(const Rigidbody& body);
    void ConnectJoints(float seconds);
    void Connect(HingeJoint& joint, Rigidbody& body, Rigidbody* connected);
    void BreakJoints();
    void SyncFromTransforms();
    void WriteBack();
    void ReportContacts();

    World& world_;
    std::unique_ptr<Native> native_;
};

}  // namespace Engine

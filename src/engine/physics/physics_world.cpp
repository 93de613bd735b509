/*
 * Simulates rigid bodies, colliders and hinges with Bullet, and keeps the scene's transforms and
 * Bullet's poses in agreement. A body's solid colliders become children of one compound shape,
 * which Rebuild makes anew after a change, while triggers and colliders without a body get a
 * collision object of their own. A step connects joints, copies outside transform changes in, lets
 * Bullet advance, breaks overloaded joints, writes poses back and then reports contacts. The seen
 * and placed poses record what was last exchanged, so a later difference counts as a move made by
 * others.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// The user index on a Bullet object tells what its user pointer holds: a Rigidbody for BodyTag, a
// Collider for ColliderTag. The casts in the helpers below rely on AddBody and AttachStatic
// setting index and pointer together.
constexpr int BodyTag = 1;
constexpr int ColliderTag = 2;
constexpr float ContactOffset = 0.01f;    // metres: points this close count as touching
constexpr float LongestRay = 100'000.0f;  // metres: an endless ray stops here
constexpr float Gravity = -9.81f;         // metres per second squared, along y

btVector3 ToNative(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromNative(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToNative(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
// The constructor used here takes w first, while Bullet's takes it last, so the two conversions
// list their parts in different orders.
Quaternion FromNative(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform Pose(Vector3 position, Quaternion rotation) {
    return btTransform(ToNative(rotation), ToNative(position));
}

// Ties the physics world's lifetime to the World's run storage, which holds this slot; the pointer
// stays null until Get is first called.
struct PhysicsSlot {
    std::unique_ptr<PhysicsWorld> world;
};

// Finds the collider that a hit or contact belongs to. An object with ColliderTag names it
// directly; a body's object needs the child index within its compound, whose shapes carry their
// collider as user pointer. An index out of range, such as the -1 used when none is known, falls
// back to the first child, and a body with no solid colliders gives null.
Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == ColliderTag) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != BodyTag) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    const int count = compound->getNumChildShapes();
    if (count == 0) return nullptr;
    if (childIndex < 0 || childIndex >= count) childIndex = 0;
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

// Expects an object tagged as a body or a collider: anything that is not BodyTag is read as a
// Collider.
Rigidbody* BodyOf(const btCollisionObject* object) {
    if (object->getUserIndex() == BodyTag) return static_cast<Rigidbody*>(object->getUserPointer());
    return static_cast<Collider*>(object->getUserPointer())->AttachedRigidbody();
}

// A body's compound counts as one object here, so the layer of the body's own scene object decides
// for its solid colliders. RayFilter differs: it asks for the layer of the collider that was hit.
int LayerOf(const btCollisionObject* object) {
    if (object->getUserIndex() == BodyTag)
        return static_cast<Rigidbody*>(object->getUserPointer())->GetSceneObject().layer;
    return static_cast<Collider*>(object->getUserPointer())->GetSceneObject().layer;
}

// The flag doubles as the mark of a trigger. AttachStatic sets it for trigger colliders, and a
// body's own object goes without it because Rebuild keeps triggers out of the compound.
bool IsTriggerObject(const btCollisionObject* object) {
    return object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

// Surfaces meet with the geometric mean of their frictions and the larger bounciness.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    // The wrapper gives the child shape that touched, not the compound around it, so the user
    // pointer is the collider set where the shape was made.
    auto* first = static_cast<const Collider*>(a->getCollisionShape()->getUserPointer());
    auto* second = static_cast<const Collider*>(b->getCollisionShape()->getUserPointer());
    const PhysicsMaterial* one = first ? first->Material().Get() : nullptr;
    const PhysicsMaterial* other = second ? second->Material().Get() : nullptr;
    // Frictions 0.4 and 0.9 give sqrt(0.36) = 0.6, and a frictionless side makes the result 0.
    // Bouncinesses 0.2 and 0.5 give 0.5.
    point.m_combinedFriction = std::sqrt(Detail::FrictionOf(one) * Detail::FrictionOf(other));
    point.m_combinedRestitution = std::max(Detail::BouncinessOf(one), Detail::BouncinessOf(other));
    return true;
}

// Which pairs the broadphase keeps: never parts of one body, never two static colliders, solid pairs
// only with a simulated body among them, and only layers that collide.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
        Rigidbody* bodyA = BodyOf(a);
        Rigidbody* bodyB = BodyOf(b);
        // Covers two cases at once: parts of the same body, and two colliders without a body,
        // where both pointers are null. The second holds for static triggers too.
        if (bodyA == bodyB) return false;
        // A pair with a trigger in it skips this test, so a kinematic body can set off a static
        // trigger although neither side is simulated.
        if (!IsTriggerObject(a) && !IsTriggerObject(b)) {
            bool simulated = (bodyA && !bodyA->IsKinematic()) || (bodyB && !bodyB->IsKinematic());
            if (!simulated) return false;
        }
        const int layerA = LayerOf(a), layerB = LayerOf(b);
        // Each layer has a word of 32 bits in the table: for layers 3 and 5, bit 5 of collides[3]
        // decides. Only the first object's row is read, and Bullet chooses which object comes
        // first, so the table must be symmetric. The range checks come first because a shift or
        // index outside 0 to 31 would be invalid.
        return layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32 &&
               ((settings->collides[static_cast<std::size_t>(layerA)] >> layerB) & 1u);
    }
    // Not owned. It must be set before the first object enters the world, since the broadphase
    // asks the filter as soon as boxes overlap.
    PhysicsSettings* settings = nullptr;
};

// The nearest hit among colliders that pass the mask and the trigger switch.
struct RayFilter : btCollisionWorld::ClosestRayResultCallback {
    RayFilter(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}
    // Layers are not tested here because one body's object can hold colliders of several layers;
    // addSingleResult tests them once the child is known.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return hitTriggers || !IsTriggerObject(object);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* found = ColliderOf(result.m_collisionObject, child);
        // Returning the fraction unchanged ignores this hit without shortening the ray, so
        // colliders behind it can still be found.
        if (!found || !Physics::InMask(found->GetSceneObject().layer, layerMask)) return m_closestHitFraction;
        // Bullet reports only hits no farther than the nearest accepted so far, so the last
        // collider stored here is the nearest one and matches the point and normal kept by the
        // base class.
        collider = found;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }
    int layerMask;
    bool hitTriggers;
    Collider* collider = nullptr;
};

// Climbs from the collider's own object through its parents and returns the first body that is in
// the world, or null for a static collider. Bodies with inWorld_ false are passed over; AddBody
// and RemoveBody depend on that and set the flag before they call this.
Rigidbody* NearestBody(const Collider& collider) {
    for (SceneObject* object = &collider.GetSceneObject(); object; object = object->Parent())
        if (auto* body = object->GetComponent<Rigidbody>(); body && body->InWorld()) return body;
    return nullptr;
}

// The caller owns the new shape; Detach frees it. Sizes are taken as given in world units, since
// WorldShape supplies them and no scale is set on the Bullet shape.
btCollisionShape* MakeShape(const Collider::Shape& shape) {
    switch (shape.kind) {
        case Collider::Shape::Kind::Box:
            return new btBoxShape(ToNative(shape.halfExtents));
        case Collider::Shape::Kind::Sphere:
            return new btSphereShape(shape.radius);
        case Collider::Shape::Kind::Capsule:
            // Bullet's capsule height is the distance between the centres of its two caps. Radius
            // 0.5 with halfSegment 0.5 passes height 1, for a capsule 2 long from tip to tip.
            if (shape.axis == 0) return new btCapsuleShapeX(shape.radius, 2 * shape.halfSegment);
            if (shape.axis == 2) return new btCapsuleShapeZ(shape.radius, 2 * shape.halfSegment);
            return new btCapsuleShape(shape.radius, 2 * shape.halfSegment);
    }
    return nullptr;
}

}  // namespace

// Member order matters: dynamics points at the four Bullet parts above it, so they must be built
// before it and destroyed after it. The three component lists do not own their entries, which is
// why components have to be removed before they die.
struct PhysicsWorld::Native {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<HingeJoint*> joints;
    ContactTracker<Collider, ContactPoint> tracker;
    // Scratch space for ReportContacts, kept here so its memory is reused from pair to pair.
    std::vector<ContactPoint> flipped;
};

// The filter's settings are filled in before the pair cache gets the filter, and the system is
// registered last, when the world is ready to step.
PhysicsWorld::PhysicsWorld(World& world) : world_(world), native_(std::make_unique<Native>()) {
    native_->dynamics.setGravity(btVector3(0, Gravity, 0));
    native_->filter.settings = &world.RunStatic<PhysicsSettings>();
    native_->dynamics.getPairCache()->setOverlapFilterCallback(&native_->filter);
    // This is one global pointer shared by all Bullet worlds in the process. Bullet calls it only
    // for objects that carry CF_CUSTOM_MATERIAL_CALLBACK, so Rebuild and AttachStatic both set
    // that flag.
    gContactAddedCallback = &CombineMaterials;
    world_.AddSystem(*this);
}

// Joints go first because their constraints point at bodies, and colliders go before bodies so
// that RemoveBody has none left to hand to another owner. Each loop ends because the Remove call
// erases the entry, which it does only while the component's inWorld_ is true.
PhysicsWorld::~PhysicsWorld() {
    world_.RemoveSystem(*this);
    // Normally empty by now: components leave as their objects go.
    while (!native_->joints.empty()) RemoveJoint(*native_->joints.back());
    while (!native_->colliders.empty()) RemoveCollider(*native_->colliders.back());
    while (!native_->bodies.empty()) RemoveBody(*native_->bodies.back());
}

// Creates the physics world on first use and needs a current World. Code that only wants to ask
// about physics uses Find, which creates nothing.
PhysicsWorld& PhysicsWorld::Get() {
    World& world = World::Current();
    auto& slot = world.RunStatic<PhysicsSlot>();
    if (!slot.world) slot.world = std::make_unique<PhysicsWorld>(world);
    return *slot.world;
}

// Null both when there is no current World and when nothing has created its physics yet.
PhysicsWorld* PhysicsWorld::Find() {
    World* world = World::CurrentOrNull();
    return world ? world->RunStatic<PhysicsSlot>().world.get() : nullptr;
}

// ---- Bodies

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.inWorld_) return;
    // Set before the collider loop below, because NearestBody passes over bodies whose flag is
    // still false.
    body.inWorld_ = true;
    body.compound_ = new btCompoundShape();
    // The null is the motion state: poses are carried across by SyncFromTransforms and WriteBack
    // instead. The shape is still empty, and Rebuild supplies inertia, flags and the final mass
    // before the body enters the Bullet world.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, body.compound_);
    body.body_ = new btRigidBody(info);
    body.body_->setUserIndex(BodyTag);
    body.body_->setUserPointer(&body);
    body.body_->setActivationState(DISABLE_DEACTIVATION);  // a moved static collider wakes nothing
    body.body_->setLinearVelocity(ToNative(body.velocity_));
    body.body_->setAngularVelocity(ToNative(body.angularVelocity_));
    native_->bodies.push_back(&body);
    // Colliders at and below it that had no nearer body join it.
    for (Collider* collider : native_->colliders) {
        if (collider->body_ == &body || NearestBody(*collider) != &body) continue;
        Rigidbody* previous = collider->body_;
        // Detach must run while body_ still names the previous owner, since it takes the shape out
        // of that owner's compound. The previous body is then rebuilt without the collider, which
        // changes its centre and inertia.
        Detach(*collider);
        if (previous) {
            std::erase(previous->colliders_, collider);
            Rebuild(*previous);
        }
        collider->body_ = &body;
        body.colliders_.push_back(collider);
    }
    Rebuild(body);
}

// Takes the body out of Bullet and hands its colliders to the next body up the hierarchy, or makes
// them static when there is none.
void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (!body.inWorld_) return;
    // Bullet's constraints refer to the body directly, so they have to be gone before it is
    // deleted.
    ReleaseJointsOf(body);
    // Keeps the motion in the component, from where AddBody gives it to the new Bullet body if
    // this one is added again.
    body.velocity_ = FromNative(body.body_->getLinearVelocity());
    body.angularVelocity_ = FromNative(body.body_->getAngularVelocity());
    std::vector<Collider*> orphans = std::move(body.colliders_);
    body.colliders_.clear();
    // Runs before the compound is deleted and while body_ is still set, because Detach removes the
    // shapes from that compound.
    for (Collider* collider : orphans) Detach(*collider);
    native_->dynamics.removeRigidBody(body.body_);
    delete body.body_;
    delete body.compound_;
    body.body_ = nullptr;
    body.compound_ = nullptr;
    // Must come before the search below, or NearestBody would return the very body that is
    // leaving.
    body.inWorld_ = false;
    std::erase(native_->bodies, &body);
    for (Collider* collider : orphans) {
        collider->body_ = NearestBody(*collider);
        if (!collider->body_) {
            AttachStatic(*collider);
            continue;
        }
        collider->body_->colliders_.push_back(collider);
        // Makes the shape that Detach freed above and works out the new owner's mass properties
        // with the added collider.
        Rebuild(*collider->body_);
    }
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    if (body.inWorld_) Rebuild(body);
}

// Builds the body's shape, mass and settings anew from its colliders and puts it back in the world.
void PhysicsWorld::Rebuild(Rigidbody& body) {
    // Joint frames are relative to the centre of mass, which may move here. The joints stay
    // listed, and ConnectJoints makes their constraints anew.
    ReleaseJointsOf(body);
    btRigidBody& native = *body.body_;
    // A body fresh from AddBody is not in the Bullet world yet. One that is there has to leave
    // while its flags and mass change, because Bullet sorts bodies into simulated and static ones
    // when they are added.
    if (native.isInWorld()) native_->dynamics.removeRigidBody(&native);
    for (Collider* collider : body.colliders_) Detach(*collider);
    while (body.compound_->getNumChildShapes() > 0) body.compound_->removeChildShapeByIndex(0);

    const Transform& transform = body.GetTransform();
    const Vector3 origin = transform.Position();
    const Quaternion facing = transform.Rotation();
    // Parts are placed in a frame that has the body's position and rotation but no scale, as a
    // Bullet pose cannot hold one. Scale is already in the sizes and positions that WorldShape
    // returns.
    const Quaternion toLocal = glm::inverse(facing);
    struct Part {
        Collider* collider;
        Collider::Shape shape;
        Vector3 position;  // in the body's unscaled frame
        Quaternion rotation;
        float volume;
    };
    std::vector<Part> parts;
    float totalVolume = 0;
    Vector3 weighted{0, 0, 0};
    for (Collider* collider : body.colliders_) {
        Collider::Shape shape = collider->WorldShape();
        collider->shape_ = MakeShape(shape);
        collider->shape_->setUserPointer(collider);
        // Remembered so that SyncFromTransforms can tell when the scale has changed and the shape
        // is out of date.
        collider->builtScale_ = collider->GetTransform().LossyScale();
        if (collider->isTrigger_) {
            AttachStatic(*collider);  // a trigger of a body is an object of its own that follows it
            continue;
        }
        Part part{collider, shape, toLocal * (shape.position - origin), toLocal * shape.rotation,
                  shape.Volume()};
        totalVolume += part.volume;
        weighted += part.position * part.volume;
        parts.push_back(part);
    }
    // The centre is the mean of the part positions weighted by volume: volumes 1 and 3 at x = 0
    // and x = 4 give 12 / 4 = 3. Without solid colliders it falls back to the body's origin. With
    // autoCenter_ off, the value already set is kept.
    if (body.autoCenter_) body.centerOfMass_ = totalVolume > 0 ? weighted / totalVolume : Vector3(0);
    const Vector3 center = body.centerOfMass_;
    btVector3 inertia(0, 0, 0);
    for (const Part& part : parts) {
        // Child positions are relative to the centre of mass because Bullet takes the origin of a
        // body's shape as its centre of mass.
        body.compound_->addChildShape(Pose(part.position - center, part.rotation), part.collider->shape_);
        if (!body.autoInertia_) continue;
        // Each part's share of the mass by volume, turned into the body's axes and moved to its centre.
        const float mass = totalVolume > 0 ? body.mass_ * part.volume / totalVolume : 0;
        btVector3 own;
        // With mass 10 and part volumes 1 and 3, the parts get 2.5 and 7.5. Bullet returns the
        // inertia about the part's own axes.
        part.collider->shape_->calculateLocalInertia(mass, own);
        glm::mat3 turn = glm::mat3_cast(part.rotation);
        // Turns the part's diagonal inertia into the body's axes as R * I * transpose(R). Only the
        // diagonal of the result is used below, as Bullet takes three values per body.
        glm::mat3 tensor =
            turn * glm::mat3(glm::vec3(own.x(), 0, 0), glm::vec3(0, own.y(), 0), glm::vec3(0, 0, own.z())) *
            glm::transpose(turn);
        // Parallel axis rule: about each axis the part adds its mass times the squared distance
        // from that axis. A part of mass 2.5 at offset (2, 0, 0) adds nothing about x and 2.5 * 4
        // = 10 about y and z.
        Vector3 offset = part.position - center;
        float reach = glm::dot(offset, offset);
        for (int axis = 0; axis < 3; ++axis)
            inertia[axis] += tensor[axis][axis] + mass * (reach - offset[axis] * offset[axis]);
    }
    if (body.autoInertia_) {
        // A body without solid colliders turns like a ball half a metre across.
        body.inertia_ = parts.empty() ? Vector3(0.1f * body.mass_) : FromNative(inertia);
    }

    // Clears both flags so that a body switched from kinematic to simulated does not keep them;
    // the mass of 0 given to a kinematic body below makes Bullet set the static flag again.
    int flags = native.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btRigidBody::CF_STATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (body.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    native.setCollisionFlags(flags);
    int bodyFlags = native.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!body.useGravity_) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    native.setFlags(bodyFlags);
    // Comes before setMassProps, which works out the pull of gravity again from this acceleration
    // and the new mass.
    native.setGravity(btVector3(0, body.useGravity_ ? Gravity : 0, 0));
    native.setMassProps(body.isKinematic_ ? 0 : body.mass_,
                        body.isKinematic_ ? btVector3(0, 0, 0) : ToNative(body.inertia_));
    native.updateInertiaTensor();
    // Bullet multiplies velocity by (1 - damping) to the power of the step's seconds, so this form
    // makes speed decay as exp(-drag * time) whatever the step length. Drag 1 gives damping of
    // about 0.632, which leaves 37% of the speed after a second; drag 0 gives none.
    native.setDamping(1 - std::exp(-body.drag_), 1 - std::exp(-body.angularDrag_));
    // Bits 2, 4 and 8 freeze movement along x, y and z; bits 16, 32 and 64 freeze turning about
    // them. A value of 10 is 8 + 2, so the linear factor becomes (0, 1, 0) and the body can move
    // along y only.
    const auto frozen = static_cast<unsigned>(body.constraints_);
    native.setLinearFactor(btVector3(frozen & 2 ? 0 : 1, frozen & 4 ? 0 : 1, frozen & 8 ? 0 : 1));
    native.setAngularFactor(btVector3(frozen & 16 ? 0 : 1, frozen & 32 ? 0 : 1, frozen & 64 ? 0 : 1));
    if (body.detection_ == CollisionDetectionMode::Continuous) {
        btVector3 low, high;
        body.compound_->getAabb(btTransform::getIdentity(), low, high);
        float size = parts.empty() ? 0.1f : (high - low).absolute().minAxis();
        native.setCcdMotionThreshold(size * 0.5f);
        native.setCcdSweptSphereRadius(size * 0.4f);
    } else {
        native.setCcdMotionThreshold(0);
    }
    // Bullet's pose sits at the centre of mass. An unturned body at (0, 5, 0) with its centre at
    // (0, 1, 0) is placed at (0, 6, 0), and WriteBack subtracts the same offset.
    btTransform pose = Pose(origin + facing * center, facing);
    native.setWorldTransform(pose);
    native.setInterpolationWorldTransform(pose);
    if (body.isKinematic_) native.setLinearVelocity(btVector3(0, 0, 0));
    // Marks the present transform as known, so the next sync sees no move, and restarts
    // interpolation from here.
    body.seenPosition_ = body.previousPosition_ = origin;
    body.seenRotation_ = body.previousRotation_ = facing;
    native_->dynamics.addRigidBody(&native);
    // Adding set the world's gravity on a body that must not have it.
    if (!body.useGravity_) native.setGravity(btVector3(0, 0, 0));
}

// ---- Colliders

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.inWorld_) return;
    collider.inWorld_ = true;
    native_->colliders.push_back(&collider);
    // Decides what the collider becomes: part of the nearest body above it, whose Rebuild makes
    // its shape, or a static object with a shape made here.
    collider.body_ = NearestBody(collider);
    if (collider.body_) {
        collider.body_->colliders_.push_back(&collider);
        Rebuild(*collider.body_);
    } else {
        collider.shape_ = MakeShape(collider.WorldShape());
        collider.shape_->setUserPointer(&collider);
        collider.builtScale_ = collider.GetTransform().LossyScale();
        AttachStatic(collider);
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!collider.inWorld_) return;
    native_->tracker.Forget(collider);
    Rigidbody* body = collider.body_;
    // Needs body_ to be still set, so that the shape leaves the body's compound before it is
    // freed; the link is cleared afterwards.
    Detach(collider);
    collider.body_ = nullptr;
    collider.inWorld_ = false;
    std::erase(native_->colliders, &collider);
    if (body) {
        std::erase(body->colliders_, &collider);
        Rebuild(*body);
    }
}

// Call after the collider's size, centre or trigger switch has changed. The owner stays as it is;
// a collider on a body has the whole body rebuilt, since its volume affects the body's centre and
// inertia.
void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (!collider.inWorld_) return;
    if (collider.body_) {
        Rebuild(*collider.body_);
        return;
    }
    Detach(collider);
    collider.shape_ = MakeShape(collider.WorldShape());
    collider.shape_->setUserPointer(&collider);
    collider.builtScale_ = collider.GetTransform().LossyScale();
    AttachStatic(collider);
}

// Takes the collider's shape and own object out of the world and frees them.
void PhysicsWorld::Detach(Collider& collider) {
    // The object goes before the shape because it refers to it. Static colliders and a body's
    // triggers have one; a body's solid colliders have null here.
    if (collider.object_) {
        native_->dynamics.removeCollisionObject(collider.object_);
        delete collider.object_;
        collider.object_ = nullptr;
    }
    if (collider.shape_) {
        // Takes the shape out of the compound before deleting it, so the compound keeps no
        // dangling pointer. A trigger's shape was not added there, and the call then finds nothing
        // to remove. Callers must not change body_ before this.
        if (collider.body_ && collider.body_->compound_)
            collider.body_->compound_->removeChildShape(collider.shape_);
        delete collider.shape_;
        collider.shape_ = nullptr;
    }
}

// Gives a static collider, or a trigger of a body, an object of its own at its transform.
void PhysicsWorld::AttachStatic(Collider& collider) {
    // Rebuild arrives here with a trigger's shape already made, whereas RemoveBody arrives after
    // Detach has freed it.
    if (!collider.shape_) {
        collider.shape_ = MakeShape(collider.WorldShape());
        collider.shape_->setUserPointer(&collider);
        collider.builtScale_ = collider.GetTransform().LossyScale();
    }
    auto* object = new btCollisionObject();
    object->setCollisionShape(collider.shape_);
    object->setUserIndex(ColliderTag);
    object->setUserPointer(&collider);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // body_ is set only for a trigger that belongs to a body. It counts as kinematic because it
    // moves along with that body.
    flags |= collider.body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    const Transform& transform = collider.GetTransform();
    // The exact values handed to Bullet are kept, since SyncFromTransforms compares against them
    // to find moves.
    collider.placedPosition_ = transform.TransformPoint(collider.center_);
    collider.placedRotation_ = transform.Rotation();
    object->setWorldTransform(Pose(collider.placedPosition_, collider.placedRotation_));
    collider.object_ = object;
    native_->dynamics.addCollisionObject(object);
}

// ---- Joints

void PhysicsWorld::AddJoint(HingeJoint& joint) {
    if (joint.inWorld_) return;
    joint.inWorld_ = true;
    // Only lists the joint. Its bodies may join the world later, so the constraint is made by
    // ConnectJoints.
    native_->joints.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(HingeJoint& joint) {
    if (!joint.inWorld_) return;
    ReleaseJoint(joint);
    joint.inWorld_ = false;
    std::erase(native_->joints, &joint);
}

// Frees the Bullet constraint but leaves the joint listed, so ConnectJoints can link it again.
// Does nothing when the joint has no constraint.
void PhysicsWorld::ReleaseJoint(HingeJoint& joint) {
    if (!joint.constraint_) return;
    native_->dynamics.removeConstraint(joint.constraint_);
    delete joint.constraint_;
    joint.constraint_ = nullptr;
    joint.heldBody_ = joint.heldConnected_ = nullptr;
}

void PhysicsWorld::ReleaseJointsOf(const Rigidbody& body) {
    for (HingeJoint* joint : native_->joints)
        if (joint->heldBody_ == &body || joint->heldConnected_ == &body) ReleaseJoint(*joint);
}

// Connects joints whose bodies are both in the world, and applies every joint's settings.
void PhysicsWorld::ConnectJoints(float seconds) {
    constexpr float radians = 3.14159265f / 180;
    for (HingeJoint* joint : native_->joints) {
        if (joint->broken_) continue;
        Rigidbody* body = joint->GetComponent<Rigidbody>();
        Rigidbody* connected = joint->connectedBody.Get();
        // The bodies and the collision switch are fixed when a constraint is made, so a change in
        // any of them calls for a new one. The other settings are applied below on each pass
        // without that.
        if (joint->constraint_ && (joint->heldBody_ != body || joint->heldConnected_ != connected ||
                                   joint->heldCollision_ != joint->enableCollision))
            ReleaseJoint(*joint);
        if (!joint->constraint_) {
            // An unconnected joint is valid and holds its body to a fixed point in the world; a
            // connected body that is not in the world yet makes the joint wait.
            if (!body || !body->InWorld() || (connected && !connected->InWorld()) || connected == body)
                continue;
            Connect(*joint, *body, connected);
        }
        btGeneric6DofSpring2Constraint& constraint = *joint->constraint_;
        // The hinge turns about the frame's x axis; a lower limit above the upper leaves it free.
        float low = joint->useLimits ? joint->limits.min * radians : 1;
        // Without limits the pair is 1 and -1, lower above upper. Limits of -30 and 90 degrees
        // become about -0.52 and 1.57 radians. The zeros passed for y and z lock those two axes.
        float high = joint->useLimits ? joint->limits.max * radians : -1;
        constraint.setAngularLowerLimit(btVector3(low, 0, 0));
        constraint.setAngularUpperLimit(btVector3(high, 0, 0));
        // A limit holds at once where it is met, rather than easing the hinge in from short of it,
        // and sends it back with its bounciness.
        constraint.setParam(BT_CONSTRAINT_STOP_ERP, 1.0f, 3);
        // Index 3 is the turn about x: Bullet numbers the three linear axes 0 to 2 and the three
        // angular ones 3 to 5.
        constraint.setBounce(3, joint->useLimits ? std::clamp(joint->limits.bounciness, 0.0f, 1.0f) : 0);
        constraint.enableSpring(3, joint->useSpring);
        constraint.setStiffness(3, joint->spring.spring);
        constraint.setDamping(3, joint->spring.damper);
        constraint.setEquilibriumPoint(3, joint->spring.targetPosition * radians);
        // A free-spinning motor lets go while the hinge already turns at its speed or beyond.
        constraint.calculateTransforms();
        float angle = constraint.getAngle(0);
        // Takes the short way round where the angle wraps: from 3.1 to -3.1 the plain difference
        // is -6.2, but the remainder is about +0.083. Over a step of 0.02 s that is a speed of
        // about 4.2 radians per second.
        float turned = std::remainder(angle - joint->lastAngle_, 2 * 3.14159265f);
        joint->lastAngle_ = angle;
        float target = joint->motor.targetVelocity * radians;
        float speed = seconds > 0 ? turned / seconds : 0;
        // The comparison follows the sign of the target, so a motor that drives backwards lets go
        // once the speed is at or below its negative target.
        bool coasting = joint->motor.freeSpin && (target >= 0 ? speed >= target : speed <= target);
        constraint.enableMotor(3, joint->useMotor && !coasting);
        constraint.setTargetVelocity(3, target);
        constraint.setMaxMotorForce(3, joint->motor.force);
        btJointFeedback& pull = *joint->feedback_;  // the solver adds to it
        pull.m_appliedForceBodyA.setZero();
        pull.m_appliedTorqueBodyA.setZero();
        pull.m_appliedForceBodyB.setZero();
        pull.m_appliedTorqueBodyB.setZero();
    }
}

// Makes the constraint from the world poses at this moment. The same turn goes into both frames,
// so the hinge's angle is zero in the pose in which the joint was connected.
void PhysicsWorld::Connect(HingeJoint& joint, Rigidbody& body, Rigidbody* connected) {
    const Transform& transform = joint.GetTransform();
    Vector3 direction = transform.TransformDirection(joint.axis);
    // An axis of almost no length cannot be normalised, so the object's x axis stands in for it.
    if (glm::dot(direction, direction) < 1e-12f) direction = transform.TransformDirection({1, 0, 0});
    btQuaternion turn = shortestArcQuat(btVector3(1, 0, 0), ToNative(glm::normalize(direction)));
    Vector3 anchor = transform.TransformPoint(joint.anchor);
    // The connected anchor is in the connected body's local space, or in world space when there is
    // no such body. Set automatically, it coincides with the anchor; a value of its own may lie
    // elsewhere, and the solver then draws the two points together.
    if (joint.autoConfigureConnectedAnchor)
        joint.connectedAnchor = connected ? connected->GetTransform().InverseTransformPoint(anchor) : anchor;
    Vector3 held =
        connected ? connected->GetTransform().TransformPoint(joint.connectedAnchor) : joint.connectedAnchor;
    // The Bullet pose is used rather than the transform, since constraint frames are measured from
    // the centre of mass.
    btTransform inBody = body.body_->getWorldTransform().inverse() * btTransform(turn, ToNative(anchor));
    btTransform heldFrame(turn, ToNative(held));
    if (connected) {
        btTransform inConnected = connected->body_->getWorldTransform().inverse() * heldFrame;
        joint.constraint_ =
            new btGeneric6DofSpring2Constraint(*body.body_, *connected->body_, inBody, inConnected);
    } else {
        // Bullet's fixed body stands at the world's origin unturned, so the world frame serves as
        // its local one. The joint's own body is the second body here, but the first when there is
        // a connected one.
        joint.constraint_ = new btGeneric6DofSpring2Constraint(btTypedConstraint::getFixedBody(), *body.body_,
                                                               heldFrame, inBody);
    }
    joint.heldBody_ = &body;
    joint.heldConnected_ = connected;
    joint.heldCollision_ = joint.enableCollision;
    // Equal lower and upper limits of zero lock movement along the three axes, which pins the
    // anchors together.
    joint.constraint_->setLinearLowerLimit(btVector3(0, 0, 0));
    joint.constraint_->setLinearUpperLimit(btVector3(0, 0, 0));
    joint.constraint_->setJointFeedback(joint.feedback_.get());
    joint.constraint_->calculateTransforms();
    joint.lastAngle_ = joint.constraint_->getAngle(0);
    // The second argument turns off collisions between the linked bodies, hence the inversion.
    native_->dynamics.addConstraint(joint.constraint_, !joint.enableCollision);
}

// Lets go of joints that the step pulled harder than they hold, and destroys their components.
// The torque is the one about the hinge's point, so the pull that holds the point adds none.
void PhysicsWorld::BreakJoints() {
    for (HingeJoint* joint : native_->joints) {
        if (!joint->constraint_) continue;
        const btJointFeedback& pull = *joint->feedback_;
        const btRigidBody& held = joint->constraint_->getRigidBodyB();
        btVector3 point = joint->constraint_->getCalculatedTransformB().getOrigin();
        btVector3 force = pull.m_appliedForceBodyB;
        // The solver's torque is about the centre of mass and includes the turning effect of the
        // force at the hinge. With the hinge 2 along x from the centre and a force of 10 along y,
        // (2, 0, 0) x (0, 10, 0) = (0, 0, 20) is taken off.
        btVector3 torque = pull.m_appliedTorqueBodyB - (point - held.getCenterOfMassPosition()).cross(force);
        // Staying exactly at a threshold keeps the joint; exceeding either one is enough to break
        // it.
        if (force.length() <= joint->breakForce && torque.length() <= joint->breakTorque) continue;
        ReleaseJoint(*joint);
        // Keeps ConnectJoints from linking the joint again for as long as it stays in the list.
        joint->broken_ = true;
        world_.Destroy(*joint);
    }
}

// ---- The step

void PhysicsWorld::OnPhysicsStep(float seconds) {
    if (native_->bodies.empty() && native_->colliders.empty()) return;
    native_->filter.settings = &world_.RunStatic<PhysicsSettings>();
    ConnectJoints(seconds);
    SyncFromTransforms();
    for (Rigidbody* body : native_->bodies) {
        body->previousPosition_ = body->seenPosition_;
        body->previousRotation_ = body->seenRotation_;
    }
    // Zero substeps makes Bullet advance once by exactly the given time, without an accumulator of
    // its own, as the caller already sets the step's pace.
    native_->dynamics.stepSimulation(seconds, 0, seconds);
    // Reads the forces of the step just taken. WriteBack follows so that the hooks called by
    // ReportContacts find the transforms at their new places.
    BreakJoints();
    WriteBack();
    ReportContacts();
}

// Carries over what others did to the transforms since the last step: moved, turned or scaled.
void PhysicsWorld::SyncFromTransforms() {
    for (Rigidbody* body : native_->bodies) {
        const Transform& transform = body->GetTransform();
        for (Collider* collider : body->colliders_)
            if (collider->GetTransform().LossyScale() != collider->builtScale_) {
                // One rebuild renews the shapes and recorded scales of all the body's colliders,
                // so the loop can stop. It also records the present pose as seen, so nothing
                // counts as moved below unless a move is pending.
                Rebuild(*body);
                break;
            }
        Vector3 position = transform.Position();
        Quaternion rotation = transform.Rotation();
        bool moved = position != body->seenPosition_ || rotation != body->seenRotation_;
        // A requested move replaces the position read from the transform and is used once; the
        // rotation still comes from the transform.
        if (body->pendingMove_) {
            position = *body->pendingMove_;
            body->pendingMove_.reset();
            moved = true;
        }
        if (!moved) continue;
        btTransform pose = Pose(position + rotation * body->centerOfMass_, rotation);
        body->body_->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the difference between this pose and the
        // new one, so it is left behind on purpose; that velocity lets the body push and carry
        // others. A simulated body is set in both, so the jump leaves no such difference.
        if (!body->isKinematic_) body->body_->setInterpolationWorldTransform(pose);
        native_->dynamics.updateSingleAabb(body->body_);
        body->seenPosition_ = position;
        body->seenRotation_ = rotation;
        // After a pending move the scene object has to follow here, because WriteBack skips
        // kinematic bodies.
        if (body->isKinematic_ && position != transform.Position())
            body->GetTransform().SetPosition(position);
    }
    for (Collider* collider : native_->colliders) {
        // A body's solid colliders have no object of their own and move with the compound. What
        // remains are static colliders and triggers.
        if (!collider->object_) continue;
        const Transform& transform = collider->GetTransform();
        // A trigger of a body is left out because the loop above has already rebuilt its body on a
        // change of scale.
        if (!collider->body_ && transform.LossyScale() != collider->builtScale_) {
            RefreshCollider(*collider);
            continue;
        }
        Vector3 position = transform.TransformPoint(collider->center_);
        Quaternion rotation = transform.Rotation();
        if (position == collider->placedPosition_ && rotation == collider->placedRotation_) continue;
        collider->placedPosition_ = position;
        collider->placedRotation_ = rotation;
        collider->object_->setWorldTransform(Pose(position, rotation));
        native_->dynamics.updateSingleAabb(collider->object_);
    }
}

// Moves the objects of simulated bodies to where the step left them.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* body : native_->bodies) {
        if (body->isKinematic_) continue;
        const btTransform& pose = body->body_->getWorldTransform();
        Quaternion rotation = FromNative(pose.getRotation());
        Transform& transform = body->GetTransform();
        transform.SetPosition(FromNative(pose.getOrigin()) - rotation * body->centerOfMass_);
        transform.SetRotation(rotation);
        // Read back from the transform rather than copied from the pose: passing through a parent
        // can round the values, and the comparison in SyncFromTransforms is exact.
        body->seenPosition_ = transform.Position();
        body->seenRotation_ = transform.Rotation();
    }
}

// Smooths what is shown between steps by setting transforms only; the poses in Bullet stay where
// the last step left them.
void PhysicsWorld::OnAnimate() {
    const TimeState& time = world_.GetTime();
    if (time.fixedDeltaTime <= 0) return;
    const float ahead = static_cast<float>(time.physicsAccumulator);
    // The share of a step that has built up since the last one: 0.005 s of a 0.02 s step gives
    // 0.25, which shows the body a quarter of the way from its previous pose to its stepped one.
    const float fraction = std::clamp(ahead / time.fixedDeltaTime, 0.0f, 1.0f);
    for (Rigidbody* body : native_->bodies) {
        if (body->isKinematic_ || body->interpolation_ == RigidbodyInterpolation::None) continue;
        const btTransform& pose = body->body_->getWorldTransform();
        Quaternion rotation = FromNative(pose.getRotation());
        Vector3 position = FromNative(pose.getOrigin()) - rotation * body->centerOfMass_;
        if (body->interpolation_ == RigidbodyInterpolation::Interpolate) {
            position = glm::mix(body->previousPosition_, position, fraction);
            rotation = glm::slerp(body->previousRotation_, rotation, fraction);
        } else {
            // Runs ahead of the last step along the present velocity: at 4 metres per second and
            // 0.005 s that is 0.02 metres. The rotation is not carried forward.
            position += FromNative(body->body_->getLinearVelocity()) * ahead;
        }
        Transform& transform = body->GetTransform();
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // Marks the smoothed pose as known; otherwise SyncFromTransforms would take it for a move
        // and push it into Bullet.
        body->seenPosition_ = transform.Position();
        body->seenRotation_ = transform.Rotation();
    }
}

// Gathers the step's touching pairs from Bullet's manifolds, then lets the tracker hand back a
// report with a phase for each pair, which is told to both sides.
void PhysicsWorld::ReportContacts() {
    auto& tracker = native_->tracker;
    btCollisionDispatcher& dispatcher = native_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* first = manifold->getBody0();
        const btCollisionObject* second = manifold->getBody1();
        const bool trigger = IsTriggerObject(first) || IsTriggerObject(second);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Bullet keeps points of shapes that are near but apart. Distance is negative when
            // they overlap, so -0.002 counts as touching and 0.015 does not.
            if (point.getDistance() > ContactOffset) continue;
            Collider* a = ColliderOf(first, point.m_index0);
            Collider* b = ColliderOf(second, point.m_index1);
            if (!a || !b) continue;
            if (trigger) {
                tracker.AddTrigger(*a, *b);
                break;
            }
            Vector3 at =
                (FromNative(point.getPositionWorldOnA()) + FromNative(point.getPositionWorldOnB())) * 0.5f;
            // Bullet's normal on B points from B towards A, so the stored point is seen from a's
            // side; Flipped gives b's view further down.
            tracker.AddContact(*a, *b,
                               {at, FromNative(point.m_normalWorldOnB), point.getDistance(),
                                point.getAppliedImpulse(), a, b});
        }
    }
    tracker.Finish([&](const ContactTracker<Collider, ContactPoint>::Report& report) {
        // Each side hears of it on its own object and on its body's, when that is another.
        auto tell = [&](Collider& self, Collider& other, std::span<const ContactPoint> points) {
            SceneObject* objects[2] = {&self.GetSceneObject(), nullptr};
            if (Rigidbody* body = self.AttachedRigidbody(); body && &body->GetSceneObject() != objects[0])
                objects[1] = &body->GetSceneObject();
            if (report.trigger) {
                for (SceneObject* object : objects)
                    if (object && self.InWorld() && other.InWorld())
                        ContactHooks::Trigger(*object, report.phase, other);
                return;
            }
            Collision collision;
            collision.collider = &other;
            collision.rigidbody = other.AttachedRigidbody();
            collision.contacts = points;
            // Sums the push along the normals: two points with normal (0, 1, 0) and impulses 3 and
            // 5 give (0, 8, 0).
            for (const ContactPoint& point : points) collision.impulse += point.normal * point.impulse;
            Vector3 own = self.AttachedRigidbody() ? self.AttachedRigidbody()->Velocity() : Vector3(0);
            Vector3 theirs = collision.rigidbody ? collision.rigidbody->Velocity() : Vector3(0);
            // The other side's velocity as seen from this one: falling at (0, -4, 0) onto a static
            // collider gives (0, 4, 0).
            collision.relativeVelocity = theirs - own;
            for (SceneObject* object : objects)
                if (object && self.InWorld() && other.InWorld())
                    ContactHooks::Collide(*object, report.phase, collision);
        };
        tell(*report.a.Get(), *report.b.Get(), report.points);
        // The hooks just called may have destroyed either collider, so both handles are read again
        // before the second side is told.
        Collider* a = report.a.Get();
        Collider* b = report.b.Get();
        if (!a || !b) return;
        // Refilled for each pair, so these points hold good only during the call below.
        native_->flipped.clear();
        for (const ContactPoint& point : report.points) native_->flipped.push_back(point.Flipped());
        tell(*b, *a, native_->flipped);
    });
}

// ---- Queries

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           RaycastHit& hit) {
    float length = glm::length(direction);
    // Written as negated comparisons so that a NaN length or distance is turned away along with
    // zero and negative values.
    if (!(length > 0) || !(maxDistance > 0)) return false;
    // Lets the ray see objects that were moved since the last step.
    SyncFromTransforms();
    float reach = std::min(maxDistance, LongestRay);
    btVector3 from = ToNative(origin), to = ToNative(origin + direction / length * reach);
    RayFilter filter(from, to, layerMask, Physics::QueriesHitTriggers());
    native_->dynamics.rayTest(from, to, filter);
    if (!filter.hasHit() || !filter.collider) return false;
    hit.point = FromNative(filter.m_hitPointWorld);
    hit.normal = glm::normalize(FromNative(filter.m_hitNormalWorld));
    // The fraction runs along the shortened ray, so it is scaled by reach and not by maxDistance:
    // 0.2 of a reach of 50 is a distance of 10. The length of the direction given does not matter.
    hit.distance = filter.m_closestHitFraction * reach;
    hit.collider = filter.collider;
    hit.rigidbody = filter.collider->AttachedRigidbody();
    return true;
}

// Goes through all listed colliders and measures from the centre to the closest point of each,
// without using Bullet. Touching the sphere's surface counts. The more flag is only ever set to
// true, so the caller has to clear it first.
int PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask, std::span<Collider*> results,
                                bool* more) {
    const bool triggers = Physics::QueriesHitTriggers();
    std::size_t count = 0;
    for (Collider* collider : native_->colliders) {
        if (!triggers && collider->IsTrigger()) continue;
        if (!Physics::InMask(collider->GetSceneObject().layer, layerMask)) continue;
        Vector3 offset = collider->ClosestPoint(center) - center;
        if (glm::dot(offset, offset) > radius * radius) continue;
        // Reached only when a further match has turned up, so results that fill the span exactly
        // are not reported as cut short.
        if (count == results.size()) {
            if (more) *more = true;
            break;
        }
        results[count++] = collider;
    }
    return static_cast<int>(count);
}

namespace Physics {

// Without a physics world there is nothing to hit; using Find means that asking does not create
// one. On a miss, hit is left unchanged.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Find();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hit);
}

// Repeats the whole search with twice the room until everything fits, then trims the list: 40
// matches take passes with 16, 32 and 64 places and end with a size of 40.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> found;
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return found;
    found.resize(16);
    for (;;) {
        bool more = false;
        int count = world->OverlapSphere(center, radius, layerMask, found, &more);
        if (!more) {
            found.resize(static_cast<std::size_t>(count));
            return found;
        }
        found.resize(found.size() * 2);
    }
}

// Fills the caller's span and returns how many entries were written. Matches beyond its size are
// dropped without notice, in the order in which colliders were added rather than by distance.
int OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->OverlapSphere(center, radius, layerMask, results, nullptr) : 0;
}

}  // namespace Physics

}  // namespace Engine

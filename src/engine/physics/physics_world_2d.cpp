/*
 * Runs the 2D simulation on Box2D and keeps it in step with the scene's transforms. Adding a body
 * or collider creates its native object at once, while a hinge is only listed and gets its native
 * joint during a later step. A step connects the hinges, pushes transform changes into Box2D,
 * advances it, writes the new poses back and then reports contacts to the scene objects. Ray and
 * circle queries push transform changes first as well. The lists and Box2D's user data hold plain
 * pointers to the components, so a component has to be removed before it dies.
 */
#include "engine/physics/physics_world_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float Gravity = -9.81f;         // metres per second squared, along y
constexpr float LongestRay = 100'000.0f;  // metres: an endless ray stops here
// Components give angles and angular speeds in degrees, Box2D takes radians; each crossing in
// either direction goes through this factor.
constexpr float RadiansPerDegree = 3.14159265f / 180;

// Lives in the World's RunStatic storage. An empty slot means that no simulation has been made,
// which lets Find look without creating one.
struct PhysicsSlot2D {
    std::unique_ptr<PhysicsWorld2D> world;
};

b2Vec2 ToNative(Vector2 v) { return {v.x, v.y}; }
Vector2 FromNative(b2Vec2 v) { return {v.x, v.y}; }

// Build is the only place here that creates fixtures, and it stores the collider in each one, so
// the cast holds for whatever fixture Box2D hands back.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);  // NOLINT: set from a Collider2D
}

// Turns the x axis and takes its heading in the xy plane, so tilt out of the plane is not kept as
// such. The result lies between -pi and pi: a quarter turn about z moves the axis to (0, 1) and
// gives pi / 2.
float AngleOf(Quaternion rotation) {
    Vector3 right = rotation * Vector3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

// The search starts at the collider's own object and climbs through its parents. A body that is
// not in the world is passed over in favour of one further up; null means that the collider stands
// on a static body of its own.
Rigidbody2D* NearestBody(const Collider2D& collider) {
    for (SceneObject* object = &collider.GetSceneObject(); object; object = object->Parent())
        if (auto* body = object->GetComponent<Rigidbody2D>(); body && body->InWorld()) return body;
    return nullptr;
}

b2BodyType NativeType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Only layers that collide make contacts.
struct LayerFilter : b2ContactFilter {
    // Takes the place of Box2D's own category filter, for triggers too. The range checks come
    // first because a layer outside 0 to 31 would index past the table or shift too far; such a
    // layer collides with nothing. Layers 3 and 5 test bit 5 of collides[3]. Only A's row is read,
    // so the answer is independent of the fixture order just when the table is symmetric.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const int layerA = ColliderOf(a)->GetSceneObject().layer;
        const int layerB = ColliderOf(b)->GetSceneObject().layer;
        return layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32 &&
               ((settings->collides[static_cast<std::size_t>(layerA)] >> layerB) & 1u);
    }
    PhysicsSettings* settings = nullptr;
};

// The nearest fixture that passes the mask and the trigger switch.
struct RayFilter : b2RayCastCallback {
    // Box2D reports fixtures in no particular order and uses the return value to steer the ray: -1
    // ignores the fixture, a fraction cuts the ray there. Each accepted hit is therefore nearer
    // than the one before, and the last one stored is the nearest. After a hit at 0.6 one at 0.3
    // replaces it, while one at 0.8 is out of reach.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* found = ColliderOf(fixture);
        if (!hitTriggers && found->IsTrigger()) return -1;
        if (!Physics::InMask(found->GetSceneObject().layer, layerMask)) return -1;
        collider = found;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;
    }
    int layerMask = AllLayers;
    bool hitTriggers = true;
    Collider2D* collider = nullptr;
    b2Vec2 hitPoint{0, 0}, hitNormal{0, 0};
    float hitFraction = 1;
};

// Every fixture whose shape reaches into the disc, into a fixed buffer.
struct DiscQuery : b2QueryCallback {
    // Returning true goes on with the query, false ends it.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* found = ColliderOf(fixture);
        if (!hitTriggers && found->IsTrigger()) return true;
        if (!Physics::InMask(found->GetSceneObject().layer, layerMask)) return true;
        // The query finds fixtures by their bounding boxes, so the exact shapes still have to be
        // tested. The disc is already in world coordinates and needs no transform of its own;
        // child 0 is the whole shape for both circles and boxes.
        if (!b2TestOverlap(&disc, 0, fixture->GetShape(), 0, b2Transform(b2Vec2_zero, b2Rot(0)),
                           fixture->GetBody()->GetTransform()))
            return true;
        // The flag is raised by a match that finds no room, not by a full buffer: with 16 places,
        // 16 matches leave it false and the 17th sets it.
        if (count == results.size()) {
            more = true;
            return false;
        }
        results[count++] = found;
        return true;
    }
    b2CircleShape disc;
    std::span<Collider2D*> results;
    std::size_t count = 0;
    int layerMask = AllLayers;
    bool hitTriggers = true;
    bool more = false;
};

// The normal impulses of each contact in one step, the continuous solver's included: a fast body
// is stopped there, and the contact's own record keeps only the regular solver's.
struct ImpulseRecorder : b2ContactListener {
    // Can run several times for one contact within a step, so the impulses are added up instead of
    // assigned. The map starts a new entry at zero.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        auto& total = impulses[contact];
        for (int i = 0; i < impulse->count && i < b2_maxManifoldPoints; ++i)
            total[static_cast<std::size_t>(i)] += impulse->normalImpulses[i];
    }
    std::unordered_map<const b2Contact*, std::array<float, b2_maxManifoldPoints>> impulses;
};

}  // namespace

// Keeps Box2D's types out of the header. The component lists own nothing; the checks at the top of
// the Add functions keep a component from being listed twice.
struct PhysicsWorld2D::Native {
    b2World world{b2Vec2(0, Gravity)};
    b2Body* ground = nullptr;  // what a hinge without a connected body holds on to
    LayerFilter filter;
    ImpulseRecorder impulses;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<HingeJoint2D*> joints;
    ContactTracker<Collider2D, ContactPoint2D> tracker;
    // Scratch space for the second collider's view of a contact, kept here so that its memory is
    // reused between reports.
    std::vector<ContactPoint2D> flipped;
};

PhysicsWorld2D::PhysicsWorld2D(World& world) : world_(world), native_(std::make_unique<Native>()) {
    native_->filter.settings = &world.RunStatic<PhysicsSettings>();
    // Box2D keeps only the addresses of the filter and the listener, so both live in Native beside
    // the world that calls them.
    native_->world.SetContactFilter(&native_->filter);
    native_->world.SetContactListener(&native_->impulses);
    native_->world.SetAllowSleeping(false);  // a moved transform or static collider wakes nothing
    // A default definition gives a static body at the origin. It has no fixture, so nothing can
    // collide with it.
    b2BodyDef ground;
    native_->ground = native_->world.CreateBody(&ground);
    world_.AddSystem(*this);
}

// Each Remove call erases its own entry, which is what ends the loops, and clears the component's
// native pointers, so a component that outlives this world keeps none that dangle. Colliders go
// before bodies because RemoveBody would otherwise rebuild each of them on another body or as a
// static one.
PhysicsWorld2D::~PhysicsWorld2D() {
    world_.RemoveSystem(*this);
    while (!native_->joints.empty()) RemoveJoint(*native_->joints.back());
    while (!native_->colliders.empty()) RemoveCollider(*native_->colliders.back());
    while (!native_->bodies.empty()) RemoveBody(*native_->bodies.back());
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    World& world = World::Current();
    auto& slot = world.RunStatic<PhysicsSlot2D>();
    if (!slot.world) slot.world = std::make_unique<PhysicsWorld2D>(world);
    return *slot.world;
}

// Null both when no World is current and when the current one has no 2D simulation yet.
PhysicsWorld2D* PhysicsWorld2D::Find() {
    World* world = World::CurrentOrNull();
    return world ? world->RunStatic<PhysicsSlot2D>().world.get() : nullptr;
}

// ---- Bodies

void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
    if (body.body_) return;
    const Transform& transform = body.GetTransform();
    Vector3 position = transform.Position();
    b2BodyDef def;
    def.type = NativeType(body.bodyType_);
    def.position = {position.x, position.y};
    def.angle = AngleOf(transform.Rotation());
    def.linearVelocity = ToNative(body.velocity_);
    def.angularVelocity = body.angularVelocity_ * RadiansPerDegree;
    def.gravityScale = body.gravityScale_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);  // NOLINT: read back as a Rigidbody2D
    body.body_ = native_->world.CreateBody(&def);
    // Recorded as already seen, so the next sync does not mistake the starting pose for a move
    // made by the scene.
    body.seenPosition_ = {position.x, position.y};
    body.seenAngle_ = def.angle;
    native_->bodies.push_back(&body);
    // Colliders may have been added before their body. Those that now have this body as their
    // nearest move over from their static body or from a body further up, and that previous body's
    // mass is worked out again without them. The native body must exist by now, because Build puts
    // the fixture on it.
    for (Collider2D* collider : native_->colliders) {
        if (collider->body_ == &body || NearestBody(*collider) != &body) continue;
        Rigidbody2D* previous = collider->body_;
        Detach(*collider);
        collider->body_ = &body;
        Build(*collider);
        if (previous) ApplyMass(*previous);
    }
    ApplyMass(body);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) {
    if (!body.body_) return;
    // Box2D destroys a body's joints along with the body, which would leave the hinges with
    // dangling pointers. Released first, they stay listed and can connect again later.
    ReleaseJointsOf(body);
    // Saved so that AddBody can start the next native body with the same motion. An angular
    // velocity of pi radians per second is stored as 180.
    body.velocity_ = FromNative(body.body_->GetLinearVelocity());
    body.angularVelocity_ = body.body_->GetAngularVelocity() / RadiansPerDegree;
    std::vector<Collider2D*> orphans;
    for (Collider2D* collider : native_->colliders)
        if (collider->body_ == &body) orphans.push_back(collider);
    // DestroyBody would free the fixtures too, so each collider has to let go of its own
    // beforehand.
    for (Collider2D* collider : orphans) Detach(*collider);
    native_->world.DestroyBody(body.body_);
    body.body_ = nullptr;
    std::erase(native_->bodies, &body);
    // Only now, with the body gone, can the search find the next body up the hierarchy. Without
    // one the collider stays in the world as a static collider.
    for (Collider2D* collider : orphans) {
        collider->body_ = NearestBody(*collider);
        Build(*collider);
        if (collider->body_) ApplyMass(*collider->body_);
    }
}

// Velocity is not touched here. The mass comes last because a change of type makes Box2D compute
// it from the fixtures again, which drops a set mass.
void PhysicsWorld2D::RefreshBody(Rigidbody2D& body) {
    if (!body.body_) return;
    body.body_->SetType(NativeType(body.bodyType_));
    body.body_->SetGravityScale(body.gravityScale_);
    ApplyMass(body);
}

// The colliders' mass, or the set mass spread as the colliders spread theirs.
void PhysicsWorld2D::ApplyMass(Rigidbody2D& body) {
    b2Body& native = *body.body_;
    // Starting from what the fixtures give makes the result independent of earlier calls;
    // otherwise a set mass would be scaled again each time.
    native.ResetMassData();
    if (body.useAutoMass_ || native.GetType() != b2_dynamicBody) return;
    b2MassData data;
    native.GetMassData(&data);
    const float reach = b2Dot(data.center, data.center);
    const float own = data.I - data.mass * reach;  // about the centre
    const float ratio = data.mass > 0 ? body.mass_ / data.mass : 1;
    data.mass = body.mass_;
    // Without colliders there is no inertia to scale, and zero would keep the body from turning
    // under a torque. A mass of 5 then gets 0.5.
    data.I = own > 0 ? own * ratio + data.mass * reach : 0.1f * body.mass_;
    native.SetMassData(&data);
}

// ---- Colliders

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    if (collider.inWorld_) return;
    collider.inWorld_ = true;
    native_->colliders.push_back(&collider);
    // Must be known before Build, which chooses between this body and a static one by it.
    collider.body_ = NearestBody(collider);
    Build(collider);
    if (collider.body_) ApplyMass(*collider.body_);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
    if (!collider.inWorld_) return;
    native_->tracker.Forget(collider);
    // Kept because body_ is cleared below, while the mass can only be worked out once the fixture
    // is gone.
    Rigidbody2D* body = collider.body_;
    Detach(collider);
    collider.body_ = nullptr;
    collider.inWorld_ = false;
    std::erase(native_->colliders, &collider);
    if (body) ApplyMass(*body);
}

// Builds the fixture anew on the same body; it does not search for a nearer one. The collider list
// stays unchanged, so this can be called while looping over it. ApplyMass follows because
// replacing a fixture can make Box2D overwrite a set mass.
void PhysicsWorld2D::RefreshCollider(Collider2D& collider) {
    if (!collider.inWorld_) return;
    Detach(collider);
    Build(collider);
    if (collider.body_) ApplyMass(*collider.body_);
}

// Makes the collider's fixture on its body, or on a static body of its own.
void PhysicsWorld2D::Build(Collider2D& collider) {
    // The collider must hold no fixture at this point, since the pointers below are overwritten
    // without being released.
    Collider2D::Shape shape = collider.WorldShape();
    b2Body* body = collider.body_ ? collider.body_->body_ : nullptr;
    b2Vec2 center(0, 0);
    float angle = 0;
    if (body) {
        // A fixture is placed relative to its body. For a body at (10, 0) turned by 90 degrees, a
        // shape at (10, 2) with the same turn gets centre (2, 0) and angle 0.
        center = body->GetLocalPoint(ToNative(shape.position));
        angle = shape.angle - body->GetAngle();
    } else {
        // The static body takes the shape's pose, so the fixture sits at its origin and a later
        // move only needs a new body transform, not a new fixture. The placed values are what the
        // sync compares against.
        b2BodyDef def;
        def.position = ToNative(shape.position);
        def.angle = shape.angle;
        collider.ownBody_ = body = native_->world.CreateBody(&def);
        collider.placedPosition_ = shape.position;
        collider.placedAngle_ = shape.angle;
    }
    // CreateFixture copies the shape, so these may go out of scope afterwards.
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == Collider2D::Shape::Kind::Box) {
        // SetAsBox takes half sizes. The lower bound keeps a box that is scaled flat from becoming
        // a polygon without area, which Box2D cannot use.
        box.SetAsBox(std::max(shape.halfExtents.x, b2_linearSlop),
                     std::max(shape.halfExtents.y, b2_linearSlop), center, angle);
        def.shape = &box;
    } else {
        circle.m_p = center;
        circle.m_radius = shape.radius;
        def.shape = &circle;
    }
    const PhysicsMaterial* material = collider.material_.Get();
    def.friction = Detail::FrictionOf(material);
    def.restitution = Detail::BouncinessOf(material);
    def.density = collider.density_;
    def.isSensor = collider.isTrigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);  // NOLINT: read back as a Collider2D
    collider.fixture_ = body->CreateFixture(&def);
    // The scale is baked into the shape, so the sync compares with this value to know when to
    // rebuild it.
    collider.builtScale_ = collider.GetTransform().LossyScale();
}

// Frees the native side only: body_ and the list entry stay for the caller to change or reuse. A
// collider without a fixture passes through unharmed.
void PhysicsWorld2D::Detach(Collider2D& collider) {
    if (collider.ownBody_) {
        native_->world.DestroyBody(collider.ownBody_);  // and its fixture
        collider.ownBody_ = nullptr;
    } else if (collider.fixture_) {
        collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
    }
    collider.fixture_ = nullptr;
}

// ---- Joints

void PhysicsWorld2D::AddJoint(HingeJoint2D& joint) {
    // Only listed here. ConnectJoints makes the native joint once both bodies are in the world, so
    // the order in which they are enabled does not matter.
    if (joint.inWorld_) return;
    joint.inWorld_ = true;
    native_->joints.push_back(&joint);
}

void PhysicsWorld2D::RemoveJoint(HingeJoint2D& joint) {
    if (!joint.inWorld_) return;
    ReleaseJoint(joint);
    joint.inWorld_ = false;
    std::erase(native_->joints, &joint);
}

// The hinge stays listed, so ConnectJoints tries to build it again on the next step.
void PhysicsWorld2D::ReleaseJoint(HingeJoint2D& joint) {
    if (!joint.joint_) return;
    native_->world.DestroyJoint(joint.joint_);
    joint.joint_ = nullptr;
    joint.heldBody_ = joint.heldConnected_ = nullptr;
}

// Compares with the bodies the native joint was built on, since the component's connectedBody may
// have changed in the meantime.
void PhysicsWorld2D::ReleaseJointsOf(const Rigidbody2D& body) {
    for (HingeJoint2D* joint : native_->joints)
        if (joint->heldBody_ == &body || joint->heldConnected_ == &body) ReleaseJoint(*joint);
}

void PhysicsWorld2D::ConnectJoints() {
    for (HingeJoint2D* joint : native_->joints) {
        Rigidbody2D* body = joint->GetComponent<Rigidbody2D>();
        Rigidbody2D* connected = joint->connectedBody.Get();
        // Box2D cannot move a joint to other bodies, so a changed partner means a new joint.
        if (joint->joint_ && (joint->heldBody_ != body || joint->heldConnected_ != connected))
            ReleaseJoint(*joint);
        if (!joint->joint_) {
            // Nothing is reported for a hinge that cannot connect yet, or that would join a body
            // to itself; it is tried again at the next step.
            if (!body || !body->InWorld() || (connected && !connected->InWorld()) || connected == body)
                continue;
            Vector3 anchor = joint->GetTransform().TransformPoint({joint->anchor.x, joint->anchor.y, 0});
            b2RevoluteJointDef def;
            // Initialize also stores the angle between the two bodies at this moment as the
            // joint's zero, and the limits below count from it.
            def.Initialize(body->body_, connected ? connected->body_ : native_->ground,
                           b2Vec2(anchor.x, anchor.y));
            joint->joint_ = native_->world.CreateJoint(&def);
            joint->heldBody_ = body;
            joint->heldConnected_ = connected;
        }
        auto* hinge = static_cast<b2RevoluteJoint*>(joint->joint_);
        // The settings are passed on at each step, so a change on the component needs no call of
        // its own.
        hinge->EnableLimit(joint->useLimits);
        // Box2D requires the lower limit not to exceed the upper one. A min of 30 with a max of 10
        // becomes 30 to 30, which locks the hinge there.
        hinge->SetLimits(joint->limits.min * RadiansPerDegree,
                         std::max(joint->limits.min, joint->limits.max) * RadiansPerDegree);
        hinge->EnableMotor(joint->useMotor);
        hinge->SetMotorSpeed(joint->motor.targetVelocity * RadiansPerDegree);
        hinge->SetMaxMotorTorque(joint->motor.force);
    }
}

// ---- The step

void PhysicsWorld2D::OnPhysicsStep(float seconds) {
    if (native_->bodies.empty() && native_->colliders.empty()) return;
    native_->filter.settings = &world_.RunStatic<PhysicsSettings>();
    ConnectJoints();
    // Has to come before Step: WriteBack would otherwise overwrite a pose that the scene has just
    // set.
    SyncFromTransforms();
    // The impulses add up and are keyed by contact address, so neither the sums nor the keys may
    // carry over into another step.
    native_->impulses.impulses.clear();
    // 8 velocity iterations and 3 position iterations; more of them make stacks and joints stiffer
    // and the step slower.
    native_->world.Step(seconds, 8, 3);
    WriteBack();
    ReportContacts();
}

void PhysicsWorld2D::SyncFromTransforms() {
    for (Collider2D* collider : native_->colliders)
        if (collider->GetTransform().LossyScale() != collider->builtScale_) RefreshCollider(*collider);
    for (Rigidbody2D* body : native_->bodies) {
        const Transform& transform = body->GetTransform();
        Vector3 position = transform.Position();
        float angle = AngleOf(transform.Rotation());
        // Exact comparison works because the seen values were read from the transform in the same
        // way, so an untouched body gives equal numbers. Only x, y and the angle count; a change
        // in z is ignored.
        if (Vector2(position.x, position.y) == body->seenPosition_ && angle == body->seenAngle_) continue;
        // This is a jump to the new pose: the body keeps its velocity and meets nothing on the
        // way.
        body->body_->SetTransform({position.x, position.y}, angle);
        body->seenPosition_ = {position.x, position.y};
        body->seenAngle_ = angle;
    }
    for (Collider2D* collider : native_->colliders) {
        // A collider on a body moves along with that body and needs no placing.
        if (!collider->ownBody_) continue;
        Collider2D::Shape shape = collider->WorldShape();
        if (shape.position == collider->placedPosition_ && shape.angle == collider->placedAngle_) continue;
        collider->ownBody_->SetTransform(ToNative(shape.position), shape.angle);
        collider->placedPosition_ = shape.position;
        collider->placedAngle_ = shape.angle;
    }
}

void PhysicsWorld2D::WriteBack() {
    for (Rigidbody2D* body : native_->bodies) {
        if (body->bodyType_ == RigidbodyType2D::Static) continue;
        b2Vec2 position = body->body_->GetPosition();
        float angle = body->body_->GetAngle();
        // A body that the step did not move leaves its transform untouched.
        if (Vector2(position.x, position.y) == body->seenPosition_ && angle == body->seenAngle_) continue;
        Transform& transform = body->GetTransform();
        // The simulation knows no depth, so the object's own z is kept. The rotation, in contrast,
        // is replaced as a whole by a turn about z.
        transform.SetPosition({position.x, position.y, transform.Position().z});
        transform.SetRotation(glm::angleAxis(angle, Vector3(0, 0, 1)));
        // Read back because the transform may return slightly different numbers, and AngleOf wraps
        // the angle: 3.5 radians comes back as about -2.78. If Box2D's own values were stored, the
        // next sync would take the difference for a move by the scene.
        Vector3 written = transform.Position();
        body->seenPosition_ = {written.x, written.y};
        body->seenAngle_ = AngleOf(transform.Rotation());
    }
}

void PhysicsWorld2D::ReportContacts() {
    auto& tracker = native_->tracker;
    for (b2Contact* contact = native_->world.GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs whose bounding boxes overlap while their shapes do not touch.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // One sensor is enough to make the pair a trigger. Box2D computes no contact points for
        // it, so only the pair is passed on.
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
            tracker.AddTrigger(*a, *b);
            continue;
        }
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        auto found = native_->impulses.impulses.find(contact);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            const auto index = static_cast<std::size_t>(i);
            // A contact that the solver did not handle in this step has no entry and reports zero.
            float impulse = found != native_->impulses.impulses.end() ? found->second[index] : 0;
            // The manifold's normal points from A to B; A's contacts face away from B.
            tracker.AddContact(*a, *b,
                               {FromNative(world.points[index]), -FromNative(world.normal),
                                world.separations[index], impulse, a, b});
        }
    }
    // The hooks run only from this callback, after the walk through Box2D's contact list has
    // ended, so scene code that removes a collider cannot break that walk.
    tracker.Finish([&](const ContactTracker<Collider2D, ContactPoint2D>::Report& report) {
        auto tell = [&](Collider2D& self, Collider2D& other, std::span<const ContactPoint2D> points) {
            // Both the collider's object and its body's object are told. When they are the same
            // object the second place stays null, so it hears of the contact once.
            SceneObject* objects[2] = {&self.GetSceneObject(), nullptr};
            if (Rigidbody2D* body = self.AttachedRigidbody(); body && &body->GetSceneObject() != objects[0])
                objects[1] = &body->GetSceneObject();
            Collision2D collision;
            collision.collider = &other;
            collision.otherCollider = &self;
            collision.rigidbody = other.AttachedRigidbody();
            collision.contacts = points;
            Vector2 own = self.AttachedRigidbody() ? self.AttachedRigidbody()->Velocity() : Vector2(0);
            Vector2 theirs = collision.rigidbody ? collision.rigidbody->Velocity() : Vector2(0);
            // The other side's velocity as seen from this one; a collider without a body counts as
            // resting. Falling at (0, -5) onto static ground gives (0, 5).
            collision.relativeVelocity = theirs - own;
            for (SceneObject* object : objects) {
                // Checked again for each object, because the first object's hook may have taken
                // either collider out of the world.
                if (!object || !self.InWorld() || !other.InWorld()) continue;
                if (report.trigger)
                    ContactHooks::Trigger2D(*object, report.phase, other);
                else
                    ContactHooks::Collide2D(*object, report.phase, collision);
            }
        };
        tell(*report.a.Get(), *report.b.Get(), report.points);
        Collider2D* a = report.a.Get();
        Collider2D* b = report.b.Get();
        if (!a || !b) return;
        native_->flipped.clear();
        for (const ContactPoint2D& point : report.points) native_->flipped.push_back(point.Flipped());
        tell(*b, *a, native_->flipped);
    });
}

// ---- Queries

bool PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, int layerMask,
                             RaycastHit2D& hit) {
    float length = glm::length(direction);
    // Written as negations so that NaN is refused along with zero and negative values.
    if (!(length > 0) || !(maxDistance > 0)) return false;
    // Transforms may have moved since the last step, and the query should see them where they are
    // now.
    SyncFromTransforms();
    // An infinite distance would give an end point that Box2D cannot work with.
    float reach = std::min(maxDistance, LongestRay);
    RayFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = Physics::QueriesHitTriggers();
    // The direction is normalised, so its length has no effect on the reach. Direction (0, 2) with
    // a distance of 10 ends 10 metres up, and a fraction of 0.25 becomes a distance of 2.5.
    native_->world.RayCast(&filter, ToNative(origin), ToNative(origin + direction / length * reach));
    if (!filter.collider) return false;
    hit.point = FromNative(filter.hitPoint);
    hit.normal = FromNative(filter.hitNormal);
    hit.distance = filter.hitFraction * reach;
    hit.collider = filter.collider;
    hit.rigidbody = filter.collider->AttachedRigidbody();
    return true;
}

int PhysicsWorld2D::OverlapCircle(Vector2 point, float radius, int layerMask, std::span<Collider2D*> results,
                                  bool* more) {
    SyncFromTransforms();
    DiscQuery query;
    query.disc.m_p = ToNative(point);
    query.disc.m_radius = radius;
    query.results = results;
    query.layerMask = layerMask;
    query.hitTriggers = Physics::QueriesHitTriggers();
    // The square around the disc only picks candidates; DiscQuery then drops those in its corners
    // that the disc does not reach.
    b2AABB box;
    box.lowerBound = {point.x - radius, point.y - radius};
    box.upperBound = {point.x + radius, point.y + radius};
    native_->world.QueryAABB(&query, box);
    if (more) *more = query.more;
    return static_cast<int>(query.count);
}

namespace Physics2D {

// Uses Find, so a query in a run without 2D physics reports no hit instead of creating a
// simulation.
bool Raycast(Vector2 origin, Vector2 direction, RaycastHit2D& hit, float maxDistance, int layerMask) {
    PhysicsWorld2D* world = PhysicsWorld2D::Find();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hit);
}

std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    PhysicsWorld2D* world = PhysicsWorld2D::Find();
    if (!world) return found;
    found.resize(16);
    // Each round repeats the whole query with twice the room until nothing is left out. For 40
    // matches the sizes are 16, 32 and 64, and the result is then cut to 40.
    for (;;) {
        bool more = false;
        int count = world->OverlapCircle(point, radius, layerMask, found, &more);
        if (!more) {
            found.resize(static_cast<std::size_t>(count));
            return found;
        }
        found.resize(found.size() * 2);
    }
}

// Matches beyond the size of results are dropped without notice; the return value is the number of
// places filled.
int OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    PhysicsWorld2D* world = PhysicsWorld2D::Find();
    return world ? world->OverlapCircle(point, radius, layerMask, results, nullptr) : 0;
}

}  // namespace Physics2D

}  // namespace Engine

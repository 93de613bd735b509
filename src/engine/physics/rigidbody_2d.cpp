/*
 * Keeps a component's stored settings and its Box2D body in step. Setters store the value first;
 * then, if a body exists, velocities are written straight to it, while type, mass and gravity
 * scale go through a refresh by the physics world. Enabling asks that world to add the body, and
 * disabling or destruction asks it to remove the body. Angles are degrees here and radians in
 * Box2D, so angular velocity is converted both ways.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/physics_world_2d.h"

namespace Engine {
namespace {

constexpr float DegreesPerRadian = 57.2957795f;

}  // namespace

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type) {
    type.Property("bodyType", &Rigidbody2D::BodyType, &Rigidbody2D::SetBodyType)
        .Property("isKinematic", &Rigidbody2D::IsKinematic, &Rigidbody2D::SetKinematic)
        .Property("useAutoMass", &Rigidbody2D::UseAutoMass, &Rigidbody2D::SetUseAutoMass)
        .Property("mass", &Rigidbody2D::Mass, &Rigidbody2D::SetMass)
        .Property("gravityScale", &Rigidbody2D::GravityScale, &Rigidbody2D::SetGravityScale);
}

Rigidbody2D::~Rigidbody2D() {
    // The result of Find is tested, so a component destroyed when there is no world skips the
    // removal.
    if (body_)
        if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->RemoveBody(*this);
}

void Rigidbody2D::OnEnabled() {
    Component::OnEnabled();
    PhysicsWorld2D::Get().AddBody(*this);
}

void Rigidbody2D::OnDisabled() {
    Component::OnDisabled();
    if (body_) PhysicsWorld2D::Get().RemoveBody(*this);
}

void Rigidbody2D::Changed() {
    if (body_) PhysicsWorld2D::Get().RefreshBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    Changed();
}

void Rigidbody2D::SetKinematic(bool isKinematic) {
    // False gives Dynamic whatever the type was before, so it also turns a static body into a
    // simulated one.
    SetBodyType(isKinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetUseAutoMass(bool useAutoMass) {
    useAutoMass_ = useAutoMass;
    Changed();
}

// Without a body there is nothing to measure, so even automatic mass reports the stored value.
float Rigidbody2D::Mass() const { return useAutoMass_ && body_ ? body_->GetMass() : mass_; }

void Rigidbody2D::SetMass(float mass) {
    // Zero and negative masses become 0.0001, so the stored mass stays positive.
    mass_ = std::max(mass, 1e-4f);
    Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    Changed();
}

Vector2 Rigidbody2D::Velocity() const {
    if (!body_) return velocity_;
    b2Vec2 velocity = body_->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * DegreesPerRadian : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond / DegreesPerRadian);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // A force given to a body that is absent or not dynamic is dropped, not kept for later. The
    // `true` below wakes a sleeping body, which would otherwise not move.
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

}  // namespace Engine

/*
 * Keeps a 2D collider's place in the physics world in step with its component state, and works out
 * its shape in world terms. Enabling adds it to PhysicsWorld2D, and disabling or destruction takes
 * it out. The setters store their value first and then call Changed, which passes the news on only
 * while the collider is in the world. WorldShape takes a scaled size from the subclass's
 * LocalShape and adds position and angle; GetBounds starts from that result.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/scene/transform.h"

namespace Engine {

SceneObject& Collision2D::GetSceneObject() const { return collider->GetSceneObject(); }

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Property("offset", &Collider2D::Offset, &Collider2D::SetOffset)
        .Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetTrigger)
        .Property("density", &Collider2D::Density, &Collider2D::SetDensity)
        .Property("material", &Collider2D::Material, &Collider2D::SetMaterial);
}

Collider2D::~Collider2D() {
    // Find gives a pointer that may be null, so a collider can be destroyed when there is no world
    // to leave.
    if (inWorld_)
        if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->RemoveCollider(*this);
}

void Collider2D::OnEnabled() {
    Component::OnEnabled();
    PhysicsWorld2D::Get().AddCollider(*this);
}

void Collider2D::OnDisabled() {
    Component::OnDisabled();
    if (inWorld_) PhysicsWorld2D::Get().RemoveCollider(*this);
}

void Collider2D::Changed() {
    if (inWorld_) PhysicsWorld2D::Get().RefreshCollider(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    Changed();
}

void Collider2D::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    Changed();
}

void Collider2D::SetDensity(float density) {
    density_ = std::max(density, 0.0f);
    Changed();
}

void Collider2D::SetMaterial(Ref<PhysicsMaterial> material) {
    material_ = material;
    Changed();
}

Collider2D::Shape Collider2D::WorldShape() const {
    const Transform& transform = GetTransform();
    Shape shape = LocalShape(transform.LossyScale());
    Vector3 at = transform.TransformPoint({offset_.x, offset_.y, 0});
    // The object's x axis, turned into the world and flattened onto the plane, gives the angle: an
    // axis pointing along (0, 1) yields pi/2.
    Vector3 right = transform.Rotation() * Vector3(1, 0, 0);
    shape.position = {at.x, at.y};
    shape.angle = std::atan2(right.y, right.x);
    return shape;
}

Bounds Collider2D::GetBounds() const {
    const Shape shape = WorldShape();
    Vector2 extents{shape.radius, shape.radius};
    if (shape.kind == Shape::Kind::Box) {
        const float c = std::abs(std::cos(shape.angle));
        const float s = std::abs(std::sin(shape.angle));
        // A turned box reaches as far as both its half sides projected on each axis. Half extents
        // of 2 by 1 at a quarter turn have c = 0 and s = 1, giving 1 by 2. The absolute values
        // keep the extents positive in every quadrant.
        extents = {c * shape.halfExtents.x + s * shape.halfExtents.y,
                   s * shape.halfExtents.x + c * shape.halfExtents.y};
    }
    return {Vector3(shape.position, 0), Vector3(extents, 0)};
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    Changed();
}

Collider2D::Shape BoxCollider2D::LocalShape(Vector3 scale) const {
    // A mirrored object has a negative scale, yet half extents must not be: size 2 at scale -3
    // gives 3.
    Vector2 half{std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f};
    return {Shape::Kind::Box, {}, 0, half, 0};
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Changed();
}

Collider2D::Shape CircleCollider2D::LocalShape(Vector3 scale) const {
    // A circle cannot stretch into an ellipse, so the larger scale wins: radius 0.5 at scale (2,
    // -3) becomes 1.5.
    float size = std::max(std::fabs(scale.x), std::fabs(scale.y));
    return {Shape::Kind::Circle, {}, 0, {}, std::fabs(radius_) * size};
}

}  // namespace Engine

/*
 * Keeps a collider's settings in step with the physics world and answers geometric queries about
 * its shape. Enabling adds the collider to PhysicsWorld, setters ask for a refresh through
 * Changed, and disabling or destruction removes it. Each subclass supplies its scaled dimensions
 * through LocalShape; WorldShape adds position and rotation, and the bounds and nearest-point
 * queries work from that result. This class only reads inWorld_ and leaves writing it to its
 * friend PhysicsWorld.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

SceneObject& Collision::GetSceneObject() const { return collider->GetSceneObject(); }

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Property("center", &Collider::Center, &Collider::SetCenter)
        .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("material", &Collider::Material, &Collider::SetMaterial);
}

Collider::~Collider() {
    // Find is used rather than Get because there may be no world left to leave. The subclass part
    // is already destroyed here, so nothing on this path may call LocalShape.
    if (inWorld_)
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(*this);
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    Changed();
}

void Collider::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    Changed();
}

void Collider::SetMaterial(Ref<PhysicsMaterial> material) {
    material_ = material;
    Changed();
}

void Collider::Changed() {
    // Outside the world a setter only stores its value.
    if (inWorld_) PhysicsWorld::Get().RefreshCollider(*this);
}

void Collider::OnEnabled() {
    Component::OnEnabled();
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisabled() {
    Component::OnDisabled();
    if (inWorld_) PhysicsWorld::Get().RemoveCollider(*this);
}

float Collider::Shape::Volume() const {
    constexpr float pi = 3.14159265f;
    switch (kind) {
        case Kind::Box:
            return 8 * halfExtents.x * halfExtents.y * halfExtents.z;
        case Kind::Sphere:
            return 4.0f / 3.0f * pi * radius * radius * radius;
        case Kind::Capsule:
            // The two caps make one ball, and the cylinder between them is 2 * halfSegment long.
            // Radius 0.5 and halfSegment 0.5 give about 0.52 + 0.79 = 1.31.
            return 4.0f / 3.0f * pi * radius * radius * radius + pi * radius * radius * 2 * halfSegment;
    }
    return 0;
}

Collider::Shape Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    // The scale is already applied to the dimensions here; position and rotation come back empty
    // and are filled in below.
    Shape shape = LocalShape(transform.LossyScale());
    shape.position = transform.TransformPoint(center_);
    shape.rotation = transform.Rotation();
    return shape;
}

Bounds Collider::GetBounds() const {
    Shape shape = WorldShape();
    glm::mat3 rotation = glm::mat3_cast(shape.rotation);
    Vector3 extents{shape.radius};
    if (shape.kind == Shape::Kind::Box) {
        // Taking absolute values of the rotation's columns sums each axis's largest contribution.
        // A box with half extents of 1, turned 45 degrees about z, reaches about 1.41 along x and
        // y.
        glm::mat3 absolute{Abs(rotation[0]), Abs(rotation[1]), Abs(rotation[2])};
        extents = absolute * shape.halfExtents;
    } else if (shape.kind == Shape::Kind::Capsule) {
        // This column is the capsule's axis in world space, so the segment's extent adds to the
        // radius on each side.
        extents += Abs(rotation[shape.axis]) * shape.halfSegment;
    }
    return {shape.position, extents};
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    Shape shape = WorldShape();
    // In the shape's own frame the box is axis-aligned and the capsule lies along one coordinate.
    Vector3 local = glm::inverse(shape.rotation) * (point - shape.position);
    Vector3 closest = local;
    switch (shape.kind) {
        case Shape::Kind::Box:
            closest = glm::clamp(local, -shape.halfExtents, shape.halfExtents);
            break;
        case Shape::Kind::Sphere:
        case Shape::Kind::Capsule: {
            Vector3 core{0, 0, 0};  // the nearest point of the capsule's segment (the sphere's centre)
            if (shape.kind == Shape::Kind::Capsule)
                core[shape.axis] = std::clamp(local[shape.axis], -shape.halfSegment, shape.halfSegment);
            Vector3 away = local - core;
            float distance = glm::length(away);
            // A point inside stays as it is, and a distance of zero never reaches the division.
            // With radius 1 and a point 4 away, the offset is scaled by 0.25.
            if (distance > shape.radius) closest = core + away * (shape.radius / distance);
            break;
        }
    }
    return shape.position + shape.rotation * closest;
}

// ---- Shapes

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    Changed();
}

Collider::Shape BoxCollider::LocalShape(Vector3 scale) const {
    // Mirrored scales still give positive half extents: size 2 at scale -3 becomes 3.
    return {Shape::Kind::Box, {}, {}, Abs(size_ * scale) * 0.5f, 0, 0, 0};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Changed();
}

Collider::Shape SphereCollider::LocalShape(Vector3 scale) const {
    Vector3 size = Abs(scale);
    // A ball stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1, 2,
    // 3) becomes 1.5.
    return {Shape::Kind::Sphere, {}, {}, {}, std::fabs(radius_) * std::max({size.x, size.y, size.z}), 0, 0};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Changed();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Changed();
}

void CapsuleCollider::SetDirection(int direction) {
    // LocalShape and the queries index vectors with this value, so it must stay within 0 to 2.
    direction_ = std::clamp(direction, 0, 2);
    Changed();
}

Collider::Shape CapsuleCollider::LocalShape(Vector3 scale) const {
    Vector3 size = Abs(scale);
    int axis = direction_;
    // The two axes across the capsule; for axis 1 they are 2 and 0.
    float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    float radius = std::fabs(radius_) * across;
    // A capsule shorter than its two caps is a ball.
    float halfHeight = std::max(std::fabs(height_) * size[axis] * 0.5f, radius);
    // Radius 0.5 and height 2 at unit scale leave a halfSegment of 0.5; height 0.5 leaves 0, never
    // a negative length.
    return {Shape::Kind::Capsule, {}, {}, {}, radius, halfHeight - radius, axis};
}

}  // namespace Engine

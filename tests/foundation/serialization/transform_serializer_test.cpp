/*
 * Takes snapshots of live transforms and rigid bodies, changes the objects or turns to fresh ones,
 * and checks what each snapshot puts back. Placement and parent come back through separate calls,
 * Apply and SetParent, the latter by looking up a stored name path below a given root. The 3D body
 * is also put through a light form that leaves velocities alone.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/transform.h"
#include "engine/world_fixture.h"
#include "foundation/serialization/rigidbody_serializer.h"
#include "foundation/serialization/transform_serializer.h"

namespace Ostrello::Serialization {
namespace {

class TransformSnapshots : public Testing::WorldTest {};

TEST_F(TransformSnapshots, ParentIsThePathBelowTheRoot) {
    Engine::SceneObject& root = Create("Root");
    Engine::SceneObject& c = root.CreateChild("A").CreateChild("B").CreateChild("C");
    Engine::SceneObject& t = c.CreateChild("T");
    EXPECT_EQ(TransformSerializer(t.GetTransform(), &root.GetTransform()).parent, "A/B/C");
    // A direct child has no names between itself and the root, so its path is empty.
    EXPECT_EQ(TransformSerializer(root.CreateChild("Direct").GetTransform(), &root.GetTransform()).parent,
              "");
    // Without a root, the top of the hierarchy stands for it.
    EXPECT_EQ(TransformSerializer(t.GetTransform(), nullptr).parent, "A/B/C");
}

TEST_F(TransformSnapshots, ApplyRestoresLocalPlacementAndSetParentFindsThePath) {
    Engine::SceneObject& root = Create("Root");
    Engine::SceneObject& target = root.CreateChild("A").CreateChild("B");
    Engine::SceneObject& moved = target.CreateChild("T");
    Engine::Transform& transform = moved.GetTransform();
    transform.SetLocalPosition({1, 2, 3});
    transform.SetLocalScale({2, 2, 2});
    // Holds position (1, 2, 3), scale (2, 2, 2) and the path A/B; the resets that follow show that
    // Apply writes the stored values.
    TransformSerializer snapshot(transform, &root.GetTransform());
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    snapshot.Apply(transform);
    EXPECT_EQ(transform.LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(transform.LocalScale(), Engine::Vector3(2, 2, 2));

    // The object leaves B first, so the lookup of A/B has to move it back.
    moved.SetParent(&root);
    snapshot.SetParent(transform, &root.GetTransform());
    EXPECT_EQ(moved.Parent(), &target);
    // A path that leads nowhere puts the object directly under the root rather than leaving it
    // under B.
    snapshot.parent = "Nowhere";
    snapshot.SetParent(transform, &root.GetTransform());
    EXPECT_EQ(moved.Parent(), &root);
}

TEST_F(TransformSnapshots, BodySnapshotsRestoreMassFlagsAndVelocities) {
    auto& body = Create("Body").AddComponent<Engine::Rigidbody>();
    body.SetMass(2);
    body.SetUseGravity(false);
    body.SetVelocity({4, 0, 0});
    body.SetAngularVelocity({0, 3, 0});
    RigidbodySerializer snapshot(body);
    auto& other = Create("Other").AddComponent<Engine::Rigidbody>();
    // A velocity of its own, which ApplyLight must keep and Apply must replace with (4, 0, 0).
    other.SetVelocity({0, 1, 0});
    snapshot.ApplyLight(other);
    EXPECT_EQ(other.Mass(), 2);
    EXPECT_FALSE(other.UseGravity());
    EXPECT_EQ(other.Velocity(), Engine::Vector3(0, 1, 0)) << "the light form leaves velocities";
    snapshot.Apply(other);
    EXPECT_EQ(other.Velocity(), Engine::Vector3(4, 0, 0));
    EXPECT_EQ(other.AngularVelocity(), Engine::Vector3(0, 3, 0));

    auto& flat = Create("Flat").AddComponent<Engine::Rigidbody2D>();
    // With auto mass off, the 5 is a value the snapshot has to carry over.
    flat.SetUseAutoMass(false);
    flat.SetMass(5);
    flat.SetKinematic(true);
    flat.SetGravityScale(0.5f);
    Rigidbody2DSerializer flatSnapshot(flat);
    auto& flatOther = Create("FlatOther").AddComponent<Engine::Rigidbody2D>();
    flatSnapshot.Apply(flatOther);
    EXPECT_TRUE(flatOther.IsKinematic());
    EXPECT_EQ(flatOther.GravityScale(), 0.5f);
    EXPECT_EQ(flatOther.Mass(), 5) << "a mass that is not worked out is kept";
}

}  // namespace
}  // namespace Ostrello::Serialization

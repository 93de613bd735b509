#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/world_fixture.h"
#include "foundation/serialization/transform_serializer.h"

namespace Ostrello::Serialization {
namespace {

class TransformSnapshots : public Testing::WorldTest {};

TEST_F(TransformSnapshots, ParentIsThePathBelowTheRoot) {
    Engine::SceneObject& root = Create("Root");
    Engine::SceneObject& c = root.CreateChild("A").CreateChild("B").CreateChild("C");
    Engine::SceneObject& t = c.CreateChild("T");
    EXPECT_EQ(TransformSerializer(t.GetTransform(), &root.GetTransform()).parent, "A/B/C");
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
    TransformSerializer snapshot(transform, &root.GetTransform());
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    snapshot.Apply(transform);
    EXPECT_EQ(transform.LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(transform.LocalScale(), Engine::Vector3(2, 2, 2));

    moved.SetParent(&root);
    snapshot.SetParent(transform, &root.GetTransform());
    EXPECT_EQ(moved.Parent(), &target);
    snapshot.parent = "Nowhere";
    snapshot.SetParent(transform, &root.GetTransform());
    EXPECT_EQ(moved.Parent(), &root);
}

}  // namespace
}  // namespace Ostrello::Serialization

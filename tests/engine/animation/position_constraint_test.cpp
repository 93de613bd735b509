/*
 * Checks that a position constraint puts its object, at each step, at the weighted mean of its
 * sources plus an offset. One follower goes through every stage in turn, so each expectation rests
 * on the positions, sources and flags the earlier lines left.
 */
#include <gtest/gtest.h>

#include "../world_fixture.h"

#include "engine/animation/position_constraint.h"
#include "engine/scene/transform.h"

namespace {

using Engine::Vector3;

class PositionConstraintTest : public Testing::WorldTest {};

TEST_F(PositionConstraintTest, AnObjectFollowsTheWeightedMeanOfItsLiveSources) {
    Engine::SceneObject& a = Create("A");
    Engine::SceneObject& b = Create("B");
    a.GetTransform().SetPosition({0, 0, 0});
    b.GetTransform().SetPosition({4, 8, 0});
    Engine::SceneObject& follower = Create("Follower");
    auto& constraint = follower.AddComponent<Engine::PositionConstraint>();
    follower.GetTransform().SetPosition({9, 9, 9});
    Step();
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(9, 9, 9));  // no source: it stays

    EXPECT_EQ(constraint.AddSource({&a.GetTransform(), 3}), 0);
    EXPECT_EQ(constraint.AddSource({&b.GetTransform(), 1}), 1);
    constraint.translationOffset = {0, 0, 1};
    Step();
    // (3 * (0, 0, 0) + 1 * (4, 8, 0)) / 4 is (1, 2, 0), and the offset adds 1 to z.
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(1, 2, 1));
    b.GetTransform().SetPosition({8, 0, 0});  // followed wherever it goes
    Step();
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(2, 0, 1));

    constraint.constraintActive = false;
    a.GetTransform().SetPosition({4, 4, 4});
    Step();
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(2, 0, 1));
    constraint.constraintActive = true;
    world_->DestroyImmediate(b);  // a source that is gone is left out
    Step();
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(4, 4, 5));
    constraint.RemoveSource(0);
    constraint.RemoveSource(7);  // no such source: nothing happens
    // The destroyed b still had its entry, so taking index 0 from two entries leaves one.
    EXPECT_EQ(constraint.SourceCount(), 1);
}

}  // namespace

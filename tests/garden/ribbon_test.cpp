/*
 * Checks the ribbon mesh drawn along a grown tree, together with the wind, bones, leaves and
 * growth levels that shape it. A test grows a tree from a path string, sets its growth or wind,
 * and calls SimulateGrowth before reading the parts, since that call turns the settings into
 * positions and rotations. The fixture removes random variation from the segments so that lengths
 * and widths can be predicted.
 */
#include <cmath>
#include <string>

#include "tree_fixture.h"

#include "base/mathf.h"

namespace {

class Ribbon : public Testing::TreeTest {
protected:
    // Fixed length and no variance or smoothing make the results exact. Tests that need variation
    // change segment_ before they call Grow.
    Ribbon() {
        segment_ = &Bind<TreeBranch>(u'F');
        segment_->sizeRange = {1, 1};
        segment_->rotationVariance = 0;
        segment_->radiusVariance = 0;
        segment_->bendSmoothing = 0;
    }

    TreeBranch* segment_;
};

TEST_F(Ribbon, EachSegmentAddsAPairOfVerticesJoinedToItsParentsPair) {
    TreeController& tree = Grow("F");
    const Engine::Mesh& mesh = *tree.mesh;
    EXPECT_EQ(mesh.vertices.size(), 4u);
    // Vertices 0 and 1 belong to the root and 2 and 3 to the segment. The two triangles share the
    // diagonal from 0 to 3 and fill the quad between the pairs.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 2, 3, 3, 1, 0}));
    EXPECT_EQ(mesh.uv, (std::vector<Engine::Vector2>{{0, 0}, {1, 0}, {0, 0}, {1, 0}}));
    EXPECT_EQ(mesh.normals[0], Engine::Vector3(-1, 0, 0));
    EXPECT_EQ(tree.meshFilter->sharedMesh.Get(), tree.mesh.get());
    // Fully grown, the segment's pair sits at its end, the shaped radius to each side.
    EXPECT_NEAR(mesh.vertices[2].x, -0.1f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[3].x, 0.1f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[3].y, 1, 1e-5f);
}

TEST_F(Ribbon, SegmentsThatHaveNotStartedSitOnTheirParentsPair) {
    Level(5, 1);
    TreeController& tree = Grow(Testing::Repeat("F[+F]", 5));
    tree.SetGrowth(0.001f);
    tree.SimulateGrowth();
    for (const BuildBranch* branch : tree.branches) {
        // The root has no parent pair to sit on, and parts whose offset is below the current
        // growth have already begun to move away.
        if (!branch->parentBranch || branch->growthOffset < 0.001f) continue;
        EXPECT_EQ(branch->vertexA, branch->parentBranch->vertexA);
        EXPECT_EQ(branch->vertexB, branch->parentBranch->vertexB);
    }
}

TEST_F(Ribbon, TheHalfWidthWidensFromTheNoisyRadiusToTheShapedOne) {
    segment_->radiusVariance = 0.5f;
    // The shaped radius is half the noisy one, so the two ends of the blend differ and can be told
    // apart.
    segment_->shape = Engine::AnimationCurve::Constant(0, 1, 0.5f);
    segment_->radiusGrowthRate = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    TreeController& tree = Grow("FF");
    BuildBranch& branch = *tree.branches[1];
    branch.SetRadiusModifier(2);
    auto halfWidth = [&](float growth) {
        tree.SetGrowth(growth);
        tree.SimulateGrowth();
        return glm::length(branch.growVertex);
    };
    // The linear rate makes the blend weight equal the growth, 0.001 here. The modifier of 2
    // scales both radii, so it must appear in both terms.
    EXPECT_NEAR(halfWidth(0.001f), branch.defaultRadius * 2 * 0.999f + branch.radius * 2 * 0.001f, 1e-5f);
    EXPECT_NEAR(halfWidth(1), branch.radius * 2, 1e-6f);
    EXPECT_FLOAT_EQ(branch.radius, branch.defaultRadius * 0.5f);
}

TEST_F(Ribbon, TheWindBendsNoFurtherThanSidewaysNorFromTheParentThanItsFlexibility) {
    TreeController& tree = Grow("FF");
    BuildBranch& first = *tree.branches[1];
    BuildBranch& second = *tree.branches[2];
    struct Case {
        float flexibility;
        float wind;
        float firstBend;
        float secondBend;
    };
    // Both segments aim for 100 degrees: depth 1 times 100, and depth 2 times 50. The limit
    // against the parent then applies from the root outward, which is why a flexibility of 5 gives
    // 5 and then 10.
    const std::vector<Case> cases = {
        {1000, 100, 90, 90},  // heading straight up, 100 degrees clamp to sideways
        {5, 100, 5, 10},      // the first segment at most 5 from the root, the next 5 from it
        {0, 40, 0, 0},        // no flexibility: every segment follows the root, which never bends
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.flexibility);
        // Flexibility is read during SimulateGrowth, so the same tree serves every row without
        // being grown again.
        segment_->flexibility = row.flexibility;
        first.SetWind(row.wind);
        second.SetWind(row.wind / 2);  // deeper parts get more: the bend is depth times the wind
        tree.SimulateGrowth();
        EXPECT_FLOAT_EQ(tree.root->rotation, 0);
        EXPECT_FLOAT_EQ(first.rotation, row.firstBend);
        EXPECT_FLOAT_EQ(second.rotation, row.secondBend);
    }
    // Bent clockwise by 90 degrees, the first segment ends to the right of the root.
    segment_->flexibility = 1000;
    first.SetWind(90);
    tree.SimulateGrowth();
    EXPECT_NEAR(first.growPosition.x, 1, 1e-5f);
    EXPECT_NEAR(first.growPosition.y, 0, 1e-5f);
}

TEST_F(Ribbon, BonesAreDeepForksAtTheirDensity) {
    struct Case {
        int depth;
        int height;
        bool bone;
    };
    // A depth of 12 with 21 segments above the fork qualifies; one segment less, or a fork one
    // level deeper, does not.
    for (const Case& row : std::vector<Case>{{12, 21, true}, {12, 20, false}, {13, 21, false}}) {
        SCOPED_TRACE(row.depth);
        TreeController& tree =
            Grow(Testing::Repeat("F", row.depth) + "[+F]" + Testing::Repeat("F", row.height));
        // The root is part 0, so the fork, the last segment before the bracket, has its depth as
        // its index.
        BuildPart& fork = *tree.tree[static_cast<std::size_t>(row.depth)];
        EXPECT_TRUE(fork.IsBone());
        EXPECT_EQ(fork.EndDistance(), row.height);
        // IsBone holds in all three rows because the part forks; Bones() also filters by depth and
        // height.
        EXPECT_EQ(tree.Bones().size(), row.bone ? 1u : 0u);
    }
}

TEST_F(Ribbon, LeavesTurnFromOutwardToRestingAndShowOnlyWhenEnabled) {
    TreeLeaf& part = Bind<TreeLeaf>(u'L');
    part.sizeRange = {1, 1};
    part.growthSpeed = 100;
    TreeController& tree = Grow("F+FL", {"Leaf"});
    BuildLeaf& leaf = *tree.leaves[0];
    tree.SetGrowth(0.5f);
    tree.SimulateGrowth();
    float halfway = Engine::Mathf::LerpAngle(leaf.smoothRotation, leaf.defaultRotation, 0.5f);
    EXPECT_FLOAT_EQ(leaf.LeafRotation(), halfway);
    // The leaf is attached to the first vertex of its segment's pair, not to the middle of the
    // segment.
    EXPECT_EQ(leaf.LeafPosition(), tree.branches.back()->vertexA);
    tree.SetGrowth(1);
    tree.SimulateGrowth();
    EXPECT_FLOAT_EQ(leaf.LeafRotation(), leaf.defaultRotation);
    EXPECT_FLOAT_EQ(leaf.LeafScale(), 1);

    // A leaf shows only while the modifier reaches its enableValue, so going just below that hides
    // it even at full growth.
    leaf.SetEnableModifier(leaf.enableValue - 0.01f);
    tree.SimulateGrowth();
    EXPECT_EQ(leaf.LeafScale(), 0);
    tree.UpdateVertices();
    // A hidden leaf keeps its particle, with size zero and an up-to-date rotation, so the particle
    // is still there to read at index 0.
    const Engine::Particle& shown = tree.leafParticleSystems[0]->System().Particles()[0];
    EXPECT_EQ(shown.startSize, Engine::Vector3(0));
    EXPECT_EQ(shown.rotation.z, leaf.LeafRotation());
}

TEST_F(Ribbon, JumpingToALevelShowsItsGrowthWithinTheLevels) {
    Level(5, 0.2f);
    Level(5, 0.6f);
    TreeController& tree = Grow("FFF");
    // With two levels, 7 is held to the last one, growth 0.6, and -3 below to the first, 0.2.
    tree.JumpToGrowth(7);
    EXPECT_FLOAT_EQ(tree.growth, 0.6f);
    tree.PreviousGrowth();
    EXPECT_FLOAT_EQ(tree.growth, 0.2f);
    tree.NextGrowth();
    EXPECT_FLOAT_EQ(tree.growth, 0.6f);
    tree.JumpToGrowth(-3);
    EXPECT_FLOAT_EQ(tree.growth, 0.2f);
}

}  // namespace

#include <cmath>
#include <string>

#include "tree_fixture.h"

namespace {

class PartGraph : public Testing::TreeTest {
protected:
    PartGraph() {
        // Segments of length 1 that the noise does not bend.
        segment_ = &Bind<TreeBranch>(u'F');
        segment_->sizeRange = {1, 1};
        segment_->rotationVariance = 0;
    }

    TreeBranch* segment_;
};

TEST_F(PartGraph, BracketsBranchAndRestoreTheHeadingAndTheCurrentPart) {
    Bind<TreeLeaf>(u'L');
    TreeController& tree = Grow("F[+F]FL", {"Leaf"});
    ASSERT_EQ(tree.branches.size(), 4u);
    BuildBranch& first = *tree.branches[1];
    BuildBranch& left = *tree.branches[2];
    BuildBranch& straight = *tree.branches[3];
    EXPECT_EQ(first.Parent(), tree.root);
    EXPECT_EQ(left.Parent(), &first);
    EXPECT_EQ(straight.Parent(), &first);
    EXPECT_TRUE(first.IsBone());
    EXPECT_FALSE(tree.root->IsBone());
    EXPECT_LT(left.defaultDirection.x, -0.3f);  // a left turn of 20 to 29 degrees
    EXPECT_NEAR(straight.defaultPosition.x, 0, 1e-5f);
    EXPECT_NEAR(straight.defaultPosition.y, 2, 1e-5f);
    ASSERT_EQ(tree.leaves.size(), 1u);
    EXPECT_EQ(tree.leaves[0]->Parent(), &straight);
    EXPECT_EQ(tree.treePath, "F[+F]FL");
}

TEST_F(PartGraph, SideTurnsLeanFurtherOrBackByTheSignOfTheTurnSoFar) {
    auto secondHeading = [&](const std::string& path) {
        TreeController& tree = Grow(path);
        return tree.branches.back()->defaultRotation;
    };
    EXPECT_GT(secondHeading("<F"), 0);  // upright: both turn left
    EXPECT_LT(secondHeading(">F"), 180);
    EXPECT_GT(secondHeading(">F"), 0);
    float leaning = secondHeading("+FF");
    EXPECT_GT(secondHeading("+F<F"), leaning);  // further left
    EXPECT_LT(secondHeading("+F>F"), leaning);  // back toward upright
}

TEST_F(PartGraph, DeepSubtreesLayerByHeightAndTheRestByDepth) {
    TreeController& tree = Grow(Testing::Repeat("F", 15));
    EXPECT_FLOAT_EQ(tree.tree[12]->defaultPosition.z, -0.012f);  // depth 12, height 3
    EXPECT_FLOAT_EQ(tree.tree[1]->defaultPosition.z, -0.014f);   // height 14
    EXPECT_FLOAT_EQ(tree.tree[1]->Layering(), -0.014f);
    EXPECT_EQ(tree.root->defaultPosition.z, 0);
}

TEST_F(PartGraph, EveryPartHasAPlaceInTheGrowthOrderAndIsWholeAtFullGrowth) {
    // With one default level the order walk collects forks whose subtree is 2 high; a part
    // collected there once got an index past the count and a growth of not-a-number.
    Level(5, 1);
    for (const std::string& path :
         std::vector<std::string>{"F[+F]F", "F[+F[-F]F]F[-FF]F", Testing::Repeat("F[+F][-F]", 6)}) {
        SCOPED_TRACE(path);
        TreeController& tree = Grow(path);
        int count = 0;
        for (const BuildPart* part : tree.tree) count = std::max(count, part->TreeIndex() + 1);
        tree.SetGrowth(1);
        tree.SimulateGrowth();
        for (const BuildPart* part : tree.tree) {
            EXPECT_GE(part->TreeIndex(), 0);
            EXPECT_FLOAT_EQ(part->growthOffset,
                            static_cast<float>(part->TreeIndex()) / static_cast<float>(count));
            EXPECT_GE(part->growthSpeed, 1 / (1 - part->growthOffset) - 1e-4f);
            EXPECT_FLOAT_EQ(part->growth, 1);
        }
    }
}

TEST_F(PartGraph, AWalkFollowsTheLongestSubtreeAndACollectedForkGrowsItsOtherSideNext) {
    GrowOperation& level = Level(1, 1);
    level.endDistanceOverride = 2;
    // The root's child A forks into a lone segment B and a chain C, D; A is two high.
    TreeController& tree = Grow("F[+F]FF");
    BuildPart& a = *tree.tree[1];
    EXPECT_EQ(a.connections.front(), tree.tree[3]);  // sorted: the chain first
    // The walk goes down the chain (0 to 3); A, collected on the way, is walked again from the
    // walk's next index and reaches B. That index is past the walk's own count, which must
    // count it: otherwise B would start at growth 1 and never grow.
    const std::vector<int> expected = {0, 1, 4, 2, 3};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(tree.tree[i]->TreeIndex(), expected[i]) << i;
    tree.SetGrowth(1);
    tree.SimulateGrowth();
    EXPECT_FLOAT_EQ(tree.tree[2]->growth, 1);
    EXPECT_FLOAT_EQ(tree.tree[2]->growthOffset, 0.8f);
}

TEST_F(PartGraph, WithoutLevelsTheGrowthOrderIsDepthFirstWithTheLongestSubtreeFirst) {
    TreeController& tree = Grow("F[+F]FF");
    const std::vector<int> expected = {0, 1, 4, 2, 3};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(tree.tree[i]->TreeIndex(), expected[i]) << i;
    // Numbering again from the root gives only the parts without an index the next ones.
    tree.tree[2]->SetTreeIndex(-1);
    int next = 7;
    tree.root->CalculateIndex(next);
    EXPECT_EQ(tree.tree[2]->TreeIndex(), 7);
    EXPECT_EQ(next, 8);
    EXPECT_EQ(tree.tree[3]->TreeIndex(), 2);
}

TEST_F(PartGraph, LeavesStartLaterAndShowByTheirIndex) {
    TreeLeaf& leaf = Bind<TreeLeaf>(u'L');
    leaf.growthOffset = 0.9f;
    TreeController& tree = Grow("FLFLFL", {"Leaf"});
    ASSERT_EQ(tree.leaves.size(), 3u);
    for (const BuildLeaf* each : tree.leaves) {
        EXPECT_LE(each->growthOffset, 0.99f);
        EXPECT_FLOAT_EQ(each->enableValue, each->TreeIndex() % 2 != 0 ? 0.1f : each->growthOffset);
    }
    EXPECT_FLOAT_EQ(tree.leaves.back()->growthOffset, 0.99f);
}

TEST_F(PartGraph, ContentThatCannotGrowIsReportedAndLeavesNoTree) {
    struct Case {
        std::string path;
        std::vector<std::string> systems;
        std::string error;
    };
    Bind<TreeLeaf>(u'L');
    Bind<TreeLeaf>(u'f');
    const std::vector<Case> cases = {
        {"F]F", {}, "never opened"},
        {"FfF", {"Leaf"}, "not a branch"},
        {"FL", {}, "no leaf particle system shows 'Leaf'"},
        {"+L", {"Leaf"}, "no segment"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path);
        log_.Clear();
        TreeController& tree = Grow(row.path, row.systems);
        EXPECT_TRUE(tree.tree.empty());
        EXPECT_EQ(tree.root, nullptr);
        EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, row.error));
    }
}

}  // namespace

namespace {

// Children go into the room a counted tree gave them; without room, or past it, a part keeps them
// itself, in the order they came.
TEST(PartLinks, ChildrenStayInOrderWithRoomPastItAndWithout) {
    int parts[4] = {0, 1, 2, 3};
    auto order = [](const PartLinks<int>& links) {
        std::vector<int> seen;
        for (const int* part : links) seen.push_back(*part);
        return seen;
    };
    std::vector<int*> block(2);
    PartLinks<int> reserved;
    reserved.Reserve(block);
    reserved.Add(&parts[0]);
    reserved.Add(&parts[1]);
    EXPECT_EQ(block[1], &parts[1]);
    reserved.Add(&parts[2]);  // past the room
    EXPECT_EQ(order(reserved), (std::vector<int>{0, 1, 2}));
    PartLinks<int> unreserved;
    for (int& part : parts) unreserved.Add(&part);
    EXPECT_EQ(order(unreserved), (std::vector<int>{0, 1, 2, 3}));
    unreserved.Clear();
    EXPECT_TRUE(unreserved.empty());
}

}  // namespace

/*
 * Tests behaviour trees on small content files that each test writes and loads into the fixture's
 * library. In most tests an agent clones a tree, the test ticks the clone by hand, and the
 * expectations read cloned nodes found by name. Scripted leaves stand in for real behaviour: in
 * their results 3 means running, 2 success and 1 failure. Loading must come before making an
 * agent, which looks its tree up by path. Only the primer test leaves its machine enabled, so that
 * frames tick it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "animals/animals_fixture.h"
#include "animals/behaviour_tree/composite_node.h"
#include "animals/behaviour_tree/tree_connector.h"
#include "engine/scene/transform.h"

namespace {

using Ostrello::CompositeNode;
using Ostrello::Node;
using Ostrello::NodeTree;
using Ostrello::UtilityMachine;
using Testing::ScriptedLeaf;

class BehaviourTreeTest : public Testing::AnimalsTest {};

// Finishing does not make a node idle again. The script [3, 2] gives running, success and then
// success once more, so three ticks go with a single begin. After a Reset the next tick begins the
// leaf anew.
TEST_F(BehaviourTreeTest, AFinishedNodeIsTickedAgainWithoutBeginning) {
    Load({{"ai/leaf.yaml", "ScriptedLeaf: {results: [3, 2]}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/leaf}"}});
    UtilityMachine& agent = Agent("ai/tree");
    auto& leaf = Clone<ScriptedLeaf>(agent, "ScriptedLeaf");
    EXPECT_EQ(leaf.State(), Node::IDLE);
    EXPECT_FALSE(leaf.isInstance);

    EXPECT_EQ(Tick(agent), Node::RUNNING);
    const float started = leaf.startTime;
    // Lets time pass between the ticks. Without it an equal startTime would not show that the leaf
    // was left unbegun, and the later begin could not have a greater one.
    Step(3);
    EXPECT_EQ(Tick(agent), Node::SUCCESS);
    EXPECT_EQ(Tick(agent), Node::SUCCESS);
    EXPECT_EQ(leaf.begins, 1);
    EXPECT_EQ(leaf.ticks, 3);
    EXPECT_EQ(leaf.startTime, started);
    EXPECT_TRUE(leaf.isInstance);

    leaf.Reset();
    EXPECT_EQ(leaf.State(), Node::IDLE);
    // Reset clears the current state but keeps the last completed one.
    EXPECT_EQ(leaf.CompleteState(), Node::SUCCESS);
    Tick(agent);
    EXPECT_EQ(leaf.begins, 2);
    EXPECT_GT(leaf.startTime, started);
    // No frame has passed since the second begin, so the run time starts from 0 again.
    EXPECT_FLOAT_EQ(leaf.RunTime(), 0);
}

// A node without a displayName takes its type's name, and its name follows the displayName. Of the
// rect in the content only the position counts here: [5, 6, 0, 0] becomes a window at 5, 6 with
// the leaf's own size of 250 by 45.
TEST_F(BehaviourTreeTest, NodesAreNamedAndPlacedWhenLoaded) {
    Load({{"ai/leaf.yaml", "ScriptedLeaf: {rect: [5, 6, 0, 0]}"},
          {"ai/named.yaml", "ScriptedLeaf: {displayName: Peck}"},
          {"ai/all.yaml", "Sequence: {nodes: [ai/leaf, ai/named]}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/all}"}});
    auto* leaf = library_.Find<Node>("ai/leaf");
    EXPECT_EQ(leaf->displayName, "ScriptedLeaf");
    EXPECT_EQ(leaf->name, "ScriptedLeaf");
    EXPECT_EQ(leaf->WindowRect(), (Engine::Rect{5, 6, 250, 45}));
    EXPECT_EQ(leaf->lastPosition, Engine::Vector2(5, 6));
    EXPECT_EQ(library_.Find<Node>("ai/named")->name, "Peck");
    EXPECT_EQ(library_.Find<Node>("ai/all")->WindowRect().height, 65);
    EXPECT_EQ(library_.Find<Node>("ai/tree")->WindowRect(), (Engine::Rect{100, 100, 150, 50}));
    EXPECT_EQ(library_.Find<Node>("ai/tree")->name, "tree");  // a tree keeps its own name
}

TEST_F(BehaviourTreeTest, EachAgentRunsItsOwnCloneListedDepthFirst) {
    Load({{"ai/a.yaml", "ScriptedLeaf: {displayName: A, rect: [0, 10, 0, 0]}"},
          {"ai/b.yaml", "ScriptedLeaf: {displayName: B, rect: [0, 30, 0, 0]}"},
          {"ai/c.yaml", "ScriptedLeaf: {displayName: C, rect: [0, 30, 0, 0]}"},
          {"ai/inner.yaml", "Selector: {displayName: Inner, nodes: [ai/b, ai/a], rect: [0, 20, 0, 0]}"},
          // B twice: two clones; C and B share a top, so they keep the order listed.
          {"ai/outer.yaml", "Sequence: {displayName: Outer, nodes: [ai/c, ai/b, ai/inner]}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/outer}"}});
    UtilityMachine& first = Agent("ai/tree", "First");
    UtilityMachine& second = Agent("ai/tree", "Second");
    ASSERT_TRUE(first.initialized);
    EXPECT_NE(first.MasterNode(), library_.Find<NodeTree>("ai/tree"));
    EXPECT_NE(first.MasterNode(), second.MasterNode());

    std::vector<std::string> names;
    for (const auto& node : first.MasterNode()->Nodes()) names.push_back(node->name);
    // The second number of a rect is the top, and children are sorted by it whatever order the
    // content lists. Inner at 20 goes before C and B at 30, and within Inner, A at 10 goes before
    // B at 30. Each child's whole branch is listed before its next sibling.
    EXPECT_EQ(names, (std::vector<std::string>{"tree", "Outer", "Inner", "A", "B", "C", "B"}));
    for (const auto& node : first.MasterNode()->Nodes()) {
        EXPECT_EQ(node->machine.Get(), &first);
        EXPECT_EQ(node->ContentPath(), "");  // clones, not the assets
    }
    auto& outer = Clone<CompositeNode>(first, "Outer");
    auto& inner = Clone<CompositeNode>(first, "Inner");
    EXPECT_EQ(outer.nodes[1]->name, "C");
    EXPECT_EQ(outer.nodes[2]->name, "B");
    EXPECT_EQ(inner.nodes[1]->name, "B");
    // One asset used under two parents must give separate clones, or the two places would share
    // one running state.
    EXPECT_NE(outer.nodes[2].Get(), inner.nodes[1].Get());

    // Destroying the agent destroys everything it cloned.
    Engine::Ref<Node> clone = outer.nodes[2];
    // A Ref tests false once its object is destroyed, so the one taken above tells whether the
    // clone went with its agent. The second agent's nodes must outlive the first agent.
    world_->DestroyImmediate(first.GetSceneObject());
    EXPECT_FALSE(clone);
    EXPECT_TRUE(second.MasterNode()->Nodes().front());
}

// Nodes can be nested in place or named by path, and this tree mixes both. The tops 0 and 100 put
// the Filter before the Wait.
TEST_F(BehaviourTreeTest, ATreeMayBeWrittenInOneFile) {
    Load({{"ai/peck.yaml", "ScriptedLeaf: {displayName: Peck}"},
          {"ai/wren.yaml",
           "NodeTree:\n"
           "  child:\n"
           "    Sequence:\n"
           "      nodes:\n"
           "        - Filter:\n"
           "            rect: [0, 0, 0, 0]\n"
           "            exitConditions: [{key: Seeds, compareMode: GreaterThan, value: {int: 1}}]\n"
           "            child: ai/peck\n"
           "        - Wait: {time: 2, rect: [0, 100, 0, 0]}\n"}});
    UtilityMachine& agent = Agent("ai/wren");
    std::vector<std::string> names;
    for (const auto& node : agent.MasterNode()->Nodes()) names.push_back(node->name);
    EXPECT_EQ(names, (std::vector<std::string>{"wren", "Sequence", "Filter", "Peck", "Wait"}));
    // The Filter's condition asks for more than 1 seed, and 3 meets it.
    agent.SetMemory("Seeds", 3);
    // Peck has no script and succeeds in its one tick, yet the Sequence reports running because
    // the Wait is still to come. No frame is stepped before the second tick, so the 2 seconds of
    // the Wait cannot have passed.
    EXPECT_EQ(Tick(agent), Node::RUNNING);  // Peck
    EXPECT_EQ(Tick(agent), Node::RUNNING);  // waiting
}

TEST_F(BehaviourTreeTest, HeuristicsChooseTheFirstOfTheHighestUnlessOneIsRunning) {
    Load({{"ai/low.yaml", "ScriptedLeaf: {displayName: Low, heuristic: 1, rect: [0, 0, 0, 0]}"},
          {"ai/high.yaml",
           "ScriptedLeaf: {displayName: High, heuristic: 5, results: [3, 1], rect: [0, 1, 0, 0]}"},
          {"ai/tie.yaml", "ScriptedLeaf: {displayName: Tie, heuristic: 5, rect: [0, 2, 0, 0]}"},
          {"ai/pick.yaml", "Selector: {sortMethod: HEURISTICS, nodes: [ai/low, ai/high, ai/tie]}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/pick}"}});
    UtilityMachine& agent = Agent("ai/tree");
    auto& pick = Clone<CompositeNode>(agent, "Selector");
    auto& high = Clone<ScriptedLeaf>(agent, "High");
    auto& tie = Clone<ScriptedLeaf>(agent, "Tie");
    // The Selector reports the highest heuristic among its children. High and Tie both offer 5,
    // and High wins at index 1 because it comes first in the sorted list.
    EXPECT_EQ(pick.Heuristic(), 5);
    EXPECT_EQ(pick.CurrentIndex(), 1);

    EXPECT_EQ(Tick(agent), Node::RUNNING);  // High runs
    // Raised while High is running, to show that a better offer does not interrupt a running
    // child.
    tie.heuristic = 9;
    EXPECT_EQ(pick.CurrentIndex(), 1);      // still running: no other is considered
    // The script [3, 1] makes High fail on its second tick. The Selector still has children to
    // try, so it reports running rather than failure.
    EXPECT_EQ(Tick(agent), Node::RUNNING);  // High fails, the selector advances
    EXPECT_EQ(high.State(), Node::FAIL);
    EXPECT_EQ(pick.CurrentIndex(), 2);  // and chooses afresh: Tie now ranks highest
    // Tie has no script and so succeeds, which ends the Selector with success.
    EXPECT_EQ(Tick(agent), Node::SUCCESS);
}

// Eight children allow 8! = 40320 orders. With a fair shuffle the three later orders all equal the
// first with a chance of 1 in 40320 cubed, so the test can use real randomness without a fixed
// seed.
TEST_F(BehaviourTreeTest, ARandomCompositeShufflesAtEveryStart) {
    std::string list;
    Engine::ContentFiles files;
    for (int i = 0; i < 8; ++i) {
        files["ai/leaf" + std::to_string(i) + ".yaml"] = "ScriptedLeaf: {}";
        list += (i ? ", ai/leaf" : "ai/leaf") + std::to_string(i);
    }
    files["ai/mix.yaml"] = "Sequence: {sortMethod: RANDOM, nodes: [" + list + "]}";
    files["ai/tree.yaml"] = "NodeTree: {child: ai/mix}";
    Load(files);
    auto& mix = Clone<CompositeNode>(Agent("ai/tree"), "Sequence");
    std::vector<int> identity(8);
    std::iota(identity.begin(), identity.end(), 0);
    std::vector<std::vector<int>> orders;
    for (int i = 0; i < 4; ++i) {
        // Each index from 0 to 7 must occur exactly once, so that a shuffle neither drops a child
        // nor runs one twice.
        EXPECT_TRUE(
            std::is_permutation(mix.executionOrder.begin(), mix.executionOrder.end(), identity.begin()));
        // executionOrder holds indices into the children, and its first entry is the child to run
        // first.
        EXPECT_EQ(mix.CurrentIndex(), mix.executionOrder[0]);
        orders.push_back(mix.executionOrder);
        // A Reset with no tick in between is enough to get a fresh order for the next round.
        mix.Reset();
    }
    // Four equal draws of 8! orders would be a broken shuffle.
    EXPECT_FALSE(
        std::all_of(orders.begin(), orders.end(), [&](const auto& order) { return order == orders[0]; }));
}

TEST_F(BehaviourTreeTest, AConnectorRunsAnotherTreeAsItsOwnSubTree) {
    Load({{"ai/leaf.yaml", "ScriptedLeaf: {displayName: Deep, heuristic: 7, results: [3, 2]}"},
          {"ai/sub.yaml", "NodeTree: {child: ai/leaf}"},
          {"ai/link.yaml", "TreeConnector: {tree: ai/sub}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/link}"}});
    UtilityMachine& agent = Agent("ai/tree");
    ASSERT_EQ(agent.MasterNode()->Nodes().size(), 2u);  // the tree and the connector only
    auto& link = Clone<Ostrello::TreeConnector>(agent, "TreeConnector");
    // The connector must hold a clone, as the state of a run would otherwise be written into the
    // shared asset.
    ASSERT_NE(link.tree.Get(), library_.Find<NodeTree>("ai/sub"));
    // The sub-tree keeps a list of its own, with itself and Deep, which is why the outer list
    // stops at the connector.
    EXPECT_EQ(link.tree->Nodes().size(), 2u);
    // Deep's 7 comes up through the sub-tree and the connector, so a parent can rank the link like
    // any other child. The leaf's results pass up the same way in the two ticks below.
    EXPECT_EQ(link.Heuristic(), 7);
    EXPECT_EQ(Tick(agent), Node::RUNNING);
    EXPECT_EQ(Tick(agent), Node::SUCCESS);
    // Resetting the link must reach the tree behind it, or that tree would keep its finished
    // state.
    link.Reset();
    EXPECT_EQ(link.tree->State(), Node::IDLE);
}

TEST_F(BehaviourTreeTest, PrimersComeFirstAndTheTreeWaitsForInitialize) {
    Load({{"ai/tree.yaml", "NodeTree: {child: ai/leaf}"}, {"ai/leaf.yaml", "ScriptedLeaf: {}"}});
    Engine::SceneObject& object = Create("Agent");
    auto& agent = object.AddComponent<UtilityMachine>();
    agent.masterNode = library_.Find<NodeTree>("ai/tree");
    // With this off, starting the machine writes the primers to memory but leaves the tree alone
    // until Initialize is called.
    agent.initializeOnStart = false;
    agent.primers.resize(2);
    agent.primers[0].key = "Hungry";
    agent.primers[0].value.SetValue(true);
    agent.primers[1].key = "Visits";
    agent.primers[1].value.SetValue(3);
    Step(2);
    EXPECT_TRUE(agent.GetMemory("Hungry", false));
    EXPECT_EQ(agent.GetMemory("Visits", 0), 3);
    EXPECT_FALSE(agent.initialized);
    // Before Initialize, MasterNode still gives the library's asset, not a clone.
    EXPECT_EQ(agent.MasterNode(), library_.Find<NodeTree>("ai/tree"));

    agent.Initialize();
    // This machine was never disabled, so the two frames tick the leaf without any call from the
    // test.
    Step(2);
    auto& leaf = Clone<ScriptedLeaf>(agent, "ScriptedLeaf");
    EXPECT_EQ(leaf.ticks, 2);  // one tick a frame

    // Starting again replaces the clones, and the old ones go.
    Engine::Ref<Node> old = &leaf;
    // From here on the reference leaf refers to a destroyed node, so the new clone is looked up by
    // name. It has 0 ticks because no frame has run since.
    agent.Initialize();
    EXPECT_FALSE(old);
    EXPECT_EQ(Clone<ScriptedLeaf>(agent, "ScriptedLeaf").ticks, 0);
}

// Load fails the test on any content error, so these trees must load cleanly and are refused only
// when an agent initializes with them. The first loop closes through a connector that leads back
// to its own tree, the second through a node that is its own child.
TEST_F(BehaviourTreeTest, TreesThatCannotRunAreContentErrorsOfTheirAgent) {
    Load({{"ai/leaf.yaml", "ScriptedLeaf: {}"},
          {"ai/loop.yaml", "Sequence: {nodes: [ai/leaf, ai/loop-tree-link]}"},
          {"ai/loop-tree.yaml", "NodeTree: {child: ai/loop}"},
          {"ai/loop-tree-link.yaml", "TreeConnector: {tree: ai/loop-tree}"},
          {"ai/self.yaml", "Inverter: {child: ai/self}"},
          {"ai/self-tree.yaml", "NodeTree: {child: ai/self}"},
          {"ai/empty-child.yaml", "Inverter: {}"},
          {"ai/empty-child-tree.yaml", "NodeTree: {child: ai/empty-child}"},
          {"ai/no-children.yaml", "Selector: {}"},
          {"ai/no-children-tree.yaml", "NodeTree: {child: ai/no-children}"},
          {"ai/never.yaml", "Throttle: {executionFrame: 0, child: ai/leaf}"},
          {"ai/never-tree.yaml", "NodeTree: {child: ai/never}"},
          {"ai/fine.yaml", "NodeTree: {child: ai/leaf}"}});
    const struct {
        const char* tree;
        const char* reason;
    } cases[] = {
        {"ai/loop-tree", "contains itself"},           {"ai/self-tree", "contains itself"},
        {"ai/empty-child-tree", "has an empty child"}, {"ai/no-children-tree", "has no children"},
        {"ai/never-tree", "needs at least 1"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a message from an earlier tree cannot satisfy the checks
        // on this one.
        log_.Clear();
        // The object is named after its tree, which is why the expected message has the same text
        // twice, the second time as an object path with a leading slash.
        UtilityMachine& agent = Agent(c.tree, c.tree);
        EXPECT_FALSE(agent.initialized) << c.tree;
        // A refused machine keeps the asset as its MasterNode, just as one that was never
        // initialized does.
        EXPECT_EQ(agent.MasterNode(), library_.Find<NodeTree>(c.tree)) << c.tree;
        EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "The behaviour tree " + std::string(c.tree) +
                                                                 " of /" + c.tree + " cannot run"))
            << c.tree;
        EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, c.reason)) << c.tree;
    }
    // Each agent is on its own: the next starts as usual, and the broken ones tick nothing.
    log_.Clear();
    EXPECT_TRUE(Agent("ai/fine").initialized);
    Step(2);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 0);
}

// The agent's object gets a machine but no Animator. The lack is logged while the agent is set up,
// before any tick, and ticking the node then fails.
TEST_F(BehaviourTreeTest, NodesTellWhenTheAgentLacksAComponent) {
    Load({{"ai/hop.yaml", "Animate: {animationKey: Hop}"}, {"ai/tree.yaml", "NodeTree: {child: ai/hop}"}});
    UtilityMachine& agent = Agent("ai/tree", "Wren");
    EXPECT_TRUE(
        log_.Contains(Engine::Log::Level::Error,
                      "AI Utility Machine on Wren does not contain component of type Animator, so Animate AI "
                      "Controller will not work"));
    EXPECT_EQ(Tick(agent), Node::FAIL);
}

TEST_F(BehaviourTreeTest, EditorLinksKeepTheChildrenSortedAndDeletionsReachEveryNode) {
    Load({{"ai/a.yaml", "ScriptedLeaf: {displayName: A, rect: [0, 20, 0, 0]}"},
          {"ai/b.yaml", "ScriptedLeaf: {displayName: B, rect: [0, 10, 0, 0]}"},
          {"ai/all.yaml", "Sequence: {nodes: [ai/a]}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/all}"}});
    UtilityMachine& agent = Agent("ai/tree");
    auto& all = Clone<CompositeNode>(agent, "Sequence");
    Node& b = *library_.Find<Node>("ai/b");
    // Connecting the same node twice must leave one link. B's top of 10 also puts it ahead of A at
    // 20, although it was added later.
    all.Connect(&b);
    all.Connect(&b);
    ASSERT_EQ(all.nodes.size(), 2u);
    EXPECT_EQ(all.nodes[0]->name, "B");

    Engine::Ref<Node> a = &Clone(agent, "A");
    // Removing a node through the tree must also take it out of its parent's children, or the
    // Sequence would keep a reference to a destroyed node.
    agent.MasterNode()->RemoveNode(a.Get());
    EXPECT_FALSE(a);  // destroyed at once
    ASSERT_EQ(all.nodes.size(), 1u);
    // The tree and the Sequence remain. B is the library's own node, linked by hand, and is not in
    // the list that cloning made.
    EXPECT_EQ(agent.MasterNode()->Nodes().size(), 2u);

    all.Disconnect(&b);
    EXPECT_TRUE(all.nodes.empty());
    EXPECT_EQ(Tick(agent), Node::FAIL);  // an emptied composite has nothing to run
}

}  // namespace

/*
 * Ticks agents whose trees are loaded from short YAML texts and compares the state reported at
 * each tick with the expected one. A test loads its content first, then makes an agent for the
 * tree, then ticks it; counters and states are read from the agent's own clones of the nodes,
 * found by name. Tests of composite nodes share a helper that puts a frame before each tick, while
 * nodes that depend on memory, time or other components get an agent set up in the test itself. In
 * a scripted leaf's results 1 stands for FAIL, 2 for SUCCESS and 3 for RUNNING.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animals_fixture.h"
#include "animals/behaviour_tree/nodes/decorators.h"
#include "animals/behaviour_tree/nodes/stack.h"
#include "animals/behaviour_tree/nodes/tester.h"
#include "animals/behaviour_tree/nodes/waits.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace Testing {

/// A stack of whole numbers, as a concrete stack would be.
class NumberStack : public Ostrello::Stack<int> {
public:
    // Nothing to fill in, because the elements come from the `stack` list in the content.
    void Initialize() override {}
};

/// Takes what the agent's tree sends it.
class Listener : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Listener>& type) {
        // The strings given here are what a SendMessage node's `methodName` must match, so
        // renaming one means changing the YAML in the test as well.
        type.Method("Hear", &Listener::Hear)
            .Method("Count", &Listener::Count)
            .Method("Name", &Listener::Name);
    }
    void Hear(int amount) { heard += amount; }
    void Count() { ++counted; }
    void Name(const std::string& text) { named = text; }
    int heard = 0;
    int counted = 0;
    std::string named;
};

}  // namespace Testing

namespace {

using Ostrello::Node;
using Ostrello::UtilityMachine;
using Testing::ScriptedLeaf;
// One letter per state, so that an expected run reads as one letter per tick.
constexpr int I = Node::IDLE, F = Node::FAIL, S = Node::SUCCESS, R = Node::RUNNING;

// Registers the extra types and keeps the agent of the latest Run, so that a test can look into
// its tree after the ticking is over.
class StandardNodesTest : public Testing::AnimalsTest {
protected:
    StandardNodesTest() {
        // The stack's base type goes in before the type that names it as its base. All three are
        // registered before any test loads content that uses their names.
        Engine::TypeRegistry::Add<Ostrello::Stack<int>, Ostrello::LeafNode>("Stack<int>");
        Engine::TypeRegistry::Add<Testing::NumberStack, Ostrello::Stack<int>>("NumberStack");
        Engine::TypeRegistry::Add<Testing::Listener, Engine::Component>("Listener");
    }

    /// The results of ticking, one frame apart, the tree whose top node is `top` over leaves
    /// `ai/a`, `ai/b` and `ai/c`. Each run loads its own copy of the content.
    std::vector<int> Run(std::string top, int ticks, const std::string& a = "{}", const std::string& b = "{}",
                         const std::string& c = "{}") {
        // A fresh folder per call keeps the files of several runs in one test apart, as in
        // SmallDecorators, which calls Run once per case.
        const std::string folder = "run" + std::to_string(++runs_) + "/";
        // Puts the folder before each `ai/` in the top node's text. The next search starts behind
        // the inserted folder and the three characters of `ai/`; otherwise it would find the same
        // spot again and never end. With "run1/", a match at 0 gives "run1/ai/a", and the search
        // goes on from 0 + 5 + 3 = 8.
        for (std::size_t at = top.find("ai/"); at != std::string::npos;
             at = top.find("ai/", at + folder.size() + 3))
            top.insert(at, folder);
        Load({{folder + "ai/a.yaml", "ScriptedLeaf: " + a},
              {folder + "ai/b.yaml", "ScriptedLeaf: " + b},
              {folder + "ai/c.yaml", "ScriptedLeaf: " + c},
              {folder + "ai/top.yaml", top},
              {folder + "ai/tree.yaml", "NodeTree: {child: " + folder + "ai/top}"}});
        // Kept for Leaf and Clone after the run; a further Run in the same test replaces it.
        agent_ = &Agent(folder + "ai/tree");
        std::vector<int> results;
        for (int i = 0; i < ticks; ++i) {
            // The frame goes by before the tick, so no two ticks of a run share a frame. Nodes
            // that count frames, such as the throttle, depend on this.
            Step();
            results.push_back(Tick(*agent_));
        }
        return results;
    }
    // Needs a Run before it, since `agent_` is null until then. A leaf answers to its
    // `displayName`, or to "ScriptedLeaf" when it has none.
    ScriptedLeaf& Leaf(const std::string& name) { return Clone<ScriptedLeaf>(*agent_, name); }

    UtilityMachine* agent_ = nullptr;
    int runs_ = 0;
};

using Results = std::vector<int>;

TEST_F(StandardNodesTest, ASequenceRunsOneChildATickAndFinishesWithTheLast) {
    // A leaf with no settings succeeds at once, yet the sequence reports RUNNING while children
    // remain. The fourth tick shows that a finished sequence keeps its result: starting over would
    // have given RUNNING.
    EXPECT_EQ(Run("Sequence: {nodes: [ai/a, ai/b, ai/c]}", 4), (Results{R, R, S, S}));
}

TEST_F(StandardNodesTest, ASequenceFailsWithItsFirstFailingChild) {
    // The first child succeeds on tick 1, the second runs on tick 2 and fails on tick 3. The third
    // gets a name of its own so that it can be told from the others and shown never to have been
    // ticked.
    EXPECT_EQ(Run("Sequence: {nodes: [ai/a, ai/b, ai/c]}", 3, "{}", "{results: [3, 1]}", "{displayName: C}"),
              (Results{R, R, F}));
    EXPECT_EQ(Leaf("C").ticks, 0);
}

TEST_F(StandardNodesTest, ASelectorFailsWithTheLastAndSucceedsWithTheFirstToSucceed) {
    // A failure is reported as RUNNING while another child is left to try; the second failure has
    // none after it and becomes the selector's own.
    EXPECT_EQ(Run("Selector: {nodes: [ai/a, ai/b]}", 2, "{results: [1]}", "{results: [1]}"), (Results{R, F}));
}

TEST_F(StandardNodesTest, ASelectorStopsAtASuccess) {
    EXPECT_EQ(Run("Selector: {nodes: [ai/a, ai/b, ai/c]}", 2, "{results: [1]}"), (Results{R, S}));
}

TEST_F(StandardNodesTest, ASplitterTicksItsChildrenInTurnForEver) {
    // Ticks 1, 4 and 7 go to A, 2 and 5 to B, 3 and 6 to C, which gives the counts 3, 2 and 2. B's
    // two results therefore fall on ticks 2 and 5, within a single run of that leaf.
    const Results results = Run("Splitter: {nodes: [ai/a, ai/b, ai/c]}", 7, "{displayName: A}",
                                "{displayName: B, results: [3, 2]}", "{displayName: C}");
    EXPECT_EQ(results, Results(7, R));
    EXPECT_EQ(Leaf("A").ticks, 3);
    EXPECT_EQ(Leaf("B").ticks, 2);
    EXPECT_EQ(Leaf("C").ticks, 2);
    EXPECT_EQ(Leaf("A").begins, 3);  // reset after each finish
    EXPECT_EQ(Leaf("B").begins, 1);  // still running after its first turn, then done once
}

TEST_F(StandardNodesTest, SmallDecorators) {
    const struct {
        const char* top;
        const char* child;
        Results expected;
    } cases[] = {
        {"Inverter: {child: ai/a}", "{results: [3, 1]}", {R, S}},
        {"Inverter: {child: ai/a}", "{results: [2]}", {F}},
        {"Succeeder: {child: ai/a}", "{results: [3, 1]}", {R, S}},
        {"Succeeder: {child: ai/a}", "{results: [2]}", {S}},
        // Fails twice, then succeeds; having exited, the repeater stays so.
        {"Repeater: {exitCondition: SUCCESS, child: ai/a}", "{results: [1, 1, 2]}", {R, R, S, S}},
        {"Repeater: {exitCondition: FAIL, child: ai/a}", "{results: [2, 1]}", {R, F, F}},
        {"Repeater: {child: ai/a}", "{results: [2]}", {R, R, R}},
    };
    for (const auto& c : cases) {
        // The length of the expected list sets the number of ticks, so a longer list also checks
        // what a node reports once it is done.
        EXPECT_EQ(Run(c.top, static_cast<int>(c.expected.size()), c.child), c.expected)
            << c.top << " " << c.child;
    }
}

TEST_F(StandardNodesTest, ARepeaterBeginsItsChildAgainAfterEachRun) {
    Run("Repeater: {child: ai/a}", 3);
    // The leaf finishes on every tick, so three ticks make three separate runs.
    EXPECT_EQ(Leaf("ScriptedLeaf").begins, 3);
}

TEST_F(StandardNodesTest, AThrottleTicksItsChildEveryFewFrames) {
    // Nine frames hold exactly three turns of a three-frame throttle, whatever its offset. The
    // leaf's single 3 keeps it RUNNING on every turn.
    const Results results = Run("Throttle: {executionFrame: 3, child: ai/a}", 9, "{results: [3]}");
    EXPECT_EQ(Leaf("ScriptedLeaf").ticks, 3);
    // Skipped frames repeat the last state; before the first run of the child that is idle.
    const auto& throttle = Clone<Ostrello::Throttle>(*agent_, "Throttle");
    EXPECT_GE(throttle.offset, 0);
    EXPECT_LT(throttle.offset, 3);
    // The offset decides which of the first three frames is the child's first turn, so that frame
    // is searched for and not assumed. If it is index 2, the results are two IDLE and then seven
    // RUNNING. Should none be RUNNING, `first` is 9, the check below fails and both loops still
    // stay within the results.
    const auto first = std::find(results.begin(), results.end(), R) - results.begin();
    EXPECT_LT(first, 3);
    for (std::ptrdiff_t i = 0; i < first; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)], I);
    for (std::size_t i = static_cast<std::size_t>(first); i < results.size(); ++i) EXPECT_EQ(results[i], R);
}

TEST_F(StandardNodesTest, AFilterTestsTheMemoryValueAgainstTheConfiguredOne) {
    Load({{"ai/a.yaml", "ScriptedLeaf: {results: [3]}"},
          {"ai/more.yaml",
           "Filter: {child: ai/a, passHeuristic: 70, failHeuristic: 5, entryConditions: [{key: Seeds, "
           "compareMode: "
           "GreaterThan, value: {int: 5}}]}"},
          {"ai/named.yaml",
           "Filter: {child: ai/a, entryConditions: [{key: Tree, compareMode: Equal, value: {string: ''}}]}"},
          {"ai/more-tree.yaml", "NodeTree: {child: ai/more}"},
          {"ai/named-tree.yaml", "NodeTree: {child: ai/named}"}});
    UtilityMachine& agent = Agent("ai/more-tree");
    auto& filter = Clone(agent, "Filter");
    agent.SetMemory("Seeds", 3);  // the configured 5 is the greater: passes
    EXPECT_EQ(filter.Heuristic(), 70);
    agent.SetMemory("Seeds", 7);
    // The configured 5 is not greater than 7, so the value of `failHeuristic` comes back.
    EXPECT_EQ(filter.Heuristic(), 5);
    EXPECT_EQ(Tick(agent), R);  // entry conditions never hold the child back
    agent.SetMemory("Seeds", 7.0f);
    EXPECT_THROW(filter.Heuristic(), std::exception);  // numbers of two types

    // A text condition on a key not yet written compares with the empty text.
    UtilityMachine& other = Agent("ai/named-tree", "Other");
    // This filter sets neither heuristic, so 100 and 0 are the defaults for passing and failing.
    EXPECT_EQ(Clone(other, "Filter").Heuristic(), 100);
    other.SetMemory("Tree", std::string("Oak"));
    EXPECT_EQ(Clone(other, "Filter").Heuristic(), 0);
}

TEST_F(StandardNodesTest, AFilterWhoseExitConditionsPassStopsItsChild) {
    Load({{"ai/a.yaml", "ScriptedLeaf: {results: [3]}"},
          {"ai/guard.yaml",
           "Filter: {child: ai/a, exitConditions: [{key: Scared, value: {bool: true}}, {key: Near, "
           "compareMode: "
           "LessThan, value: {float: 2}}]}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/guard}"}});
    UtilityMachine& agent = Agent("ai/tree");
    auto& leaf = Clone<ScriptedLeaf>(agent, "ScriptedLeaf");
    EXPECT_EQ(Tick(agent), R);
    agent.SetMemory("Scared", true);
    EXPECT_EQ(Tick(agent), R);  // the second condition does not hold yet
    // The configured value stands on the left here too: 2 is less than 3, so the condition holds.
    // Now that both conditions pass, the filter ends its child.
    agent.SetMemory("Near", 3.0f);
    EXPECT_EQ(Tick(agent), F);
    EXPECT_EQ(Clone(agent, "Filter").State(), F);
    // The child is put back to IDLE and not left RUNNING, which is why it begins a second time
    // once Scared is false again.
    EXPECT_EQ(leaf.State(), I);
    agent.SetMemory("Scared", false);
    EXPECT_EQ(Tick(agent), R);
    EXPECT_EQ(leaf.begins, 2);
}

TEST_F(StandardNodesTest, AWaitEndsStrictlyAfterItsTime) {
    Load({{"ai/wait.yaml", "Wait: {time: 1}"}, {"ai/tree.yaml", "NodeTree: {child: ai/wait}"}});
    UtilityMachine& agent = Agent("ai/tree");
    EXPECT_EQ(Tick(agent), R);
    // A quarter has an exact binary form, so four steps add up to 1 without rounding and the tick
    // meets the limit itself. The fifth step makes it 1.25.
    Step(4, 0.25);
    EXPECT_EQ(Tick(agent), R);  // exactly one second
    Step(1, 0.25);
    EXPECT_EQ(Tick(agent), S);
}

TEST_F(StandardNodesTest, APauseHoldsUntilReleasedFromOutside) {
    Load({{"ai/pause.yaml", "Pause: {}"}, {"ai/tree.yaml", "NodeTree: {child: ai/pause}"}});
    UtilityMachine& agent = Agent("ai/tree");
    EXPECT_EQ(Tick(agent), R);
    // The pause raises the agent's debug flag while it holds, and the flag must be down again once
    // it is released.
    EXPECT_TRUE(agent.debug);
    EXPECT_EQ(Tick(agent), R);
    auto& pause = Clone<Ostrello::Pause>(agent, "Pause");
    // Invoke takes its argument by address, so the value needs a variable that outlives the call.
    const bool release = false;
    pause.GetType().FindMethod("Paused")->Invoke(pause, &release);
    EXPECT_EQ(Tick(agent), S);
    EXPECT_FALSE(agent.debug);
}

TEST_F(StandardNodesTest, ATesterCountsOnceForItsAgent) {
    EXPECT_EQ(Run("Tester: {successCount: 1}", 1), (Results{S}));
    // The third tick reaches the count, and `fail` turns the result from SUCCESS into FAIL.
    EXPECT_EQ(Run("Tester: {successCount: 3, fail: true}", 4), (Results{R, R, F, F}));
    Clone(*agent_, "Tester").Reset();
    // A count that began again at zero would give RUNNING here.
    EXPECT_EQ(Tick(*agent_), F);  // the count survives the reset
}

TEST_F(StandardNodesTest, AnimateSetsItsTriggerOnTheAgentsAnimator) {
    Load({{"ai/hop.yaml", "Animate: {animationKey: Hop}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/hop}"},
          {"animation/hopper.yaml", "AnimatorController: {parameters: [{name: Hop, type: Trigger}]}"}});
    // Put together by hand, because the animator must sit on the same object as the agent.
    Engine::SceneObject& object = Create("Hare");
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(library_.Find<Engine::AnimatorController>("animation/hopper"));
    auto& agent = object.AddComponent<UtilityMachine>();
    agent.masterNode = library_.Find<Ostrello::NodeTree>("ai/tree");
    agent.Initialize();
    EXPECT_FALSE(animator.GetBool("Hop"));
    EXPECT_EQ(Tick(agent), S);
    EXPECT_TRUE(animator.GetBool("Hop"));
}

TEST_F(StandardNodesTest, SendMessageCallsTheAgentOrItsWholeSubtree) {
    Load({{"ai/plain.yaml", "SendMessage: {methodName: Count}"},
          {"ai/number.yaml", "SendMessage: {methodName: Hear, includeParam: true, parameter: {int: 4}}"},
          {"ai/text.yaml",
           "SendMessage: {methodName: Name, includeParam: true, broadcastMessage: true, parameter: {string: "
           "Wren}}"},
          {"ai/wrong.yaml", "SendMessage: {methodName: Hear, includeParam: true, parameter: {float: 4}}"},
          {"ai/all.yaml", "Sequence: {nodes: [ai/plain, ai/number, ai/text, ai/wrong]}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/all}"}});
    Engine::SceneObject& object = Create("Agent");
    auto& own = object.AddComponent<Testing::Listener>();
    // A listener on a child object tells a broadcast from a plain message: only the broadcast text
    // may arrive here.
    auto& below = object.CreateChild("Below").AddComponent<Testing::Listener>();
    auto& agent = object.AddComponent<UtilityMachine>();
    agent.masterNode = library_.Find<Ostrello::NodeTree>("ai/tree");
    agent.Initialize();
    // The sequence runs one child per tick, so four ticks send the four messages. Each earlier
    // message must succeed for the next to be sent.
    for (int i = 0; i < 4; ++i) Tick(agent);
    EXPECT_EQ(own.counted, 1);
    // Had the float 4 been converted for Hear, the sum would be 8.
    EXPECT_EQ(own.heard, 4);  // the float was for no operation
    EXPECT_EQ(own.named, "Wren");
    EXPECT_EQ(below.named, "Wren");
    EXPECT_EQ(below.counted, 0);
}

TEST_F(StandardNodesTest, AStackHandsOutOneElementATickFromEachStart) {
    Load({{"ai/stack.yaml", "NumberStack: {popKey: Next, stack: [4, 5]}"},
          {"ai/tree.yaml", "NodeTree: {child: ai/stack}"}});
    UtilityMachine& agent = Agent("ai/tree");
    EXPECT_EQ(Tick(agent), S);
    // The default 0 is not among the elements, so a key that was never written cannot pass for
    // one.
    EXPECT_EQ(agent.GetMemory("Next", 0), 4);
    EXPECT_EQ(Tick(agent), S);
    EXPECT_EQ(agent.GetMemory("Next", 0), 5);
    EXPECT_EQ(Tick(agent), F);
    // The stack is used up by now; Reset brings back the configured elements, starting again with
    // 4.
    Clone(agent, "NumberStack").Reset();
    EXPECT_EQ(Tick(agent), S);
    EXPECT_EQ(agent.GetMemory("Next", 0), 4);
}

}  // namespace

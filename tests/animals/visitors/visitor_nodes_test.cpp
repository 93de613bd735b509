/*
 * Drives the nodes of the visitors' behaviour trees one call at a time and checks what they
 * return, what they leave in the machine's memory and what they order from the movement. A test
 * builds an animal on one of the small trees below; the fixture disables its machine, so nodes
 * advance only when the test calls them. Arrivals come from calling Arrive on the still movement,
 * while Step lets time pass, lists hide spots and carries out deferred destruction. Keys such as
 * Target, TargetReached, Hide and Interrupted are the state that nodes, movement and tests share.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "animals/behaviour_tree/composite_node.h"
#include "animals/visitors/animal_interaction_target.h"
#include "animals/visitors/hide_spot.h"
#include "animals/visitors/nodes/interaction_nodes.h"
#include "animals/visitors/nodes/move_nodes.h"
#include "animals/visitors/nodes/visitor_nodes.h"
#include "animals/visitors/visitors_fixture.h"

namespace {

using Ostrello::Node;
using Ostrello::Target;

// Display names are the handles by which the tests fetch nodes, so renaming one here breaks its
// lookup. PrepareInteraction has none and is fetched by its type name.
const Engine::ContentFiles kTrees = {
    {"assets/ai/move.yaml", "NodeTree: {child: {Move: {displayName: Walk}}}"},
    {"assets/ai/hide.yaml", "NodeTree: {child: {MoveToHide: {displayName: Hide}}}"},
    {"assets/ai/exit.yaml", "NodeTree: {child: {MoveToExit: {displayName: Leave}}}"},
    {"assets/ai/movers.yaml",
     "NodeTree: {child: {Selector: {nodes: [{MoveToExit: {displayName: Leave}}, {MoveToHide: {displayName: "
     "Hide}}, "
     "{Move: {displayName: Walk}}]}}}"},
    {"assets/ai/ready.yaml", "NodeTree: {child: {NotifyReady: {}}}"},
    {"assets/ai/prepare.yaml",
     "NodeTree: {child: {PrepareInteraction: {interactionData: assets/interactions/sniff, child: "
     "{ScriptedLeaf: "
     "{results: [3]}}}}}"},
    {"assets/ai/parts.yaml",
     "NodeTree:\n  child:\n    Sequence:\n      nodes:\n"
     "        - SetMemory: {displayName: Prime, primers: [{key: Seeds, value: {int: 3}}, {key: Mood, value: "
     "{string: calm}}]}\n"
     "        - BehaviourTriggerInteraction: {displayName: React}\n"
     "        - InteractionWait: {displayName: Watch}\n"
     "        - InterruptableWait: {displayName: Rest, time: 1}\n"
     "        - RandomHeuristicNode: {displayName: Chance, maxHeuristic: 2, child: {ScriptedLeaf: {}}}"},
};

class VisitorNodesTest : public Testing::VisitorsTest {
protected:
    // The base constructor has already loaded the animals and interactions, so a tree here can
    // refer to assets/interactions/sniff.
    VisitorNodesTest() { Load(kTrees); }

    // Fetches the node from the animal's own running tree, not from the loaded asset. Although
    // this member shares its name with Ostrello::Node, Node::RUNNING still works in the tests: a
    // name before :: is looked up among types and namespaces only, which skips a function
    // template.
    template <class T>
    static T& Node(AnimalController& animal, const std::string& name) {
        return Clone<T>(*animal.machine, name);
    }
    static Ostrello::UtilityMachine& Memory(AnimalController& animal) { return *animal.machine; }

    /// A meeting at `at` for the interaction `name`, which nobody else attends.
    AnimalInteractionTarget& MeetingAt(Engine::Vector3 at, const std::string& name) {
        Engine::SceneObject& object = Create("Meeting");
        object.GetTransform().SetPosition(at);
        auto& meeting = object.AddComponent<AnimalInteractionTarget>();
        meeting.interactionData = &Interaction(name);
        // Registers one participant with an empty callback who never reports ready, so a meeting
        // made here cannot start just because the test's own animal is ready.
        meeting.RegisterInteraction([] {});
        return meeting;
    }

    /// A hide spot for rabbits at `at`.
    HideSpot& Spot(Engine::Vector3 at, bool shouldHide, bool allowMultiple = true) {
        // The parent object is made with the first spot and shared by the later ones, so one
        // manager serves them all.
        if (!spots_) spots_ = &Create("Hide Spots");
        Engine::SceneObject& object = Create("Bush");
        object.SetParent(spots_);
        object.GetTransform().SetPosition(at);
        auto& spot = object.AddComponent<HideSpot>();
        spot.animals.emplace_back(library_.Find<Ostrello::Entity>("assets/animals/rabbit"));
        spot.shouldHide = shouldHide;
        spot.allowMultiple = allowMultiple;
        // The manager goes on once, after the first spot is in place. It lists its spots at the
        // first frame, so a test has to call Step before a node can find one.
        if (!spots_->GetComponent<HideSpotManager>()) spots_->AddComponent<HideSpotManager>();
        return spot;
    }

    // Must go back to null when the object is destroyed, or the next Spot call would attach a bush
    // to a dead parent.
    Engine::SceneObject* spots_ = nullptr;
};

// One full cycle of a move. The order writes HasTarget and Target, the arrival clears both and
// sets TargetReached, and the next tick consumes that flag and succeeds.
TEST_F(VisitorNodesTest, AMoveRunsUntilTheArrivalAndSucceedsOnTheTickAfter) {
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/move");
    Testing::StillMovement& movement = Movement(rabbit);
    auto& walk = Node<Move>(rabbit, "Walk");

    EXPECT_EQ(walk.Process(), Node::RUNNING);  // a free cell anywhere on the map
    EXPECT_EQ(movement.moves, 1);
    EXPECT_TRUE(movement.canMove);
    EXPECT_EQ(Memory(rabbit).GetMemory("HasTarget", false), true);
    EXPECT_EQ(Memory(rabbit).GetMemory("Target", Target()), movement.OurTarget());
    EXPECT_EQ(walk.Process(), Node::RUNNING);
    EXPECT_EQ(movement.moves, 1);  // the same move: no new order

    movement.Arrive();
    // The fallback passed to GetMemory is the opposite of the expected value here and below, so a
    // key that was never written fails the check instead of passing by accident.
    EXPECT_TRUE(Memory(rabbit).GetMemory("TargetReached", false));
    EXPECT_FALSE(Memory(rabbit).GetMemory("HasTarget", true));
    EXPECT_TRUE(Memory(rabbit).GetMemory("Target", Target(Engine::Vector3(1, 1, 1))).IsEmpty());
    EXPECT_EQ(walk.Process(), Node::SUCCESS);
    EXPECT_FALSE(Memory(rabbit).GetMemory("TargetReached", true));
    EXPECT_EQ(walk.Process(), Node::RUNNING);  // idle again: off to another cell
    EXPECT_EQ(movement.moves, 2);
}

TEST_F(VisitorNodesTest, AnInterruptionEndsAMoveUnderWayOnly) {
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/move");
    auto& walk = Node<Move>(rabbit, "Walk");
    // The flag is set once and stays set over both ticks. The first tick still gives an order
    // because no move is under way to be ended; the second finds one and fails.
    Memory(rabbit).SetMemory("Interrupted", true);
    EXPECT_EQ(walk.Process(), Node::RUNNING);  // idle: it still sets off
    EXPECT_EQ(Movement(rabbit).moves, 1);
    EXPECT_EQ(walk.Process(), Node::FAIL);
    EXPECT_EQ(Movement(rabbit).interruptions, 1);
    EXPECT_FALSE(Memory(rabbit).GetMemory("HasTarget", true));
    EXPECT_TRUE(walk.currentTarget.IsEmpty());

    AnimalController& bat = Visitor("bat", {0, 0, 0}, "assets/ai/move");
    bat.AnimalMovement->movementType = MovementMap::MovementType::Air;  // a kind with no map here
    bat.AnimalMovement->Map = nullptr;
    // Without a map there is no cell to choose, so the node fails instead of running.
    EXPECT_EQ(Node<Move>(bat, "Walk").Process(), Node::FAIL);

    Ostrello::UtilityMachine& bare = Agent("assets/ai/move");  // no animal on the agent
    // The count runs from the start of the test, so errors logged during the rabbit's and bat's
    // parts would show up in it as well.
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 2);
    EXPECT_EQ(Tick(bare), Node::FAIL);
    log_.Clear();
}

// The side decides the sign of the horizontal offset, while the vertical offset is added on both
// sides. For a meeting at (3, 1), Left gives 3 - 1.5 = 1.5 and Right gives 3 + 1.5 = 4.5, both at
// height 1 + 0.5 = 1.5. In the third case -1.5 + 1.5 and -0.5 + 0.5 give exactly the origin, which
// must not be mistaken for an empty target.
TEST_F(VisitorNodesTest, AtAMeetingEachStandsOnItsSideFacingThePoint) {
    struct Case {
        Engine::Vector3 meeting;
        InteractionManager::InteractDirection side;
        Engine::Vector3 place;
    };
    // The rabbit's offset at a sniff is (1.5, 0.5); one at the origin is a target like any other.
    for (const Case& c : {Case{{3, 1, 0}, InteractionManager::InteractDirection::Left, {1.5f, 1.5f, 0}},
                          Case{{3, 1, 0}, InteractionManager::InteractDirection::Right, {4.5f, 1.5f, 0}},
                          Case{{-1.5f, -0.5f, 0}, InteractionManager::InteractDirection::Right, {0, 0, 0}}}) {
        AnimalController& rabbit = Visitor("rabbit", {-4, 0, 0}, "assets/ai/move");
        AnimalInteractionTarget& meeting = MeetingAt(c.meeting, "sniff");
        rabbit.InteractionTarget = &meeting;
        rabbit.InteractFrom = c.side;
        EXPECT_EQ(Node<Move>(rabbit, "Walk").Process(), Node::RUNNING);
        EXPECT_EQ(Movement(rabbit).moves, 1);
        EXPECT_EQ(Movement(rabbit).OurTarget().Position(), c.place);
        EXPECT_EQ(Movement(rabbit).LookTarget.Position(), c.meeting);
        // Both go at once, so the next case starts without a leftover animal or meeting.
        world_->DestroyImmediate(rabbit.GetSceneObject());
        world_->DestroyImmediate(meeting.GetSceneObject());
    }
}

// Three movers share one movement and one memory. The exit and hide nodes are ticked once and
// never again, so they have to let go of their moves without another tick of their own.
TEST_F(VisitorNodesTest, AMoverLeftBehindLetsItsMoveGo) {
    Engine::SceneObject& exit = Create("Exit");
    exit.GetTransform().SetPosition({30, 0, 0});
    ground_->sideExitPoints.emplace_back(&exit.GetTransform());
    // Not shared, so a spot that stayed occupied after the hiding was abandoned would be closed to
    // every other animal.
    HideSpot& bush = Spot({6, 3, 0}, true, false);
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/movers");
    Step();  // the hide spots are listed
    auto& leave = Node<MoveToExit>(rabbit, "Leave");
    auto& hide = Node<MoveToHide>(rabbit, "Hide");
    auto& walk = Node<Move>(rabbit, "Walk");
    EXPECT_EQ(leave.Process(), Node::RUNNING);
    Memory(rabbit).SetMemory("Hide", true);
    EXPECT_EQ(hide.Process(), Node::RUNNING);
    EXPECT_TRUE(bush.Occupied);
    EXPECT_EQ(walk.Process(), Node::RUNNING);  // the tree has moved on twice: the walk has the movement

    // This single arrival belongs to the walk, which gave the last order. An exit node that still
    // answered to it would end the visit, and a hide node that still held on would keep the bush
    // occupied.
    Movement(rabbit).Arrive();
    EXPECT_FALSE(rabbit.GetSceneObject().IsMarkedForDestruction());  // not the exit's arrival
    EXPECT_FALSE(bush.Occupied);  // the abandoned hiding gave its spot back
    EXPECT_TRUE(leave.currentTarget.IsEmpty());
    EXPECT_TRUE(hide.currentTarget.IsEmpty());
    EXPECT_EQ(walk.Process(), Node::SUCCESS);
}

TEST_F(VisitorNodesTest, AnExitEndsTheVisit) {
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/exit");
    auto& leave = Node<MoveToExit>(rabbit, "Leave");
    EXPECT_EQ(leave.Process(), Node::FAIL);  // the map has no exits
    EXPECT_EQ(leave.Process(), Node::FAIL);
    // Two failed ticks leave one error: a map without exits is reported once, not on every tick.
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 1);
    log_.Clear();

    Engine::SceneObject& exit = Create("Exit");
    exit.GetTransform().SetPosition({-30, 2, 0});
    ground_->sideExitPoints.emplace_back(&exit.GetTransform());
    // The same node that failed twice now sets off, so it looks for exits afresh and does not
    // remember the failure.
    EXPECT_EQ(leave.Process(), Node::RUNNING);
    EXPECT_EQ(Movement(rabbit).OurTarget().Position(), Engine::Vector3(-30, 2, 0));
    Movement(rabbit).Arrive();
    // The arrival itself ends the visit, before any further tick. Destruction is deferred to the
    // end of the frame, which is why the node can still be ticked below and report success.
    EXPECT_TRUE(rabbit.GetSceneObject().IsMarkedForDestruction());
    EXPECT_EQ(leave.Process(), Node::SUCCESS);
}

// Runs the whole hiding twice: at a spot that conceals the animal and at one where it merely
// stays. Only the visibility of the body differs; holding and releasing the spot work the same
// way.
TEST_F(VisitorNodesTest, AHidingAnimalStaysAtItsSpotUntilTheHidingEnds) {
    for (bool shouldHide : {true, false}) {
        HideSpot& bush = Spot({6, 3, 0}, shouldHide);
        AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/hide");
        // The sprite is a child object, so it can be switched off while the rabbit itself stays
        // active.
        Engine::SceneObject& body = Create("Body");
        body.SetParent(&rabbit.GetSceneObject());
        rabbit.animalSpriteObject = &body;
        Step();
        auto& hide = Node<MoveToHide>(rabbit, "Hide");
        EXPECT_EQ(hide.Process(), Node::FAIL);  // no call to hide yet

        Memory(rabbit).SetMemory("Hide", true);
        // After the arrival this flag keeps the node running; the test clears it further down to
        // end the stay.
        rabbit.Hiding = true;
        EXPECT_EQ(hide.Process(), Node::RUNNING);
        EXPECT_EQ(Movement(rabbit).OurTarget().Position(), Engine::Vector3(6, 0, 0));  // on the ground
        EXPECT_TRUE(bush.Occupied);
        Movement(rabbit).Arrive();
        EXPECT_EQ(body.ActiveSelf(), !shouldHide);
        // Unlike a plain move, an arrival does not finish this node: it goes on running for as
        // long as Hiding holds.
        EXPECT_EQ(hide.Process(), Node::RUNNING);
        EXPECT_EQ(hide.Process(), Node::RUNNING);

        rabbit.Hiding = false;
        // Ending the hiding undoes everything on one tick: the body is shown again, the spot is
        // freed and the arrival flag is cleared.
        EXPECT_EQ(hide.Process(), Node::SUCCESS);
        EXPECT_TRUE(body.ActiveSelf());
        EXPECT_FALSE(bush.Occupied);
        EXPECT_FALSE(Memory(rabbit).GetMemory("TargetReached", true));
        // Destroying the parent takes the bush with it. The next round then makes a new manager,
        // which lists the new bush at its own first frame.
        world_->DestroyImmediate(*spots_);
        spots_ = nullptr;
        world_->DestroyImmediate(rabbit.GetSceneObject());
    }
}

TEST_F(VisitorNodesTest, AHiderHoldingNoSpotTakesAnotherMoversArrivalForNothing) {
    HideSpot& bush = Spot({6, 3, 0}, true, false);
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/hide");
    Step();
    // With this flag already set, a node that trusted it would believe it had arrived without ever
    // moving. It has to claim a spot, give its own order and clear the flag.
    Memory(rabbit).SetMemory("TargetReached", true);  // left by another mover
    Memory(rabbit).SetMemory("Hide", true);
    EXPECT_EQ(Node<MoveToHide>(rabbit, "Hide").Process(), Node::RUNNING);
    EXPECT_TRUE(bush.Occupied);
    EXPECT_FALSE(Memory(rabbit).GetMemory("TargetReached", true));

    world_->Destroy(rabbit.GetSceneObject());  // it goes while it holds the spot
    // Destroy only marks the object, so the spot is freed once this step has removed the rabbit.
    Step();
    EXPECT_FALSE(bush.Occupied);
}

// The node reports the animal ready once, then waits. The meeting's disappearance means it has
// started and gives success; an interruption gives failure and cancels the meeting for everyone.
TEST_F(VisitorNodesTest, ReadinessHoldsTheAnimalUntilTheMeetingStartsOrItGivesUp) {
    for (bool interrupted : {false, true}) {
        AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/ready");
        AnimalInteractionTarget& meeting = MeetingAt({2, 0, 0}, "sniff");  // someone else is awaited too
        rabbit.InteractionTarget = &meeting;
        rabbit.RegisterInteraction("Sniff");
        // Set to true first, so that the false expected below shows the node has stopped the
        // animal.
        Movement(rabbit).canMove = true;
        Ostrello::UtilityMachine& machine = *rabbit.machine;

        EXPECT_EQ(machine.MasterNode()->Process(), Node::RUNNING);
        // One of two participants is ready: MeetingAt registered the other, so the meeting does
        // not start yet.
        EXPECT_EQ(meeting.readyCount, 1);
        EXPECT_FALSE(Movement(rabbit).canMove);
        machine.SetMemory("Interrupted", interrupted);
        EXPECT_EQ(machine.MasterNode()->Process(), interrupted ? Node::FAIL : Node::RUNNING);
        EXPECT_EQ(meeting.GetSceneObject().IsMarkedForDestruction(), interrupted);
        // A meeting that starts is marked for destruction, so removing it by hand looks the same
        // to the waiting node.
        if (!interrupted) world_->Destroy(meeting.GetSceneObject());  // it started
        Step();
        if (!interrupted) {
            EXPECT_EQ(machine.MasterNode()->Process(), Node::SUCCESS);
        }
        world_->DestroyImmediate(rabbit.GetSceneObject());
    }
}

TEST_F(VisitorNodesTest, APreparedInteractionRunsItsChild) {
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/prepare");
    auto& leaf =
        dynamic_cast<Testing::ScriptedLeaf&>(*Node<PrepareInteraction>(rabbit, "PrepareInteraction").child);
    // The partner is sought before the child is run, so a failed search leaves the leaf at zero
    // ticks.
    EXPECT_EQ(Tick(*rabbit.machine), Node::FAIL);  // nobody to meet
    EXPECT_EQ(leaf.ticks, 0);
    Visitor("hedgehog", {3, 0, 0});
    EXPECT_EQ(Tick(*rabbit.machine), Node::RUNNING);
    EXPECT_TRUE(rabbit.InteractionTarget);
    // With the meeting gone, a node that searched or checked again on each tick could fail here.
    // Once its child is running, it just passes the tick on, which brings the leaf to two.
    world_->DestroyImmediate(rabbit.InteractionTarget->GetSceneObject());
    EXPECT_EQ(Tick(*rabbit.machine), Node::RUNNING);  // a running child goes on
    EXPECT_EQ(leaf.ticks, 2);
}

TEST_F(VisitorNodesTest, TheSmallNodesReadAndWriteTheirKeys) {
    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/parts");
    Ostrello::UtilityMachine& memory = Memory(rabbit);

    EXPECT_EQ(Node<SetMemory>(rabbit, "Prime").Process(), Node::SUCCESS);
    EXPECT_EQ(memory.GetMemory("Seeds", 0), 3);
    EXPECT_EQ(memory.GetMemory("Mood", std::string()), "calm");

    auto& react = Node<BehaviourTriggerInteraction>(rabbit, "React");
    EXPECT_EQ(react.Process(), Node::FAIL);  // nothing to react to
    // A failed reaction must not even create the key, hence the count instead of a read with a
    // fallback.
    EXPECT_EQ(memory.Memory().count("Interacting"), 0u);
    // The key holds a pointer to the interaction asset; the trigger set on the animator is that
    // asset's animatorTrigger, Sniff.
    memory.SetMemory("InterruptInteraction", &Interaction("sniff"));
    EXPECT_EQ(react.Process(), Node::SUCCESS);
    EXPECT_TRUE(memory.GetMemory("Interacting", false));
    EXPECT_TRUE(rabbit.animator->GetBool("Sniff"));

    auto& watch = Node<InteractionWait>(rabbit, "Watch");
    // This is the animator's parameter, not the memory key of the same name. The key was left true
    // by the reaction above, yet the wait ends as soon as the parameter is false.
    rabbit.animator->SetBool("Interacting", true);
    EXPECT_EQ(watch.Process(), Node::RUNNING);
    rabbit.animator->SetBool("Interacting", false);
    EXPECT_EQ(watch.Process(), Node::SUCCESS);

    auto& rest = Node<InterruptableWait>(rabbit, "Rest");
    EXPECT_EQ(rest.Process(), Node::RUNNING);
    // Eleven steps of 0.1 make 1.1 seconds, just past the wait's time of 1.
    Step(11, 0.1);
    EXPECT_EQ(rest.Process(), Node::SUCCESS);
    memory.SetMemory("Interrupted", true);
    // Unlike Move, which sets off first, this node fails on the first tick that sees the flag.
    EXPECT_EQ(rest.Process(), Node::FAIL);
}

TEST_F(VisitorNodesTest, ARandomHeuristicDrawsBothEndsAndKeepsEachForItsInterval) {
    // Takes the last entry of the Sequence in the parts tree, so the random node has to stay last
    // there.
    auto& authored = dynamic_cast<RandomHeuristicNode&>(
        *dynamic_cast<Ostrello::CompositeNode&>(*library_.Find<Ostrello::NodeTree>("assets/ai/parts")->child)
             .nodes.back());
    EXPECT_EQ(authored.Heuristic(), 2);  // the asset itself answers its greatest

    AnimalController& rabbit = Visitor("rabbit", {0, 0, 0}, "assets/ai/parts");
    auto& chance = Node<RandomHeuristicNode>(rabbit, "Chance");
    std::set<int> drawn;
    // Each round lets 1.2 seconds pass before the first reading and 0.3 more before the second,
    // which must agree with it. With a maxHeuristic of 2 the draws have to cover 0, 1 and 2, both
    // ends included; sixty rounds make missing one by chance very unlikely.
    for (int i = 0; i < 60; ++i) {
        Step(4, 0.3);
        const int first = chance.Heuristic();
        Step(1, 0.3);
        EXPECT_EQ(chance.Heuristic(), first);  // within the interval
        drawn.insert(first);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(chance.Process(), Node::SUCCESS);  // its child's result
}

}  // namespace

/*
 * Checks that the planner chains actions backwards from a goal, picks the cheapest chain that
 * memory can start, and runs it one action per tick. The actions are scripted nodes built from
 * asset text, each with a cost, one effect and one condition. An agent gets its own clones of
 * them, and its memory holds the facts that conditions read and effects write. Tests therefore set
 * memory first, tick the agent, and then look at the plan tree, the remaining plan, tick counts
 * and memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animals_fixture.h"
#include "animals/planner/action_planner.h"

namespace Testing {

/// An action that answers from a script, as `ScriptedLeaf` does.
class ScriptedAction : public Ostrello::ActionNode {
public:
    static void Describe(Engine::TypeBuilder<ScriptedAction>& type) {
        type.Field("results", &ScriptedAction::results);
    }

    int Tick() override {
        // Counted before the lookup, so the first tick reads entry 0. Past the end the last entry
        // repeats: with two results, ticks 1, 2 and 3 read entries 0, 1 and 1. An empty script
        // succeeds at once.
        ++ticks;
        if (results.empty()) return SUCCESS;
        return results[std::min(static_cast<std::size_t>(ticks), results.size()) - 1];
    }
    void Initialize() override {}

    std::vector<int> results;
    int ticks = 0;
};

}  // namespace Testing

namespace {

using Ostrello::ActionPlanner;
using Ostrello::Node;
using Ostrello::UtilityMachine;
using Testing::ScriptedAction;

// An action asset: its name, cost, effect (key and bool value) and condition (key and bool value).
std::string Action(const std::string& name, int cost, const std::string& effect, const std::string& condition,
                   const std::string& extra = "") {
    // `extra` is placed just before the closing brace, so it has to bring its own leading comma.
    // Effects and conditions are always the value true; tests vary the keys alone.
    return "ScriptedAction: {displayName: " + name + ", cost: " + std::to_string(cost) +
           ", effect: {key: " + effect + ", dynamicValue: {bool: true}}, condition: {key: " + condition +
           ", value: {bool: true}}" + extra + "}";
}

class ActionPlannerTest : public Testing::AnimalsTest {
protected:
    // The type has to be registered before any asset text that names ScriptedAction is loaded.
    ActionPlannerTest() { Engine::TypeRegistry::Add<ScriptedAction, Ostrello::ActionNode>("ScriptedAction"); }

    /// A planner over the actions given as (file name, asset text), in that child order.
    UtilityMachine& Planner(const std::vector<std::pair<std::string, std::string>>& actions) {
        // The file name is what the planner's node list refers to, while the display name is what
        // the tests pass to Clone. The goal is Fed = true unless memory says otherwise, and the
        // assets stay loaded, so a test can make a second agent from the same tree.
        Engine::ContentFiles files;
        std::string children;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            files["ai/" + actions[i].first + ".yaml"] = actions[i].second;
            children += (i ? ", ai/" : "ai/") + actions[i].first;
        }
        files["ai/plan.yaml"] =
            "ActionPlanner: {defaultGoal: {key: Fed, value: {bool: true}}, nodes: [" + children + "]}";
        files["ai/tree.yaml"] = "NodeTree: {child: ai/plan}";
        Load(files);
        return Agent("ai/tree");
    }
    // Gives the names of the actions still to run, next one first. The chain is stored from the
    // goal backwards, with the next action at the back, so it is read in reverse. No selected plan
    // gives an empty list.
    static std::vector<std::string> Plan(ActionPlanner& planner) {
        std::vector<std::string> names;
        if (!planner.selected) return names;
        for (auto it = planner.selected->actions.rbegin(); it != planner.selected->actions.rend(); ++it)
            names.push_back(it->action->name);
        return names;
    }
};

// Near is the one fact in memory. Beg is complete at 30; Eat needs food, which Pick supplies for
// 10 + 5 = 15, while Dig leads nowhere for want of a spade.
TEST_F(ActionPlannerTest, TheCheapestCompletePlanRunsAndWritesItsEffects) {
    UtilityMachine& agent = Planner({
        {"beg", Action("Beg", 30, "Fed", "Near")},          // complete by memory: 30
        {"eat", Action("Eat", 10, "Fed", "HasFood")},       // needs food
        {"dig", Action("Dig", 50, "HasFood", "HasSpade")},  // no spade anywhere: backed out of
        {"pick", Action("Pick", 5, "HasFood", "Near")},     // complete by memory: 10 + 5
    });
    agent.SetMemory("Near", true);
    auto& planner = Clone<ActionPlanner>(agent, "ActionPlanner");
    EXPECT_EQ(Tick(agent), Node::RUNNING);  // Pick succeeds
    // The tree holds complete plans alone, so the branch through Dig leaves no entry.
    ASSERT_EQ(planner.tree.size(), 2u);
    EXPECT_EQ(planner.tree[0].cost, 30);
    EXPECT_EQ(planner.tree[1].cost, 15);  // not dearer for the step it backed out of
    EXPECT_FALSE(planner.tree[1].stateChange.empty());
    EXPECT_EQ(Plan(planner), std::vector<std::string>{"Eat"});
    EXPECT_TRUE(agent.GetMemory("HasFood", false));
    EXPECT_EQ(Tick(agent), Node::SUCCESS);
    EXPECT_TRUE(agent.GetMemory("Fed", false));
    // Dig was considered while planning, but planning must not tick an action.
    EXPECT_EQ(Clone<ScriptedAction>(agent, "Dig").ticks, 0);

    // A used-up plan answers at once until the planner is reset and plans again.
    EXPECT_EQ(Tick(agent), Node::SUCCESS);
    planner.Reset();
    // The fallback is true, so a false answer comes from a stored value and not from a missing
    // key. Resetting leaves the keys in memory with the value false.
    EXPECT_FALSE(agent.GetMemory("Fed", true));  // resetting the actions took their effects back
    EXPECT_FALSE(agent.GetMemory("HasFood", true));
    EXPECT_EQ(agent.GetType("HasFood"), Ostrello::RuntimeType::Of<bool>());
    // Near is still true, so the same plan is found again and its first action runs.
    EXPECT_EQ(Tick(agent), Node::RUNNING);
    EXPECT_EQ(Plan(planner), std::vector<std::string>{"Eat"});
}

// A later plan has to be strictly cheaper to replace an earlier one, which makes the order of the
// children the tie-breaker.
TEST_F(ActionPlannerTest, OfEqualPlansTheFirstFoundRuns) {
    UtilityMachine& agent =
        Planner({{"a", Action("A", 10, "Fed", "Near")}, {"b", Action("B", 10, "Fed", "Near")}});
    agent.SetMemory("Near", true);
    Tick(agent);
    EXPECT_EQ(Clone<ScriptedAction>(agent, "A").ticks, 1);
    EXPECT_EQ(Clone<ScriptedAction>(agent, "B").ticks, 0);
}

// While planning, an effect counts as meeting the action's own condition, which ends the chain
// after one step. Running still checks memory, where Fed was never set.
TEST_F(ActionPlannerTest, AnActionMayMeetItsOwnCondition) {
    UtilityMachine& agent = Planner({{"graze", Action("Graze", 10, "Fed", "Fed")}});
    EXPECT_EQ(Tick(agent), Node::FAIL);  // planned, but memory does not hold the condition
    auto& planner = Clone<ActionPlanner>(agent, "ActionPlanner");
    EXPECT_EQ(Plan(planner), std::vector<std::string>{"Graze"});
}

// The goal is stored as a filter under GOAL_KEY. Nap alone gives Rested, so the plan has one
// action and succeeds on the first tick.
TEST_F(ActionPlannerTest, AGoalInMemoryOverridesTheDefault) {
    UtilityMachine& agent =
        Planner({{"eat", Action("Eat", 10, "Fed", "Near")}, {"nap", Action("Nap", 10, "Rested", "Near")}});
    agent.SetMemory("Near", true);
    Ostrello::DynamicValueFilter rest;
    rest.key = "Rested";
    rest.value.SetValue(true);
    agent.SetMemory(ActionPlanner::GOAL_KEY, rest);
    EXPECT_EQ(Tick(agent), Node::SUCCESS);
    EXPECT_TRUE(agent.GetMemory("Rested", false));
    EXPECT_EQ(Clone<ScriptedAction>(agent, "Eat").ticks, 0);
}

// Covers two ways to fail: no chain reaches memory, or a chain was found and its condition stops
// holding while it runs.
TEST_F(ActionPlannerTest, ItFailsWithoutAPlanOrWhenThePlanNoLongerHolds) {
    UtilityMachine& lost = Planner({{"eat", Action("Eat", 10, "Fed", "HasFood")}});
    EXPECT_EQ(Tick(lost), Node::FAIL);
    EXPECT_TRUE(Clone<ActionPlanner>(lost, "ActionPlanner").tree.empty());

    // The second agent has its own memory and clones, so the failure of the first does not affect
    // it.
    UtilityMachine& agent = Agent("ai/tree", "Second");
    agent.SetMemory("HasFood", true);
    Clone<ScriptedAction>(agent, "Eat").results = {Node::RUNNING};
    EXPECT_EQ(Tick(agent), Node::RUNNING);
    // Eat would go on answering RUNNING, so the failure has to come from checking the condition
    // again on a later tick.
    agent.SetMemory("HasFood", false);
    EXPECT_EQ(Tick(agent), Node::FAIL);
}

}  // namespace

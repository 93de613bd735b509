/*
 * Drives the wander node, the targeter node and the damager in a small physics world and checks
 * whom they pick. Three recording components take the place of movement, aiming and health, so a
 * test reads the outcome from their fields. Bodies are placed first, then the world is stepped so
 * that the trigger sensor lists them, and then the hunter's tree is ticked by hand. A tick reads
 * the sensor's list and writes its choice to the aims on the hunter and on its child. The damager
 * needs no tree: the test calls it directly and adds up the harm.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animals_fixture.h"
#include "animals/behaviour_tree/nodes/agent_leaves.h"
#include "animals/sensors/damager.h"
#include "animals/sensors/global_sensor.h"
#include "animals/sensors/targeter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"

namespace Testing {

/// Remembers the orders it is given.
class Mover : public Engine::Component, public Ostrello::IMovement {
public:
    bool CanMove() const override { return true; }
    void SetCanMove(bool) override {}
    bool CanRotate() const override { return true; }
    void SetCanRotate(bool) override {}
    bool Moving() const override { return false; }
    // The latest order counts as the current target. Before the first order an empty target is
    // returned, since back() on an empty vector is undefined.
    Ostrello::Target OurTarget() const override {
        return orders.empty() ? Ostrello::Target() : orders.back();
    }
    // Recorded in the same list as Move, so the count of orders covers both ways of sending the
    // mover off.
    void SetOurTarget(const Ostrello::Target& target) override { orders.push_back(target); }
    float RemainingDistance() const override { return 0; }
    float Speed() const override { return 1; }
    int AddOnNewTarget(std::function<void()>) override { return 0; }
    void RemoveOnNewTarget(int) override {}
    int AddOnTargetReached(std::function<void()>) override { return 0; }
    void RemoveOnTargetReached(int) override {}
    void Move(const Ostrello::Target& target) override { orders.push_back(target); }
    void Pause() override {}
    void Stop() override {}

    std::vector<Ostrello::Target> orders;
};

/// Holds what it is told to aim at.
class Aim : public Engine::Component, public Ostrello::ITargeter {
public:
    Ostrello::ITargetable* Targetable() const override { return targetable; }
    void SetTargetable(Ostrello::ITargetable* aimAt) override { targetable = aimAt; }
    // Borrowed, not owned. It starts null, so a non-null value after a tick shows that the
    // targeter wrote here, even when it found nothing to aim at.
    Ostrello::ITargetable* targetable = nullptr;
};

/// Counts the damage it takes.
class Life : public Engine::Component, public Ostrello::IHealth {
public:
    std::int32_t HealthAmount() const override { return 1000 - taken; }
    // A fraction of one, not a figure out of a hundred: after two hits of 7 the amount is 986 and
    // this gives 0.986.
    float HealthPercent() const override { return static_cast<float>(HealthAmount()) / 1000; }
    Ostrello::CallbackList& onHealthChanged() override { return changed; }
    Ostrello::CallbackList& onHealthDepleted() override { return depleted; }
    // Fires neither callback list, so listeners hear nothing of the harm; the tests read the sum
    // in `taken`.
    void Hurt(std::int32_t amount) override { taken += amount; }
    int taken = 0;
    Ostrello::CallbackList changed, depleted;
};

}  // namespace Testing

namespace {

using Ostrello::Node;
using Ostrello::UtilityMachine;

class TargetingTest : public Testing::AnimalsTest {
protected:
    TargetingTest() {
        // Registration comes before any content is loaded, because the damager templates name Life
        // by its registered string.
        Engine::TypeRegistry::Add<Testing::Mover, Engine::Component>("Mover");
        Engine::TypeRegistry::Add<Testing::Aim, Engine::Component>("Aim");
        Engine::TypeRegistry::Add<Testing::Life, Engine::Component>("Life");
        // The two targeters differ in where their sensor comes from: ai/memory takes it from the
        // machine's memory under Eye, ai/foxes finds it by the key that the lookout template
        // carries and considers foxes alone.
        Load({{"entities/wren.yaml", "Entity: {id: 201}"},
              {"entities/fox.yaml", "Entity: {id: 202}"},
              {"filters/foxes.yaml", "EntityFilter: {id: 203, interests: [entities/fox]}"},
              {"keys/lookout.yaml", "Key: {id: 204}"},
              {"ai/wander.yaml", "Wander: {range: [10, 20]}"},
              {"ai/wander-tree.yaml", "NodeTree: {child: ai/wander}"},
              {"ai/memory.yaml", "Targeter: {sensorKey: Eye}"},
              {"ai/memory-tree.yaml", "NodeTree: {child: ai/memory}"},
              {"ai/foxes.yaml",
               "Targeter: {findSensorInMemory: false, globalSensorKey: keys/lookout, filter: filters/foxes}"},
              {"ai/foxes-tree.yaml", "NodeTree: {child: ai/foxes}"},
              {"templates/lookout.yaml",
               "name: Lookout\ncomponents:\n  - SphereCollider: {isTrigger: true, radius: 10}\n"
               "  - GlobalSensor: {key: keys/lookout}"}});
    }

    /// An agent with an aim, placed at `at`, whose tree `tree` starts once `prepare` has run.
    UtilityMachine& Hunter(const std::string& tree, Engine::Vector3 at,
                           const std::function<void(UtilityMachine&)>& prepare = {}) {
        // The hunter is a fox with a body of its own, so the sensor lists it and the fox filter
        // would admit it. Without that, the checks that it does not aim at itself would prove
        // nothing.
        Engine::SceneObject& object = Body("Hunter", at, "entities/fox");
        object.AddComponent<Testing::Aim>();
        object.CreateChild("Eyes").AddComponent<Testing::Aim>();
        auto& machine = object.AddComponent<UtilityMachine>();
        // Held back so that `prepare` can fill the memory before Initialize runs the set-up.
        machine.initializeOnStart = false;
        machine.masterNode = library_.Find<Ostrello::NodeTree>(tree);
        if (prepare) prepare(machine);
        machine.Initialize();
        // Disabled so that stepping the world adds no ticks to those a test makes itself.
        machine.SetEnabled(false);
        return machine;
    }
    // Gives two aims for a hunter, its own and the one on the child Eyes.
    static std::vector<Testing::Aim*> Aims(UtilityMachine& hunter) {
        std::vector<Testing::Aim*> aims;
        hunter.GetSceneObject().GetComponentsInChildren(aims);
        return aims;
    }
};

TEST_F(TargetingTest, WanderSendsTheMoverSomewhereAroundTheWorldOrigin) {
    Engine::SceneObject& object = Create("Deer");
    // The deer stands about 70.7 from the origin. A ring of 10 to 20 around the deer would keep at
    // least 50.7 away from the origin, so the bounds below tell the two centres apart.
    object.GetTransform().SetPosition({50, 0, 50});
    auto& mover = object.AddComponent<Testing::Mover>();
    auto& agent = object.AddComponent<UtilityMachine>();
    agent.masterNode = library_.Find<Ostrello::NodeTree>("ai/wander-tree");
    agent.Initialize();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Tick(agent), Node::SUCCESS);
    ASSERT_EQ(mover.orders.size(), 20u);
    for (const Ostrello::Target& order : mover.orders) {
        const Engine::Vector3 at = order.Position();
        EXPECT_EQ(at.y, 0);
        // The small tolerance allows for float rounding when a point lies right on the edge of the
        // ring.
        EXPECT_GE(glm::length(at), 10 - 1e-4f);
        EXPECT_LE(glm::length(at), 20 + 1e-4f);
    }

    log_.Clear();
    // Stone gets no Mover, so the missing component is reported during set-up and the tick fails.
    UtilityMachine& still = Agent("ai/wander-tree", "Stone");
    EXPECT_TRUE(
        log_.Contains(Engine::Log::Level::Error,
                      "AI Utility Machine on Stone does not contain a IMovement component, so Wander AI "
                      "Controller will not work"));
    EXPECT_EQ(Tick(still), Node::FAIL);
}

TEST_F(TargetingTest, TheTargeterAimsEveryTargeterAtTheNearestInterestNeverItself) {
    auto& lookout = Placed<Ostrello::GlobalSensor>("templates/lookout");
    // One body a step, so the sensor meets them in this order: what physics reports within one
    // step comes in no set order, and the tie below goes to the first met.
    Engine::SceneObject& gone = Body("Gone", {1, 0, 0}, "entities/wren");
    Step(2, 0.02);
    Engine::SceneObject& tie = Body("Tie", {3, 0, 0}, "entities/wren");
    Step(2, 0.02);
    Body("TieToo", {-3, 0, 0}, "entities/wren");
    Body("Far", {6, 0, 0}, "entities/fox");
    UtilityMachine& hunter = Hunter("ai/memory-tree", {0, 0, 0}, [&](UtilityMachine& machine) {
        machine.SetMemory<Ostrello::Sensor*>("Eye", &lookout);
    });
    Step(2, 0.02);
    // Gone, Tie, TieToo, Far and the hunter make five.
    ASSERT_EQ(lookout.Detections().size(), 5u);  // the hunter's own body among them
    ASSERT_EQ(&lookout.Detections()[0]->RepresentedObject(), &gone);
    // At distance 1 Gone would beat the ties at 3, so the choice of Tie below shows that a
    // destroyed entry is skipped and not merely outranked.
    world_->DestroyImmediate(gone);  // never left: listed still, and passed over

    EXPECT_EQ(Tick(hunter), Node::SUCCESS);
    // Both aims must get the target, the child's as well as the hunter's own.
    for (Testing::Aim* aim : Aims(hunter)) {
        ASSERT_NE(aim->targetable, nullptr);
        EXPECT_EQ(aim->targetable->MoveTarget().Transform(), &tie.GetTransform());  // the first of equals
    }

    // A filter narrows the choice to foxes: the nearest is the first hunter, never this one itself.
    UtilityMachine& picky = Hunter("ai/foxes-tree", {0, 0, 1});
    Step(2, 0.02);
    EXPECT_EQ(Tick(picky), Node::SUCCESS);
    // From (0, 0, 1) the first hunter is 1 away and Far about 6.1. The wrens fail the filter, and
    // the picky fox itself, at distance 0, is left out.
    EXPECT_EQ(Aims(picky)[0]->targetable->MoveTarget().Transform(), &hunter.GetTransform());
}

TEST_F(TargetingTest, WithoutAnInterestOrASensorTheTargetersAreCleared) {
    auto& lookout = Placed<Ostrello::GlobalSensor>("templates/lookout");
    UtilityMachine& hunter = Hunter("ai/foxes-tree", {0, 0, 0});
    Engine::SceneObject& fox = Body("Fox", {2, 0, 0}, "entities/fox");
    Step(2, 0.02);
    EXPECT_EQ(Tick(hunter), Node::SUCCESS);
    world_->DestroyImmediate(fox);
    EXPECT_EQ(Tick(hunter), Node::FAIL);
    // Clearing leaves an object whose move target is empty, not a null pointer, which is why the
    // pointer can be followed here.
    EXPECT_TRUE(Aims(hunter)[0]->targetable->MoveTarget().IsEmpty());
    // The destroyed fox is still listed beside the hunter, so the failure above came from passing
    // over both entries, not from an empty list.
    EXPECT_EQ(lookout.Detections().size(), 2u);

    UtilityMachine& blind = Hunter("ai/memory-tree", {0, 0, 0});  // nothing under "Eye"
    EXPECT_EQ(Tick(blind), Node::FAIL);
    // This aim was null before the tick, so even a search without a sensor writes the empty
    // target, down to the child.
    EXPECT_TRUE(Aims(blind)[1]->targetable->MoveTarget().IsEmpty());
}

TEST_F(TargetingTest, ADamagerHurtsWhatItReachesButNeverItself) {
    Load({{"templates/biter.yaml",
           "name: Biter\ncomponents:\n  - Life: {}\n  - Damager: {maxTargets: 2, damage: 7, range: 10}"},
          {"templates/stinger.yaml",
           "name: Stinger\ncomponents:\n  - SphereCollider: {}\n  - Life: {}\n  - Damager: {damage: 7, "
           "range: 10}"}});
    std::vector<Testing::Life*> others;
    for (int i = 1; i <= 3; ++i)
        others.push_back(&Body("Other", {0, 0, 2.0f * static_cast<float>(i)}).AddComponent<Testing::Life>());
    auto& biter = Placed<Ostrello::Damager>("templates/biter");
    Step(1, 0.02);
    const auto total = [&] {
        int sum = 0;
        for (const Testing::Life* life : others) sum += life->taken;
        return sum;
    };

    biter.Damage();  // three within reach, room for two
    EXPECT_EQ(biter.hitCount, 2);
    // Two hits of 7. Which two of the three bodies are hurt is left open, so the sum is checked
    // and not the single victims.
    EXPECT_EQ(total(), 14);

    // The ray goes ahead (+z) and hurts the first body it meets.
    for (Testing::Life* life : others) life->taken = 0;
    biter.damageMethod = Ostrello::Damager::DamageMethod::RAYCAST;
    biter.Damage();
    // The bodies stand at z = 2, 4 and 6, so the one at 2 shields the others from the ray.
    EXPECT_EQ(others[0]->taken, 7);
    EXPECT_EQ(total(), 7);

    // A damager inside the ball itself is not hurt by it.
    auto& stinger = Placed<Ostrello::Damager>("templates/stinger");
    Step(1, 0.02);
    stinger.Damage();
    // Four hits for three victims: the stinger's own collider is counted too, though no harm
    // follows from it. The biter has no collider and is not found.
    EXPECT_EQ(stinger.hitCount, 4);
    // The 7 left from the ray plus three new hits of 7 make 28; `taken` was not reset in between.
    EXPECT_EQ(total(), 7 + 21);
    EXPECT_EQ(stinger.GetSceneObject().GetComponent<Testing::Life>()->taken, 0);
    EXPECT_EQ(biter.GetSceneObject().GetComponent<Testing::Life>()->taken, 0);
}

}  // namespace

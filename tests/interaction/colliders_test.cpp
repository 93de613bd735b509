/*
 * Checks how triggers, collision events and propagators answer to bodies and forces. The first
 * tests let a ball fall through a gate onto a floor, with a journal recording the events raised;
 * the later ones call filters, triggers and effects directly, with tables of inputs. The journal
 * has to be listening before the first physics step, or the entry into the gate could be missed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interaction_fixture.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/transform.h"
#include "interaction/colliders/collision_effects.h"
#include "interaction/colliders/collision_events.h"
#include "interaction/colliders/propagators.h"
#include "interaction/colliders/triggers.h"
#include "services/timing/scene_object_time.h"

namespace {

using Ostrello::Colliders::Trigger;
using Ostrello::Colliders::TriggerStay;

/// What a drop scene's components raised, in order.
struct Journal {
    std::vector<std::string> entries;
    // The listeners capture this journal's address, so it must stay in place and outlive the
    // events of the scene it watches. The scene needs a Gate, and a Floor with at least two
    // collision events.
    void Watch(Engine::SceneObject& drop) {
        Engine::SceneObject& gate = *drop.Find("Gate");
        gate.GetComponent<Trigger>()->OnVolumeEntered.AddListener(
            [this](Engine::Component* c) { Note("enter", c); });
        gate.GetComponent<Trigger>()->OnVolumeExited.AddListener(
            [this](Engine::Component* c) { Note("exit", c); });
        gate.GetComponent<TriggerStay>()->onVolumeStay.AddListener([this](Engine::Component*) { stays++; });
        auto& events = drop.Find("Floor")->GetComponent<Ostrello::CollisionEvents>()->collisionEvents;
        events[0].OnCollide.AddListener([this](float force) {
            entries.push_back("collide");
            forces.push_back(force);
        });
        // Not expected to fire: an entry from here would make the list differ from the expected
        // one.
        events[1].OnCollide.AddListener([this](float) { entries.push_back("wrong layer"); });
    }
    void Note(const std::string& what, Engine::Component* collider) {
        // A null collider is recorded as "none" and not dereferenced.
        entries.push_back(what + " " + (collider ? collider->GetSceneObject().name : "none"));
    }
    // Counted and kept out of the entries, because the number of stays depends on how many frames
    // the ball spends in the gate.
    int stays = 0;
    std::vector<float> forces;
};

class Colliders : public Testing::InteractionTest {
protected:
    void Drop(const std::string& path, Journal& journal) {
        Engine::SceneObject& drop = Spawn(path);
        // Subscribing comes before stepping, so the whole fall is recorded.
        journal.Watch(drop);
        drop_ = &drop;
        Step(90, 1.0 / 60);  // a second and a half: through the gate and onto the floor
    }
    Engine::SceneObject* drop_ = nullptr;
};

TEST_F(Colliders, AFallingBodyPassesATriggerAndHitsAColliderIn3DAnd2D) {
    for (const char* path : {"templates/colliders/drop-3d", "templates/colliders/drop-2d"}) {
        SCOPED_TRACE(path);
        Journal journal;
        Drop(path, journal);
        // Comparing the whole list checks order and number together: one entry, one exit, then a
        // single collision although the run goes on after the landing.
        EXPECT_EQ(journal.entries, (std::vector<std::string>{"enter Ball", "exit Ball", "collide"}));
        EXPECT_GT(journal.stays, 0);
        ASSERT_EQ(journal.forces.size(), 1u);
        EXPECT_GT(journal.forces[0], 0.5f);
        EXPECT_GT(drop_->Find("Sparks")->GetComponent<Engine::ParticleSystem>()->ParticleCount(), 0)
            << "the landing burst from the shared system";
        // The step lets the destruction take effect before the next path spawns its own scene,
        // while the journal is still in scope.
        world_->Destroy(*drop_);
        Step();
    }
}

TEST_F(Colliders, TheGroundedControlFollowsTheContact) {
    Journal journal;
    Drop("templates/colliders/drop-3d", journal);
    auto& grounded = *drop_->Find("Floor")->GetComponent<Ostrello::ColliderGroundedControl>();
    EXPECT_TRUE(grounded.Contacting());
    EXPECT_EQ(grounded.Contact(), drop_->Find("Ball")->GetComponent<Engine::SphereCollider>());
    EXPECT_NEAR(grounded.ContactPoint().y, 0.5f, 0.1f);
    // Clears the remembered contact although the ball has not moved. The sensor below has a
    // control of its own, which still reports contact.
    grounded.Initialize();
    EXPECT_FALSE(grounded.Contacting());
    auto& forwarded = *drop_->Find("Floor/Sensor")->GetComponent<Ostrello::ColliderGroundedControl>();
    EXPECT_TRUE(forwarded.Contacting()) << "the propagator forwards to inactive receivers too";
}

TEST_F(Colliders, FiltersTakeLayersAndTagsAndAnEmptyMaskRejectsAll) {
    Engine::SceneObject& drop = Spawn("templates/colliders/drop-3d");
    auto& trigger = *drop.Find("Gate")->GetComponent<Trigger>();
    Engine::SceneObject& ball = *drop.Find("Ball");
    struct Row {
        int mask;
        std::string tagFilter;
        std::string tag;
        bool passes;
    };
    for (const Row& row :
         {Row{8, "", "Untagged", true}, Row{8, "Player", "Player", true}, Row{8, "Player", "Enemy", false},
          Row{1, "", "Player", false}, Row{0, "", "", false}}) {
        // Layer masks hold one bit per layer. Mask 8 is 1 << 3 and lets the ball through, so the
        // ball is on layer 3; mask 1 covers layer 0 alone and rejects it whatever its tag. An
        // empty tag filter accepts the tag "Untagged", while "Player" rejects "Enemy".
        trigger.layerFilter = row.mask;
        trigger.tagFilter = row.tagFilter;
        ball.tag = row.tag;
        // Despite its name, IsFiltered returns true for an object that passes the filter.
        EXPECT_EQ(trigger.IsFiltered(ball), row.passes) << row.mask << " " << row.tagFilter << " " << row.tag;
    }
    EXPECT_TRUE(trigger.IsInside(drop.Find("Gate")->GetComponent<Engine::BoxCollider>()));
    EXPECT_FALSE(trigger.IsInside(drop.Find("Floor")->GetComponent<Engine::BoxCollider>()));
}

TEST_F(Colliders, ATimeScaleTriggerEasesTheOwnTimeOfWhatPassesItsFilter) {
    Engine::SceneObject& zone = Create("Zone");
    zone.AddComponent<Engine::BoxCollider>().SetTrigger(true);
    auto& trigger = zone.AddComponent<Ostrello::Colliders::SceneObjectTimescaleTrigger>();
    trigger.timeScale = 0.25f;
    // -1 has all bits set, so every layer passes.
    trigger.layerFilter = -1;
    Engine::SceneObject& ball = Create("Ball");
    auto& time = ball.AddComponent<Ostrello::SceneObjectTime>();
    auto& collider = ball.AddComponent<Engine::SphereCollider>();
    auto& plain = Create("Plain").AddComponent<Engine::SphereCollider>();
    struct Row {
        const char* what;
        bool entering;
        int layerFilter;
        float scale;
    };
    // The rows build on each other: entering eases the scale to 0.25, leaving brings it back to 1,
    // and the filtered entry must then leave it at 1.
    for (const Row& row :
         {Row{"enters", true, -1, 0.25f}, Row{"leaves", false, -1, 1}, Row{"filtered out", true, 0, 1}}) {
        SCOPED_TRACE(row.what);
        trigger.layerFilter = row.layerFilter;
        const bool passed = row.entering ? trigger.OnEnter(collider) : trigger.OnExit(collider);
        EXPECT_EQ(passed, row.layerFilter != 0);
        Step(30);  // past the keeper's half-second ease
        EXPECT_FLOAT_EQ(time.timeScaleMultiplier, row.scale);
    }
    trigger.layerFilter = -1;
    // The return value tells whether the filter let the collider through, not whether a time scale
    // was changed.
    EXPECT_TRUE(trigger.OnEnter(plain));  // no time keeper of its own: left alone
}

TEST_F(Colliders, ATriggerWithoutATriggerColliderSaysSo) {
    Engine::SceneObject& object = Create("Bare");
    object.SetActive(false);
    // The collider is left solid, and activating the object is what brings out the error.
    object.AddComponent<Engine::BoxCollider>();
    object.AddComponent<Trigger>();
    object.SetActive(true);
    EXPECT_TRUE(
        log_.Contains(Engine::Log::Level::Error, "Bare does not have a collider marked as a trigger"));
}

TEST_F(Colliders, EmissionGrowsWithForceUpToItsMaximum) {
    Ostrello::CollisionEffect effect;
    struct Row {
        float force;
        int count;
    };
    // With the default settings no force still gives one particle, and force 100 reaches the ten
    // that force 250 cannot exceed.
    for (const Row& row : {Row{0, 1}, Row{55, 5}, Row{100, 10}, Row{250, 10}})
        EXPECT_EQ(effect.GetEmitCount(row.force), row.count);
    // A zero threshold leaves no range to scale the force by, so the maximum is expected for a
    // force of 3.
    effect.maxForceThreshold = 0;
    EXPECT_EQ(effect.GetEmitCount(3), 10) << "no threshold: the most at once";
    EXPECT_TRUE(effect.ReactsToMaterial(nullptr));
}

TEST_F(Colliders, AppliedForcesRaiseTheEventsThroughAPropagator) {
    Engine::SceneObject& holder = Create("Holder");
    holder.SetActive(false);
    auto& propagator = holder.AddComponent<Ostrello::ForcePropagator>();
    auto& events = holder.CreateChild("Part").AddComponent<Ostrello::CollisionEvents>();
    // Sized before the listeners are added, since resizing a vector may move its elements.
    events.collisionEvents.resize(2);
    events.collisionEvents[0].layermask = 1;
    events.collisionEvents[1].layermask = 1;
    events.collisionEvents[1].forceThreshold = 20;
    std::vector<float> raised;
    for (auto& event : events.collisionEvents)
        event.OnCollide.AddListener([&](float force) { raised.push_back(force); });
    holder.SetActive(true);
    Step();
    propagator.ApplyForce({0, 0, 0}, 10, 1);  // exactly the first threshold: nothing
    propagator.ApplyForce({0, 0, 0}, 10.5f, 1);
    // The comparison is strict, so 10 raises nothing. 10.5 passes the first threshold but not the
    // second event's 20, which leaves one entry.
    EXPECT_EQ(raised, std::vector<float>{10.5f});
    // The test never registers a receiver: the propagator found the child's component itself.
    ASSERT_EQ(propagator.receivers.size(), 1u);
}

}  // namespace

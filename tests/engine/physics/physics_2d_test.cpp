/*
 * Checks 2D physics by building small scenes, stepping them at 0.02 s and comparing positions,
 * velocities and logged hooks with hand-worked values. The fixture supplies placed objects and
 * dynamic discs, and the tests attach a ContactLog where they need to see contacts. Bodies are
 * configured right after they are created and before the first step that should feel the settings.
 * Numeric bounds are loose where the result depends on the solver and tight where geometry alone
 * decides it.
 */
#include <array>
#include <cmath>

#include "base/rotation.h"
#include "contact_log.h"
#include "engine/world_fixture.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Testing::ContactLog;

class Physics2D : public Testing::WorldTest {
protected:
    Physics2D() {
        Engine::TypeRegistry::Add<ContactLog, Engine::Component>("ContactLog");
        // The same 0.02 s that the tests pass to Step, so a number of steps converts directly into
        // simulated time: 50 make one second.
        Engine::Time::SetFixedDeltaTime(0.02f);
    }
    Engine::SceneObject& Place(const std::string& name, Vector2 position, int layer = 0) {
        auto& object = Create(name);
        object.layer = layer;
        object.GetTransform().SetPosition({position.x, position.y, 0});
        return object;
    }
    // Returns the body rather than the object, and the tests reach the object through it. They
    // count on the collider's default radius of 0.5: a disc resting on y = 0 has its centre at
    // 0.5.
    Engine::Rigidbody2D& Disc(const std::string& name, Vector2 position, int layer = 0) {
        auto& disc = Place(name, position, layer);
        disc.AddComponent<Engine::CircleCollider2D>();
        return disc.AddComponent<Engine::Rigidbody2D>();
    }
    // Rounds to the nearest step, since a quotient that lands just under a whole number would lose
    // a step if it were cut off.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / 0.02)), 0.02); }
};

TEST_F(Physics2D, AFallingBodyLandsAndReportsEnterStayAndExitWithNormalImpulses) {
    auto& ground = Place("Ground", {0, -0.5f});
    ground.AddComponent<Engine::BoxCollider2D>().SetSize({10, 1});
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& disc = Disc("Disc", {0, 2});
    disc.SetMass(2);
    auto& log = disc.GetSceneObject().AddComponent<ContactLog>();

    // Stops at the first event, so the log holds the enter alone and no stay yet. Sixty steps are
    // 1.2 s, ample for a fall of 1.5 m, which takes about 0.55 s.
    for (int i = 0; i < 60 && log.events.empty(); ++i) Step(1, 0.02);
    ASSERT_EQ(log.events, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(groundLog.events, (std::vector<std::string>{"CollisionEnter:Disc"}));
    // 2 kg arriving at about 5.4 m/s.
    EXPECT_GT(log.normalImpulse2D, 6.0f);
    // 2 kg times 5.4 m/s is about 10.8, well inside both bounds.
    EXPECT_LT(log.normalImpulse2D, 16.0f);
    // The normal points towards the object that receives the hook: up for the disc, down for the
    // ground.
    EXPECT_NEAR(log.normal2D.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundLog.normal2D.y, -1.0f, 1e-3f);

    StepSeconds(1);
    EXPECT_NEAR(disc.GetTransform().Position().y, 0.5f, 0.02f);
    // One second is 50 steps, so a stay has to come on nearly every one of them.
    EXPECT_GT(log.Count("CollisionStay:Ground"), 40);
    // At rest the contact carries the weight for one step: 2 * 9.81 * 0.02 is about 0.39.
    EXPECT_NEAR(log.normalImpulse2D, 2 * 9.81f * 0.02f, 0.05f);

    // Lifting the disc through its transform ends the contact, and the next step must report it to
    // both sides.
    disc.GetTransform().SetPosition({0, 5, 0});
    Step(1, 0.02);
    EXPECT_EQ(log.events.back(), "CollisionExit:Ground");
    EXPECT_EQ(groundLog.events.back(), "CollisionExit:Disc");
}

TEST_F(Physics2D, ABodyPassingThroughATriggerEntersAndLeavesOnceAndNotAfterItIsDestroyed) {
    auto& gate = Place("Gate", {0, 0});
    gate.AddComponent<Engine::BoxCollider2D>().SetTrigger(true);
    auto& gateLog = gate.AddComponent<ContactLog>();
    auto& runner = Disc("Runner", {-3, 0});
    runner.SetGravityScale(0);
    // At 10 m/s for one second the runner goes from x = -3 to about 7, right through the gate
    // around 0.
    runner.SetVelocity({10, 0});
    StepSeconds(1);
    EXPECT_EQ(gateLog.Count("TriggerEnter:Runner"), 1);
    EXPECT_EQ(gateLog.Count("TriggerExit:Runner"), 1);
    EXPECT_GT(runner.GetTransform().Position().x, 5.0f);  // a trigger stops nothing

    auto& sitter = Disc("Sitter", {0, 0});
    sitter.SetGravityScale(0);
    // The sitter starts inside the gate, so it has to be reported without having moved in.
    Step(2, 0.02);
    ASSERT_EQ(gateLog.Count("TriggerEnter:Sitter"), 1);
    world_->Destroy(sitter.GetSceneObject());
    // Steps on after the destruction, so that a late exit would show up in the log.
    Step(3, 0.02);
    EXPECT_EQ(gateLog.Count("TriggerExit:Sitter"), 0);
}

TEST_F(Physics2D, QueriesRespectLayerMasksAndTheTriggerSwitch) {
    Place("Wall", {5, 0}, 2).AddComponent<Engine::BoxCollider2D>();
    Place("Mist", {3, 0}, 3).AddComponent<Engine::CircleCollider2D>().SetTrigger(true);
    struct Case {
        int mask;
        bool hitTriggers;
        const char* expected;
        std::size_t overlapping;
    };
    // Mist at x = 3 lies before Wall at x = 5 on the ray. The circle around x = 4 with radius 1
    // reaches into both, so the counts differ through mask and switch alone.
    const Case cases[] = {
        {Engine::AllLayers, true, "Mist", 2},
        {Engine::AllLayers, false, "Wall", 1},
        {1 << 2, true, "Wall", 1},
        {1 << 3, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " triggers " << c.hitTriggers);
        // One switch on Physics governs the 2D queries as well.
        Engine::Physics::SetQueriesHitTriggers(c.hitTriggers);
        Engine::RaycastHit2D hit;
        bool found = Engine::Physics2D::Raycast({0, 0}, {1, 0}, hit, 100, c.mask);
        // Stops the test on a mismatch, before a collider is read from a hit that may not be
        // there.
        ASSERT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider->GetSceneObject().name, c.expected);
        }
        EXPECT_EQ(Engine::Physics2D::OverlapCircle({4, 0}, 1, c.mask).size(), c.overlapping);
    }
    // The switch is static and the last case left it off; the count below needs triggers to be
    // found again.
    Engine::Physics::SetQueriesHitTriggers(true);
    Engine::RaycastHit2D hit;
    ASSERT_TRUE(Engine::Physics2D::Raycast({0, 0}, {1, 0}, hit, 100, 1 << 2));
    // The wall is one unit wide, so its near face is at 5 - 0.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    std::array<Engine::Collider2D*, 1> one{};
    // Two colliders overlap here, but the result is capped by the buffer's single slot.
    EXPECT_EQ(Engine::Physics2D::OverlapCircle({4, 0}, 1, one), 1);
}

TEST_F(Physics2D, MassIsSetOrComesFromTheCollidersAndImpulsesChangeVelocityByIt) {
    auto& body = Disc("Disc", {0, 0});
    body.SetGravityScale(0);
    body.SetMass(4);
    body.AddForce({8, 0}, Engine::ForceMode2D::Impulse);
    // The impulse acts at once, without a step: 8 / 4 = 2.
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-4f);
    body.SetUseAutoMass(true);
    // Changing the density after auto mass is switched on must still reach the body: 2 * pi * 0.5
    // * 0.5 is about 1.57.
    body.GetSceneObject().GetComponent<Engine::CircleCollider2D>()->SetDensity(2);
    EXPECT_NEAR(body.Mass(), 2 * 3.14159265f * 0.25f, 1e-3f);  // density times the disc's area
}

TEST_F(Physics2D, AHingeKeepsTwoBodiesTogether) {
    auto& post = Disc("Post", {0, 3});
    post.SetBodyType(Engine::RigidbodyType2D::Static);
    auto& arm = Disc("Arm", {1, 3});
    auto& hinge = arm.GetSceneObject().AddComponent<Engine::HingeJoint2D>();
    hinge.connectedBody = &post;
    // The anchor is in the arm's own space: (1, 3) + (-1, 0) is the post's centre, which makes the
    // arm one unit long.
    hinge.anchor = {-1, 0};
    StepSeconds(0.4);
    ASSERT_TRUE(hinge.IsConnected());
    Vector3 arc = arm.GetTransform().Position() - post.GetTransform().Position();
    EXPECT_LT(arc.y, -0.5f);
    // The distance must hold while the arm swings; a body falling freely from here would have
    // drifted away from the post.
    EXPECT_NEAR(glm::length(arc), 1.0f, 0.05f);
}

TEST_F(Physics2D, ASceneWithoutCollidersMakesNoPhysicsWorld) {
    Create("Empty");
    Step(5, 0.02);
    Engine::RaycastHit2D hit;
    EXPECT_FALSE(Engine::Physics2D::Raycast({0, 0}, {1, 0}, hit));
    EXPECT_TRUE(Engine::Physics2D::OverlapCircle({0, 0}, 10).empty());
    // Looked up after the queries, which shows that asking does not create a world either.
    EXPECT_EQ(Engine::PhysicsWorld2D::Find(), nullptr);
}

}  // namespace

namespace {

// A quarter turn swaps the half sizes 2 and 1, so the bounds run from 0 to 2 in x and 0 to 4 in y,
// and the object's z of 5 is dropped to 0.
TEST_F(Physics2D, ACollidersBoundsAreFlatAndCoverItsTurnedShape) {
    auto& object = Create("Turned");
    object.GetTransform().SetPosition({1, 2, 5});
    object.GetTransform().SetRotation(Engine::Rotation::Euler({0, 0, 90}));
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    box.SetSize({4, 2});
    const Engine::Bounds bounds = box.GetBounds();
    EXPECT_NEAR(bounds.center.x, 1, 1e-5);
    EXPECT_NEAR(bounds.center.z, 0, 1e-5);
    EXPECT_NEAR(bounds.extents.x, 1, 1e-5);
    EXPECT_NEAR(bounds.extents.y, 2, 1e-5);
    // Both points tell the turned box from the unturned one, which would end at y = 3 and reach to
    // x = 3.
    EXPECT_TRUE(bounds.Contains({1.5f, 3.5f, 0}));
    EXPECT_FALSE(bounds.Contains({2.5f, 2, 0}));
}

}  // namespace

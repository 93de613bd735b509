/*
 * Checks 3D physics through scenes stepped at 0.02 s: contact hooks, spatial queries, layer
 * filtering, collider geometry and hinge joints. Fixture helpers build the recurring objects and
 * return the component a test goes on to configure, before the next step puts it to use. Outcomes
 * are read back from transforms, velocities, query results and ContactLog strings. Several tests
 * run a table of cases, or two bodies side by side that differ in one setting, so that a
 * difference in outcome can be put down to that setting.
 */
#include <array>
#include <cmath>

#include "contact_log.h"
#include "engine/world_fixture.h"

#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {

using Engine::Vector3;
using Testing::ContactLog;

class Physics3D : public Testing::WorldTest {
protected:
    Physics3D() {
        Engine::TypeRegistry::Add<ContactLog, Engine::Component>("ContactLog");
        // Matches the step length the tests pass to Step, so step counts and seconds convert by
        // 0.02.
        Engine::Time::SetFixedDeltaTime(0.02f);
    }
    Engine::SceneObject& Place(const std::string& name, Vector3 position) {
        auto& object = Create(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // A static slab 10 m wide whose top is at y = 0.
    Engine::BoxCollider& Ground(int layer = 0) {
        auto& ground = Place("Ground", {0, -0.5f, 0});
        ground.layer = layer;
        auto& box = ground.AddComponent<Engine::BoxCollider>();
        box.SetSize({10, 1, 10});
        return box;
    }
    // Tests rely on the defaults of these components: a radius of 0.5, so a resting ball sits at y
    // = 0.5, and a mass of 1 kg, so its impulse equals its change of speed.
    Engine::Rigidbody& Ball(const std::string& name, Vector3 position, int layer = 0) {
        auto& ball = Place(name, position);
        ball.layer = layer;
        ball.AddComponent<Engine::SphereCollider>();
        return ball.AddComponent<Engine::Rigidbody>();
    }
    /// A box body of 1 kg, `size` on each side, and a hinge on it about z.
    Engine::HingeJoint& Hinged(const std::string& name, Vector3 position, float size = 0.2f,
                               bool gravity = true) {
        auto& object = Place(name, position);
        object.AddComponent<Engine::BoxCollider>().SetSize({size, size, size});
        object.AddComponent<Engine::Rigidbody>().SetUseGravity(gravity);
        auto& hinge = object.AddComponent<Engine::HingeJoint>();
        // Turning about z keeps every swing in the x-y plane, where gravity can drive it.
        hinge.axis = {0, 0, 1};
        // Has no connected body yet. Left that way the hinge holds to a point of the world; a test
        // that wants a partner sets it before stepping.
        return hinge;
    }
    // Kinematic, so neither gravity nor the pull of a hinge moves it, and it serves as a fixed
    // point.
    Engine::Rigidbody& Post(Vector3 position, float size = 0.2f) {
        auto& post = Place("Post", position);
        post.AddComponent<Engine::BoxCollider>().SetSize({size, size, size});
        auto& body = post.AddComponent<Engine::Rigidbody>();
        body.SetKinematic(true);
        return body;
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / 0.02)), 0.02); }
};

TEST_F(Physics3D, AFallingBodyLandsAndReportsEnterStayAndExitWithItsImpulse) {
    auto& ground = Ground();
    auto& groundLog = ground.GetSceneObject().AddComponent<ContactLog>();
    auto& ball = Ball("Ball", {0, 2, 0});
    auto& log = ball.GetSceneObject().AddComponent<ContactLog>();

    StepSeconds(0.5);  // 1.5 m of fall takes 0.55 s
    // After 25 steps the ball has fallen roughly 1.2 of the 1.5 m, so an event by now would mean
    // contact was reported too early.
    EXPECT_TRUE(log.events.empty());
    // Ends at the first event, to catch the enter before a stay can follow; 20 steps allow another
    // 0.4 s.
    for (int i = 0; i < 20 && log.events.empty(); ++i) Step(1, 0.02);
    ASSERT_EQ(log.events, (std::vector<std::string>{"CollisionEnter:Ground"}));
    EXPECT_EQ(groundLog.events, (std::vector<std::string>{"CollisionEnter:Ball"}));
    // It arrives at about 5.4 m/s; a ball that does not bounce takes all of that momentum.
    EXPECT_GT(log.impulse.y, 3.0f);
    EXPECT_LT(log.impulse.y, 8.0f);
    // Both sides see the same impulse with opposite signs, each as the push on the object that
    // receives the hook.
    EXPECT_NEAR(glm::length(groundLog.impulse), glm::length(log.impulse), 1e-3f);
    EXPECT_LT(groundLog.impulse.y, 0.0f);
    EXPECT_NEAR(log.normal.y, 1.0f, 1e-3f);
    EXPECT_GE(log.points, 1u);

    StepSeconds(1);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
    // The ball rests for most of these 50 steps, and each resting step should bring a stay.
    EXPECT_GT(log.Count("CollisionStay:Ground"), 40);
    // Resting, the ground holds up its weight each step: m g dt.
    EXPECT_NEAR(log.impulse.y, 9.81f * 0.02f, 0.05f);

    ball.GetTransform().SetPosition({0, 5, 0});
    Step(1, 0.02);
    EXPECT_EQ(log.events.back(), "CollisionExit:Ground");
    EXPECT_EQ(groundLog.events.back(), "CollisionExit:Ball");
    // One exit for the whole contact, however many stays came before it.
    EXPECT_EQ(log.Count("CollisionExit:Ground"), 1);
}

TEST_F(Physics3D, ABodyPassingThroughATriggerEntersAndLeavesOnce) {
    auto& gate = Place("Gate", {0, 0, 0});
    gate.AddComponent<Engine::BoxCollider>().SetTrigger(true);
    auto& gateLog = gate.AddComponent<ContactLog>();
    auto& visitor = Ball("Visitor", {-3, 0, 0});
    visitor.SetKinematic(true);
    auto& log = visitor.GetSceneObject().AddComponent<ContactLog>();

    // Moves from x = -3 to 3 in steps of 0.2. Ball and gate overlap while x is between -1 and 1,
    // which is about nine positions, so more than three stays are sure to fit.
    for (int i = 0; i <= 30; ++i) {
        visitor.MovePosition({-3.0f + 0.2f * static_cast<float>(i), 0, 0});
        Step(1, 0.02);
    }
    EXPECT_EQ(log.Count("TriggerEnter:Gate"), 1);
    EXPECT_EQ(log.Count("TriggerExit:Gate"), 1);
    EXPECT_GT(log.Count("TriggerStay:Gate"), 3);
    EXPECT_EQ(gateLog.Count("TriggerEnter:Visitor"), 1);
    EXPECT_EQ(gateLog.Count("TriggerExit:Visitor"), 1);
    // A trigger contact must not also arrive as a collision.
    EXPECT_EQ(log.Count("CollisionEnter:Gate"), 0);
}

TEST_F(Physics3D, NoExitIsReportedForAnObjectDestroyedInsideATrigger) {
    auto& gate = Place("Gate", {0, 0, 0});
    gate.AddComponent<Engine::SphereCollider>().SetTrigger(true);
    auto& gateLog = gate.AddComponent<ContactLog>();
    gateLog.failOnEnter = true;  // a failing hook ends only itself
    auto& visitor = Ball("Visitor", {0, 0, 0});
    visitor.SetUseGravity(false);
    // The ball is created in the middle of the gate with gravity off, so it stays inside until it
    // is destroyed.
    Step(2, 0.02);
    // The log notes the event before it throws, so the failed hook still counts.
    ASSERT_EQ(gateLog.Count("TriggerEnter:Visitor"), 1);
    world_->Destroy(visitor.GetSceneObject());
    // Several more steps after the failure and the destruction: the simulation has to carry on,
    // and an exit that came late would be caught.
    Step(5, 0.02);
    EXPECT_EQ(gateLog.Count("TriggerExit:Visitor"), 0);
    // The exception goes no further than the engine, which writes its text to the log as an error.
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "broken on purpose"));
}

TEST_F(Physics3D, QueriesRespectLayerMasksAndTheTriggerSwitch) {
    auto& wall = Place("Wall", {0, 0, 5});
    wall.layer = 2;
    wall.AddComponent<Engine::BoxCollider>();
    auto& mist = Place("Mist", {0, 0, 3});
    mist.layer = 3;
    mist.AddComponent<Engine::SphereCollider>().SetTrigger(true);

    struct Case {
        int mask;
        bool hitTriggers;
        const char* expected;     // the first object along the ray, or null for none
        std::size_t overlapping;  // of the two, both within reach of the ball
    };
    // Mist starts at z = 2.5 and Wall at 4.5, so the ray meets Mist first unless mask or switch
    // removes it. The last row names a layer that holds neither object.
    const Case cases[] = {
        {Engine::AllLayers, true, "Mist", 2},
        {Engine::AllLayers, false, "Wall", 1},
        {1 << 2, true, "Wall", 1},
        {1 << 3, true, "Mist", 1},
        {1 << 3, false, nullptr, 0},
        {1 << 5, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " triggers " << c.hitTriggers);
        // Covers rays and overlaps alike, which is why each row lists an expected result for both.
        Engine::Physics::SetQueriesHitTriggers(c.hitTriggers);
        Engine::RaycastHit hit;
        bool found = Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask);
        EXPECT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider->GetSceneObject().name, c.expected);
        }
        // Centred between the two objects, with radius 1 reaching to z = 3 and z = 5.
        std::vector<Engine::Collider*> near = Engine::Physics::OverlapSphere({0, 0, 4}, 1.0f, c.mask);
        EXPECT_EQ(near.size(), c.overlapping);
    }
    // The last cases turned triggers off; the switch is static, so it is put back rather than left
    // for whatever runs next.
    Engine::Physics::SetQueriesHitTriggers(true);
    Engine::RaycastHit hit;
    // The direction has length 2, yet the distance below is still 4.5: it is measured in world
    // units and not in multiples of the direction.
    ASSERT_TRUE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 100, 1 << 2));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The same wall at 4.5 lies beyond a maximum distance of 4.
    EXPECT_FALSE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f, 1 << 2));

    // Moving a static collider's object moves what queries find.
    wall.GetTransform().SetPosition({0, 0, 10});
    // No step comes between the move and the query, so the query itself must see the new position:
    // 10 - 0.5 = 9.5.
    ASSERT_TRUE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 2));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(Physics3D, TheFixedBufferOverlapFindsEachColliderOnceAndStopsAtItsEnd) {
    for (int i = 0; i < 5; ++i)
        Place("Stone", {static_cast<float>(i) * 0.1f, 0, 0}).AddComponent<Engine::SphereCollider>();
    std::array<Engine::Collider*, 3> buffer{};
    // All five stones lie within reach, but the return value counts the entries written, not the
    // matches there are.
    EXPECT_EQ(Engine::Physics::OverlapSphere({0, 0, 0}, 1, buffer), 3);
    std::array<Engine::Collider*, 8> roomy{};
    EXPECT_EQ(Engine::Physics::OverlapSphere({0, 0, 0}, 1, roomy), 5);
    // The ball around y = 3 ends at y = 2, far above the stones, whose tops are at 0.5. Entries
    // from the previous call do not add to the count.
    EXPECT_EQ(Engine::Physics::OverlapSphere({0, 3, 0}, 1, roomy), 0);
}

TEST_F(Physics3D, TheLayerMatrixLetsABodyFallThroughLayersThatDoNotCollide) {
    // Turns off just the pair of layers 1 and 2; the solid ball in layer 0 still meets the ground
    // in layer 2.
    Engine::Physics::SetLayersCollide(1, 2, false);
    Ground(2);
    auto& ghost = Ball("Ghost", {0, 1, 0}, 1);
    auto& solid = Ball("Solid", {3, 1, 0}, 0);
    StepSeconds(1);
    // Below -1 means below the underside of the slab, so the ghost went through it and is not
    // merely sunk into it.
    EXPECT_LT(ghost.GetTransform().Position().y, -1.0f);
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(Physics3D, ColliderShapesGiveBoundsAndClosestPoints) {
    auto& object = Place("Shape", {1, 2, 3});
    object.GetTransform().SetLocalScale({2, 2, 2});
    auto& box = object.AddComponent<Engine::BoxCollider>();
    // The centre is in local space and scales with the object: 0.5 * 2 = 1, which puts the box at
    // x = 1 + 1 = 2. Its half size becomes 1, so it spans 1 to 3 in x and y, and 2 to 4 in z.
    box.SetCenter({0.5f, 0, 0});
    Engine::Bounds bounds = box.GetBounds();
    EXPECT_NEAR(bounds.center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 1.0f, 1e-5f);
    EXPECT_TRUE(bounds.Contains({2.9f, 2.9f, 3.9f}));
    EXPECT_FALSE(bounds.Contains({3.1f, 2, 3}));
    // The other box starts at 3.5 - 0.6 = 2.9, just inside the edge at 3. With 0.4 it starts at
    // 3.1 and misses.
    EXPECT_TRUE(bounds.Intersects(Engine::Bounds{{3.5f, 2, 3}, {0.6f, 0.1f, 0.1f}}));
    EXPECT_FALSE(bounds.Intersects(Engine::Bounds{{3.5f, 2, 3}, {0.4f, 0.1f, 0.1f}}));
    Vector3 closest = box.ClosestPoint({10, 2, 3});
    EXPECT_NEAR(closest.x, 3.0f, 1e-5f);
    // A point within the collider is its own closest point and is not pushed out to the surface.
    EXPECT_EQ(box.ClosestPoint({2, 2, 3}), Vector3(2, 2, 3));  // inside

    auto& capsule =
        Place("Capsule", {0, 0, 0}).AddComponent<Engine::CapsuleCollider>();  // radius 0.5, height 2
    // The height of 2 includes the round ends, so the capsule reaches 1 up and down from its
    // centre.
    EXPECT_NEAR(capsule.GetBounds().extents.y, 1.0f, 1e-5f);
    EXPECT_NEAR(capsule.ClosestPoint({0, 5, 0}).y, 1.0f, 1e-5f);
    // At y = 0.2 the side is still straight, so the closest point lies one radius from the axis.
    EXPECT_NEAR(capsule.ClosestPoint({3, 0.2f, 0}).x, 0.5f, 1e-5f);
}

TEST_F(Physics3D, AHingeKeepsTwoBodiesTogetherWhileOneSwings) {
    auto& post = Place("Post", {0, 3, 0});
    post.AddComponent<Engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    auto& postBody = post.AddComponent<Engine::Rigidbody>();
    postBody.SetKinematic(true);
    auto& arm = Place("Arm", {1, 3, 0});
    arm.AddComponent<Engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    arm.AddComponent<Engine::Rigidbody>();
    auto& hinge = arm.AddComponent<Engine::HingeJoint>();
    hinge.connectedBody = &postBody;
    // In the arm's space: (1, 3, 0) + (-1, 0, 0) is the post's centre, so the arm turns around it
    // at a distance of 1.
    hinge.anchor = {-1, 0, 0};
    hinge.axis = {0, 0, 1};

    StepSeconds(0.4);  // about a quarter swing
    ASSERT_TRUE(hinge.IsConnected());
    Vector3 arc = arm.GetTransform().Position() - post.GetTransform().Position();
    EXPECT_LT(arm.GetTransform().Position().y, 2.5f);  // it swung down
    EXPECT_NEAR(glm::length(arc), 1.0f, 0.05f);
    EXPECT_NEAR(arc.z, 0.0f, 0.01f);  // about the hinge's axis only

    // Without the hinge it falls away.
    arm.GetComponent<Engine::HingeJoint>()->SetEnabled(false);
    StepSeconds(1);
    // One second of free fall covers about 4.9 m, far more than the unit the hinge allowed.
    EXPECT_GT(glm::length(arm.GetTransform().Position() - post.GetTransform().Position()), 3.0f);
}

TEST_F(Physics3D, AHingeHoldsTheConnectedBodyAtItsConnectedAnchor) {
    Engine::Rigidbody& post = Post({0, 3, 0});
    auto& hinge = Hinged("Arm", {1, 3, 0});
    hinge.connectedBody = &post;
    hinge.anchor = {-1, 0, 0};
    // The connected anchor is worked out when the hinge connects during the step, so it can't be
    // read before. The arm's anchor is at (0, 3, 0) in the world, the post's own position.
    Step(1, 0.02);
    EXPECT_NEAR(glm::length(hinge.connectedAnchor), 0, 1e-4) << "worked out: the post's own origin";

    // Held by its own middle at a point of the world half a unit away, it is drawn there.
    auto& pinned = Hinged("Free", {2, 3, 0}, 0.2f, false);
    // Switched off, or the chosen point would be replaced by one that fits where the body already
    // is. With no connected body the point is taken in world space.
    pinned.autoConfigureConnectedAnchor = false;
    pinned.connectedAnchor = {2.5f, 3, 0};
    StepSeconds(1);
    EXPECT_NEAR(glm::length(pinned.GetTransform().Position() - Vector3(2.5f, 3, 0)), 0, 0.05f);
}

TEST_F(Physics3D, AHingePulledHarderThanItHoldsBreaksAndItsComponentGoes) {
    struct Case {
        float breakForce;
        float breakTorque;
        bool breaks;
    };
    // A body of 1 kg hangs from the world by its middle: its weight pulls, and nothing twists it.
    const Case cases[] = {{5, INFINITY, true}, {50, INFINITY, false}, {50, 1, false}};
    float x = 0;
    for (const Case& c : cases) {
        // Moves 2 units along for each case, as the earlier weights stay in the scene.
        auto& hinge = Hinged("Weight", {x += 2, 3, 0});
        hinge.breakForce = c.breakForce;
        hinge.breakTorque = c.breakTorque;
        // Taken before stepping: a hinge that breaks is removed, and the reference to it must not
        // be used afterwards.
        Engine::SceneObject& weight = hinge.GetSceneObject();
        StepSeconds(0.5);
        EXPECT_EQ(weight.GetComponent<Engine::HingeJoint>() == nullptr, c.breaks) << c.breakForce;
        // A released weight falls about 1.2 m in half a second, from 3 to well under 2.5; a held
        // one stays at 3.
        EXPECT_EQ(weight.GetTransform().Position().y < 2.5f, c.breaks) << c.breakForce;
    }
}

TEST_F(Physics3D, AFreeSpinningMotorNeverBrakesTheHinge) {
    // Gravity is off, so the motor alone changes the spin. The body is returned because the speed
    // is read and set there.
    auto wheel = [&](float x, bool freeSpin) -> Engine::Rigidbody& {
        auto& hinge = Hinged("Wheel", {x, 3, 0}, 0.2f, false);
        hinge.useMotor = true;
        // The target is in degrees a second while the body reports radians: 90 becomes about 1.57.
        hinge.motor = {.targetVelocity = 90, .force = 100, .freeSpin = freeSpin};
        return *hinge.GetComponent<Engine::Rigidbody>();
    };
    Engine::Rigidbody& driven = wheel(0, false);
    Engine::Rigidbody& coasting = wheel(3, true);
    StepSeconds(0.5);
    // Keeps the sign as well as the speed, so the test doesn't depend on which way the motor
    // counts as positive.
    const float drive = driven.AngularVelocity().z;  // the way the motor turns it
    EXPECT_NEAR(std::abs(drive), glm::radians(90.0f), 0.1f);
    EXPECT_NEAR(coasting.AngularVelocity().z, drive, 0.1f) << "from rest, both speed up alike";
    // Both far faster than the motor's quarter turn a second, its own way.
    driven.SetAngularVelocity({0, 0, drive * 8});
    // Eight times the motor's speed, the same way round. Against the motor's direction, even a
    // free-spinning one would have reason to push.
    coasting.SetAngularVelocity({0, 0, drive * 8});
    StepSeconds(1);
    EXPECT_NEAR(driven.AngularVelocity().z, drive, 0.1f) << "a driving motor brakes";
    // Six of the eight times leaves room for small losses, yet lies far above the speed a braking
    // motor would settle at.
    EXPECT_GT(std::abs(coasting.AngularVelocity().z), std::abs(drive) * 6) << "a free one lets it spin";
}

TEST_F(Physics3D, AHingeMeetsItsLimitAsBouncilyAsItsLimitsSay) {
    // Turning at a quarter turn a second with nothing to slow it, each reaches its limit of 30
    // degrees within the first half second.
    auto wheel = [&](float x, float bounciness) -> Engine::Rigidbody& {
        // Without gravity or a motor, a change of speed can come from the limit alone.
        auto& hinge = Hinged("Wheel", {x, 3, 0}, 0.2f, false);
        hinge.useLimits = true;
        hinge.limits = {.min = -30, .max = 30, .bounciness = bounciness};
        auto& body = *hinge.GetComponent<Engine::Rigidbody>();
        body.SetAngularVelocity({0, 0, glm::radians(90.0f)});
        return body;
    };
    Engine::Rigidbody& stopping = wheel(0, 0);
    Engine::Rigidbody& bouncing = wheel(3, 1);
    // 0.2 s at 90 degrees a second is 18 degrees, still short of the limit of 30.
    StepSeconds(0.2);
    EXPECT_NEAR(stopping.AngularVelocity().z, glm::radians(90.0f), 0.05f) << "free up to its limit";
    // Half a second in all would reach 45 degrees if nothing were in the way, so both have met
    // their limit by now.
    StepSeconds(0.3);
    EXPECT_NEAR(stopping.AngularVelocity().z, 0, 0.01f) << "it stays at its limit";
    // The body turns about z alone, so this one Euler angle is the hinge's angle.
    const float angle = glm::degrees(glm::eulerAngles(stopping.GetTransform().Rotation()).z);
    EXPECT_GT(angle, 27);
    EXPECT_LT(angle, 30.5f);
    // After meeting the limit at about 0.33 s it has turned back some 15 degrees, so it has not
    // yet come near the lower limit of -30.
    EXPECT_LT(bouncing.AngularVelocity().z, -glm::radians(45.0f)) << "it turns back";
}

TEST_F(Physics3D, HingedBodiesCollideOnlyWhenTheHingeAllowsIt) {
    for (bool enableCollision : {false, true}) {
        // The two pairs stand 5 units apart, since the first is still in the scene when the second
        // is built.
        const float x = enableCollision ? 5 : 0;
        Engine::Rigidbody& post = Post({x, 3, 0}, 0.5f);
        // Centres 0.3 apart with sides of 0.5 leave an overlap of 0.2, so a contact is certain
        // unless the hinge filters it out.
        auto& hinge = Hinged("Arm", {x + 0.3f, 3, 0}, 0.5f, false);  // overlapping the post
        auto& log = hinge.GetSceneObject().AddComponent<ContactLog>();
        hinge.connectedBody = &post;
        hinge.enableCollision = enableCollision;
        StepSeconds(0.2);
        // Checks both directions: no contact when it is forbidden, at least one when it is
        // allowed.
        EXPECT_EQ(log.Count("CollisionEnter:Post") > 0, enableCollision);
    }
}

TEST_F(Physics3D, ASceneWithoutCollidersMakesNoPhysicsWorld) {
    // A component with contact hooks is not enough to bring a physics world into being.
    Create("Empty").AddComponent<ContactLog>();
    Step(10, 0.02);
    Engine::RaycastHit hit;
    EXPECT_FALSE(Engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(Engine::Physics::OverlapSphere({0, 0, 0}, 10).empty());
    // Comes last, to show that neither the steps nor the two queries created one.
    EXPECT_EQ(Engine::PhysicsWorld::Find(), nullptr);
}

}  // namespace

/*
 * Checks the gameplay components: targets, health, points, detectors, spawners, the rigidbody
 * extension and sorting layers. Most tests add a component to a new scene object, set its public
 * fields, step the world where its behaviour needs time, and then compare its values and count the
 * events it raised. Place creates an object at a given position. Where the setup has to be
 * complete before a component becomes active, the object is deactivated first and activated once
 * its fields are set.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/entity_filter.h"
#include "foundation/entities/identification.h"
#include "foundation/foundation_fixture.h"
#include "foundation/gameplay/detector.h"
#include "foundation/gameplay/health.h"
#include "foundation/gameplay/points.h"
#include "foundation/gameplay/rigidbody_extension.h"
#include "foundation/gameplay/sorting_set_layer.h"
#include "foundation/gameplay/spawner_simple.h"
#include "foundation/gameplay/target.h"
#include "foundation/gameplay/targetable_point.h"
#include "foundation/keys/key.h"

namespace {

using Engine::Vector3;
using Ostrello::Target;

class GameplayTest : public Testing::FoundationTest {
protected:
    Engine::SceneObject& Place(const std::string& name, Vector3 at) {
        Engine::SceneObject& object = Create(name);
        object.GetTransform().SetPosition(at);
        return object;
    }
};

TEST_F(GameplayTest, TargetsArePointsOrFollowedTransforms) {
    EXPECT_TRUE(Target::Empty().IsEmpty());
    EXPECT_TRUE(Target::Empty() == Target(Vector3(0, 0, 0)));  // an empty one is a point at the origin
    // Points are compared with a tolerance: a difference of 0.000005 counts as equal, one of 0.001
    // does not.
    EXPECT_TRUE(Target(Vector3(1, 0, 0)) == Target(Vector3(1.000005f, 0, 0)));
    EXPECT_FALSE(Target(Vector3(1, 0, 0)) == Target(Vector3(1.001f, 0, 0)));
    EXPECT_EQ(Target(Vector3(1, 2, 3)).Forward(), Vector3(1, 2, 3));

    Engine::SceneObject& bird = Place("Bird", {4, 5, 6});
    Target follow(bird.GetTransform());
    // The target holds the transform and not a copy of its position, so a move made after its
    // creation shows.
    bird.GetTransform().SetPosition({7, 8, 9});
    EXPECT_EQ(follow.Position(), Vector3(7, 8, 9));
    EXPECT_EQ(follow.Name(), "Bird");
    EXPECT_FALSE(follow == Target(Vector3(7, 8, 9)));  // a followed transform is compared as itself
    // The result is the target's position minus the position given: (7, 8, 9) - (7, 8, 0) = (0, 0,
    // 9).
    EXPECT_EQ(follow.DesiredVelocity(Place("From", {7, 8, 0}).GetTransform()), Vector3(0, 0, 9));
    Target repointed = follow;
    // Setting a point replaces the followed transform in this copy only; the original goes on
    // following the bird.
    repointed.Set(Vector3(1, 1, 1));
    EXPECT_FALSE(repointed.IsEmpty());
    EXPECT_EQ(repointed.Name(), "Point Target");
    EXPECT_EQ(repointed.Position(), Vector3(1, 1, 1));
    EXPECT_EQ(repointed.ToString(), "(1.00, 1.00, 1.00)");

    world_->DestroyImmediate(bird);
    // When the followed object is destroyed, the target becomes empty and compares equal to an
    // empty one.
    EXPECT_TRUE(follow.IsEmpty());
    EXPECT_TRUE(follow == Target::Empty());

    Engine::SceneObject& spot = Create("Spot");
    auto& point = spot.AddComponent<Ostrello::TargetablePoint>();
    Engine::SceneObject& look = Place("Look", {0, 1, 0});
    point.lookPoint = &look.GetTransform();
    point.movePoint = &look.GetTransform();
    EXPECT_EQ(point.LookTarget().Name(), "Look");
    Engine::SceneObject& again = Place("Again", {0, 2, 0});
    world_->DestroyImmediate(look);
    point.movePoint = &again.GetTransform();
    EXPECT_EQ(point.MoveTarget().Name(), "Again");  // the empty cache is made anew
}

TEST_F(GameplayTest, HealthIsHurtClampedAndDepletedOnce) {
    Engine::SceneObject& body = Create("Body");
    auto& health = body.AddComponent<Ostrello::Health>();
    health.regenerate = true;
    Step();
    EXPECT_EQ(health.FullHealth(), 100);
    int changed = 0, depleted = 0;
    health.onHealthChanged().Subscribe(nullptr, [&] { ++changed; });
    health.onHealthDepleted().Subscribe(nullptr, [&] { ++depleted; });
    health.Hurt(30);
    EXPECT_EQ(health.HealthAmount(), 70);
    EXPECT_EQ(changed, 1);
    // 70 - 80 is clamped to 0, which raises the depleted event for the first and only time.
    health.Hurt(80);
    EXPECT_EQ(health.HealthAmount(), 0);
    EXPECT_EQ(depleted, 1);
    // Negative damage heals, even after depletion, but does not bring the body back to life: the
    // next fall to 0 raises no second depleted event, and regeneration stays off.
    health.Hurt(-50);
    EXPECT_EQ(health.HealthAmount(), 50);
    health.Hurt(100);
    EXPECT_EQ(depleted, 1);
    // One change for each call so far: 30, 80, -50 and 100.
    EXPECT_EQ(changed, 4);
    health.Hurt(-50);
    Step(90);  // dead: no regeneration
    EXPECT_EQ(health.HealthAmount(), 50);
    // The fraction is dropped, so 2.9 takes 2 from 50.
    health.Hurt(2.9f);
    EXPECT_EQ(health.HealthAmount(), 48);
    // A sum beyond 32 bits is clamped, not wrapped.
    health.Hurt(std::numeric_limits<int>::min());
    EXPECT_EQ(health.HealthAmount(), 100);
    EXPECT_FLOAT_EQ(health.HealthPercent(), 1);
    health.SetMaxHealth(0, false);
    // With a maximum of 0 the share is reported as full, so no division by zero shows in the
    // result.
    EXPECT_FLOAT_EQ(health.HealthPercent(), 1);

    Ostrello::Key key;
    key.id = 57;
    health.SetMaxHealth(100, false);
    health.Hurt(40);
    health.Save(key);
    // The store's key is Health followed by the key's id.
    EXPECT_EQ(store_->GetInt("Health57"), 60);
    health.Clear(key);
    EXPECT_FALSE(store_->HasKey("Health57"));
    // Nothing is stored any more, so loading gives full health and not the 60 from before.
    health.Load(key);
    EXPECT_EQ(health.HealthAmount(), 100);
}

TEST_F(GameplayTest, HealthRegeneratesWhileAlive) {
    auto& health = Create("Body").AddComponent<Ostrello::Health>();
    health.regenerate = true;
    Step();
    health.Hurt(10);
    Step(90);  // three seconds
    // The amount is checked only against bounds, so the test does not depend on the rate of
    // regeneration.
    EXPECT_GT(health.HealthAmount(), 90);
    EXPECT_LE(health.HealthAmount(), 100);
}

TEST_F(GameplayTest, PointsStayWithinTheirSymmetricRange) {
    Ostrello::Points points;
    points.maxValue = 10;
    int changes = 0;
    points.onPointsChanged().Subscribe(nullptr, [&] { ++changes; });
    // One limit bounds both sides: 25 becomes 10, and -30 below becomes -10.
    points.AddPoints(25);
    EXPECT_EQ(points.Value(), 10);
    points.SetPoints(-30);
    EXPECT_EQ(points.Value(), -10);
    EXPECT_EQ(changes, 2);
    points.defaultValue = 3;
    points.Reset();
    EXPECT_EQ(points.Value(), 3);
    // With the default limit a sum past the largest integer stops there instead of turning negative.
    Ostrello::Points wide;
    wide.AddPoints(std::numeric_limits<int>::max());
    wide.AddPoints(5);
    EXPECT_EQ(wide.Value(), std::numeric_limits<int>::max());
}

TEST_F(GameplayTest, DetectorsFindCollidersAndReportFilteredEntities) {
    Ostrello::Entity fox;
    fox.name = "fox";
    fox.id = 2;
    Ostrello::EntityFilter filter;
    filter.interests = {&fox};
    // Fifteen foxes stand 0.1 apart, from 0 to 1.4. The colliders are on child objects, while only
    // the first fox's root carries an identification, so a report requires going from the collider
    // to its root.
    for (int i = 0; i < 15; ++i) {
        Engine::SceneObject& root = Place("Fox", {static_cast<float>(i) * 0.1f, 0, 0});
        Engine::SceneObject& part = Create("Part");
        part.SetParent(&root, false);
        part.AddComponent<Engine::SphereCollider>();
        if (i == 0) root.AddComponent<Ostrello::Identification>().entity = &fox;
    }
    Engine::SceneObject& eye = Create("Eye");
    // The object is inactive while the detector is added, so the filter is in place when it
    // becomes active.
    eye.SetActive(false);
    auto& detector = eye.AddComponent<Ostrello::EntityDetector>();
    detector.filter = &filter;
    eye.SetActive(true);
    std::vector<Ostrello::Key*> found;
    detector.onEntityDetected.AddListener([&](Ostrello::Key* key) { found.push_back(key); });
    int detected = 0;
    detector.onDetect().Subscribe(nullptr, [&] { ++detected; });
    Step();
    detector.Check();
    // A check takes in at most ten of the fifteen colliders, and the identified fox may not be
    // among them. That is why the next checks allow for none.
    EXPECT_EQ(detector.DetectionCount(), 10);
    // The event is raised once for the whole check and not once for each collider.
    EXPECT_EQ(detected, 1);
    // Only the fox whose root carries an identification is reported, if the query reached it.
    EXPECT_LE(found.size(), 1u);
    for (Ostrello::Key* key : found) EXPECT_EQ(key, &fox);
    // A small radius at the origin reaches few enough foxes that the first one cannot be crowded
    // out.
    detector.radius = 0.2f;
    eye.GetTransform().SetPosition({0, 0, 0});
    found.clear();
    detector.Check();
    EXPECT_EQ(found, std::vector<Ostrello::Key*>{&fox});
}

TEST_F(GameplayTest, ASpawnerCopiesItsTemplateAndLoopsEachSpawn) {
    Engine::SceneObject& original = Create("Seed");
    Engine::SceneObject& at = Place("Spawner", {1, 2, 3});
    at.GetTransform().SetLocalScale({2, 2, 2});
    auto& spawner = at.AddComponent<Ostrello::SpawnerSimple>();
    spawner.applyScale = true;
    std::vector<Engine::SceneObject*> copies;
    spawner.onSpawn().Subscribe(nullptr, [&](Engine::SceneObject& copy) { copies.push_back(&copy); });
    spawner.Spawn();  // no template yet: nothing
    EXPECT_TRUE(copies.empty());
    spawner.ContextChanged(&original);
    spawner.Spawn();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(copies[0]->GetTransform().LocalScale(), Vector3(2, 2, 2));

    spawner.loopSpawning = true;
    spawner.spawnRate = 1;
    // One earlier copy and three new ones make four. Each of the three goes on with its own loop,
    // while the copy made before loopSpawning was set has none.
    spawner.Spawn(3);
    EXPECT_EQ(copies.size(), 4u);
    Step(31);  // a little over a second: each of the three spawns once more
    EXPECT_EQ(copies.size(), 7u);
    // Turning the loop off does not cancel the waits already running: each of the three spawns
    // once more, up to ten, and then ends.
    spawner.loopSpawning = false;
    Step(31);
    EXPECT_EQ(copies.size(), 10u);
    Step(31);
    EXPECT_EQ(copies.size(), 10u);

    copies.clear();
    spawner.RandomSpawn(1);
    EXPECT_EQ(copies.size(), 1u);
    Engine::Random random(7);
    // Each call has one chance in four, so about 100 copies are expected from 400 calls. The
    // bounds are wide, and the fixed seed makes the run repeatable.
    for (int i = 0; i < 400; ++i) spawner.RandomSpawn(4, random);
    EXPECT_GT(copies.size(), 60u);
    EXPECT_LT(copies.size(), 140u);
    EXPECT_THROW(spawner.RandomSpawn(-1, random), std::out_of_range);
}

TEST_F(GameplayTest, ARigidbodyExtensionMeasuresAndLimitsItsBody) {
    Engine::SceneObject& car = Create("Car");
    // The car stays inactive until its body, collider and speed limit are set up.
    car.SetActive(false);
    auto& body = car.AddComponent<Engine::Rigidbody>();
    car.AddComponent<Engine::SphereCollider>();
    body.SetUseGravity(false);
    auto& extension = car.AddComponent<Ostrello::RigidbodyExtension>();
    extension.applyMaxSpeed = true;
    extension.maxSpeed = 5;
    car.SetActive(true);
    Step(1, 0.02);
    // A body at rest has no direction of motion, so the object's forward is returned.
    EXPECT_EQ(extension.NormalizedVelocity(), car.GetTransform().Forward());  // at rest
    body.SetVelocity({8, 0, 0});
    Step(1, 0.02);
    EXPECT_NEAR(body.Velocity().x, 5, 1e-3f);
    // The speed is measured before the limit is applied: the extension reports 8 while the body is
    // already held to 5.
    EXPECT_NEAR(extension.Speed(), 8, 1e-3f);
    EXPECT_NEAR(extension.NormalizedVelocity().x, 1, 1e-5f);
    // The car is not rotated, so its local z is the world's z.
    extension.SetLocalZVelocity(2);
    EXPECT_NEAR(body.Velocity().z, 2, 1e-5f);

    // Its guide, shown while debugging, is a sphere about the centre of mass.
    Engine::GuideDrawer plain, debugging;
    world_->DrawGuides(plain);
    extension.debug = true;
    world_->DrawGuides(debugging);
    // Only the difference between the two drawings is checked, because the collider and other
    // objects may draw guides of their own.
    EXPECT_EQ(debugging.Lines().size() - plain.Lines().size(), 72u);
}

TEST_F(GameplayTest, AStoredSortingLayerIsGivenToAMeshRendererByItsId) {
    auto& renderer = Create("Ribbon").AddComponent<Engine::MeshRenderer>();
    renderer.sortingLayerName = "Elsewhere";
    // An id without a layer leaves the renderer's current name untouched.
    Ostrello::SortingSetLayer{.id = 7}.Set(renderer);  // no such layer
    EXPECT_EQ(renderer.sortingLayerName, "Elsewhere");
    Ostrello::SortingSetLayer{.id = 0}.Set(renderer);
    EXPECT_EQ(renderer.sortingLayerName, "Default");
}

}  // namespace

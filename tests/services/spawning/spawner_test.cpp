/*
 * Checks where, when and from which template spawners create copies, covering plain, random,
 * shape-bound and pooling ones. The fixture places a spawner with a bird template and records each
 * copy through the spawn event, so the tests compare that record with the expected positions,
 * counts or names. The record is shared by all spawners in a test, which is why it is cleared
 * between cases. Delays and loops are measured in frames of 1/30 second. The pooling tests reuse
 * the same fixture with a poolable bird.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/collections/template_collection.h"
#include "foundation/keys/key.h"
#include "services/pooling/pool.h"
#include "services/pooling/pool_manager.h"
#include "services/pooling/poolable.h"
#include "services/services_fixture.h"
#include "services/spawning/random_spawner.h"
#include "services/spawning/shape_spawner.h"
#include "services/spawning/spawner.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Log::Level;
using Ostrello::Poolable;
using Ostrello::Spawner;

// Holds the bird template and the record of spawned copies that the tests and the placed spawners
// share.
class SpawnerTest : public Testing::ServicesTest {
protected:
    /// A spawner placed as a scene places it: its settings are in place when its creation hook runs.
    template <class T = Spawner>
    T& Place(const std::type_identity_t<std::function<void(T&)>>& settings = {}, Vector3 at = {0, 0, 0}) {
        // std::type_identity_t keeps the settings parameter out of template deduction, so a lambda
        // can convert to the std::function. T then comes from the explicit argument or falls back
        // to Spawner.
        SceneObject& object = Create("Spawner");
        object.GetTransform().SetPosition(at);
        object.SetActive(false);
        T& spawner = object.AddComponent<T>();
        // The bird is assigned before the settings run, so a test's settings can override it.
        spawner.templateToSpawn = bird_;
        if (settings) settings(spawner);
        // Subscribing comes before activation because a spawner with spawnOnCreated makes its
        // first copy during activation, and a later subscription would miss it.
        spawner.onSpawn().Subscribe(&spawner, [this](SceneObject& copy) { spawned_.push_back(&copy); });
        object.SetActive(true);
        return spawner;
    }

    // Dereferences each recorded handle, so every copy in the record must still exist when this is
    // called.
    std::vector<Vector3> SpawnedPositions() const {
        std::vector<Vector3> positions;
        positions.reserve(spawned_.size());
        for (const Engine::Ref<SceneObject>& copy : spawned_)
            positions.push_back(copy->GetTransform().Position());
        return positions;
    }

    SceneObject* bird_ = &Template("Bird");
    // Handles rather than raw pointers, because some tests destroy copies that are still in the
    // record.
    std::vector<Engine::Ref<SceneObject>> spawned_;
};

TEST_F(SpawnerTest, ACopyIsPlacedByTheSpawnPointAndTheTemplateAsTheFlagsSay) {
    bird_->GetTransform().SetLocalPosition({0, 1, 0});
    const Quaternion tilted = Engine::Transform::RotationFromEuler({0, 0, 30});
    bird_->GetTransform().SetLocalRotation(tilted);
    bird_->GetTransform().SetLocalScale({2, 2, 2});
    // The template tilts 30 degrees about z and the spawn point turns 90 degrees about y, so an
    // expected rotation shows which source was used.
    const Quaternion turned = Engine::Transform::RotationFromEuler({0, 90, 0});
    struct Case {
        const char* name;
        std::function<void(Spawner&)> flags;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // Each row switches flags on a spawner at (5, 0, 0) with scale 3, while the template has local
    // position (0, 1, 0) and scale 2. With template offsets the position becomes (5, 0, 0) + (0,
    // 1, 0) = (5, 1, 0). Without the spawn point's position it is the template's own (0, 1, 0).
    // With both rotations the spawn point's is applied on the left: turned * tilted.
    const std::vector<Case> cases = {
        {"defaults", {}, {5, 0, 0}, tilted, {2, 2, 2}},
        {"offsets", [](Spawner& s) { s.useTemplateOffsets = true; }, {5, 1, 0}, tilted, {2, 2, 2}},
        {"template place", [](Spawner& s) { s.useSpawnPointPosition = false; }, {0, 1, 0}, tilted, {2, 2, 2}},
        {"point rotation", [](Spawner& s) { s.useSpawnPointRotation = true; }, {5, 0, 0}, turned, {2, 2, 2}},
        {"both rotations",
         [](Spawner& s) { s.useSpawnPointRotation = s.useTemplateOffsets = true; },
         {5, 1, 0},
         turned * tilted,
         {2, 2, 2}},
        {"point scale", [](Spawner& s) { s.useSpawnPointScale = true; }, {5, 0, 0}, tilted, {3, 3, 3}},
    };
    for (const Case& each : cases) {
        Spawner& spawner = Place(each.flags, {5, 0, 0});
        spawner.GetTransform().SetRotation(turned);
        spawner.GetTransform().SetLocalScale({3, 3, 3});
        spawner.Spawn();
        ASSERT_EQ(spawned_.size(), 1u) << each.name;
        const Engine::Transform& copy = spawned_[0]->GetTransform();
        EXPECT_NEAR(glm::distance(copy.Position(), each.position), 0, 1e-5) << each.name;
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(copy.Rotation(), each.rotation)), 1, 1e-5) << each.name;
        EXPECT_EQ(copy.LocalScale(), each.scale) << each.name;
        EXPECT_EQ(spawner.cleanupObjects.size(), 1u) << each.name;
        // Each case asserts exactly one recorded copy, so the record must be empty before the next
        // spawner is placed.
        spawned_.clear();
    }

    // A bare position has no scale; the spawn-point transform lends its own.
    Spawner& scaled = Place([](Spawner& s) { s.useSpawnPointScale = true; });
    scaled.GetTransform().SetLocalScale({4, 4, 4});
    scaled.SpawnAtPoint(Vector3(9, 0, 0));
    ASSERT_EQ(spawned_.size(), 1u);
    EXPECT_EQ(spawned_[0]->GetTransform().LocalScale(), Vector3(4, 4, 4));
}

TEST_F(SpawnerTest, SpawnsGoUnderTheSpawnParentAndAreTakenAwayWhenASelfCleaningSpawnerIsDisabled) {
    SceneObject& flock = Create("Flock");
    Spawner& spawner = Place([&](Spawner& s) {
        s.spawnParent = &flock.GetTransform();
        s.selfCleanup = true;
        s.spawnOnCreated = true;
    });
    // One copy came from creation and two come from this call, which makes the three children
    // expected under the flock.
    spawner.Spawn(2);
    EXPECT_EQ(flock.ChildCount(), 3u);
    spawner.SetEnabled(false);
    // The children are counted after a step, once the copies taken away by disabling the spawner
    // have left the parent.
    Step();
    EXPECT_EQ(flock.ChildCount(), 0u);
    EXPECT_TRUE(spawner.cleanupObjects.empty());
}

TEST_F(SpawnerTest, SpawnAtPositionsSpawnsAllAtOnceOrOneAfterAnotherAfterTheDelay) {
    const std::vector<Vector3> positions{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    Spawner& now = Place();
    now.SpawnAtPositions(positions);
    EXPECT_EQ(SpawnedPositions(), positions);
    // After spawning at a list of positions, the spawn point is left at the last one.
    EXPECT_EQ(now.SpawnPoint().Position(), Vector3(3, 0, 0));
    spawned_.clear();

    Spawner& spaced = Place();
    // The first copy comes inside the call. At 0.5 s, or 15 frames, between copies, 14 frames add
    // nothing, 16 bring the second and 32 the third.
    spaced.SpawnAtPositions(positions, 0.5f);
    EXPECT_EQ(spawned_.size(), 1u);
    Step(14);
    EXPECT_EQ(spawned_.size(), 1u);
    Step(2);
    EXPECT_EQ(spawned_.size(), 2u);
    Step(16);
    EXPECT_EQ(SpawnedPositions(), positions);
}

TEST_F(SpawnerTest, ALoopSpawnsEveryPeriodThroughTheMostDerivedSpawn) {
    Spawner& looping = Place([](Spawner& s) {
        s.loopSpawning = true;
        s.spawnOnCreated = true;
        s.spawnRate = 1;
    });
    // One copy is made at creation and the next after one second, so 31 frames give two.
    Step(31);
    EXPECT_EQ(spawned_.size(), 2u);
    // The first spawner is destroyed before the record is cleared, otherwise its loop would keep
    // adding copies to the counts below.
    world_->Destroy(looping.GetSceneObject());
    Step();
    spawned_.clear();

    // A random spawner's loop passes through its own spawn, and ends at the first miss.
    auto& chancy = Place<Ostrello::RandomSpawner>([](Ostrello::RandomSpawner& s) {
        s.loopSpawning = true;
        s.spawnOds = 1.5f;
        s.spawnRate = 1;
    });
    // This spawner does not spawn on creation, so the call makes the first copy and starts the
    // loop. Odds of 1.5 are expected to hit every time, and 0 to miss.
    chancy.Spawn();
    Step(31);
    EXPECT_EQ(spawned_.size(), 2u);
    chancy.spawnOds = 0;
    Step(90);
    EXPECT_EQ(spawned_.size(), 2u);
    // An unchanged count over three periods could also come from repeated misses; this shows that
    // the repeating call itself has ended.
    EXPECT_FALSE(chancy.IsInvoking("Spawn"));
}

TEST_F(SpawnerTest, ARandomSpawnerWithACountDelaySpawnsOnTheTenthCallAndCountsAgain) {
    Ostrello::Key kind;
    auto& spawner = Place<Ostrello::RandomSpawner>([&](Ostrello::RandomSpawner& s) {
        s.spawnCountDelay = true;
        s.spawnOds = 1.5f;
        s.typeKey = &kind;
    });
    // Integer division gives the expected count: 0 for calls 1 to 9, 1 for calls 10 to 19 and 2 at
    // call 20, so the counter must start again after the tenth call.
    for (int call = 1; call <= 20; ++call) {
        spawner.Spawn();
        EXPECT_EQ(spawned_.size(), static_cast<std::size_t>(call / 10)) << call;
    }
    // With a count delay the spawner needs a type key, and a spawn without one throws.
    spawner.typeKey = nullptr;
    EXPECT_THROW(spawner.Spawn(), std::runtime_error);

    Spawner& plain = Place();
    spawned_.clear();
    for (int i = 0; i < 5; ++i) plain.RandomSpawn(1);
    EXPECT_EQ(spawned_.size(), 5u);
}

TEST_F(SpawnerTest, AShapeSpawnerSpawnsInsideItsShapeAndGoesOnFollowingItsSpawnPoint) {
    SceneObject& mover = Create("Mover");
    for (auto shape : {Ostrello::ShapeSpawner::Shape::CUBE, Ostrello::ShapeSpawner::Shape::SPHERE}) {
        mover.GetTransform().SetPosition({10, 0, 0});
        auto& spawner = Place<Ostrello::ShapeSpawner>([&](Ostrello::ShapeSpawner& s) {
            s.spawnShape = shape;
            s.spawnPoint = &mover.GetTransform();
        });
        // The size comes from the spawner's own scale, while the centre comes from the mover.
        // Scale 2 gives a cube reaching 1 from its centre on each axis, and a sphere of radius 2.
        spawner.GetTransform().SetLocalScale({2, 2, 2});
        spawner.Spawn(50);
        mover.GetTransform().SetPosition({-10, 0, 0});
        spawner.Spawn(50);
        for (std::size_t i = 0; i < spawned_.size(); ++i) {
            // The first 50 copies are measured from x = 10 and the rest from x = -10. A spawner
            // that had stored the mover's first position would fail for the second half.
            const Vector3 offset = spawned_[i]->GetTransform().Position() - Vector3(i < 50 ? 10 : -10, 0, 0);
            if (shape == Ostrello::ShapeSpawner::Shape::CUBE)
                EXPECT_LE(std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)}), 1) << i;
            else
                EXPECT_LE(glm::length(offset), 2.0001f) << i;
        }
        EXPECT_EQ(spawner.SpawnPoint().Transform(), &mover.GetTransform());
        spawned_.clear();
    }
}

TEST_F(SpawnerTest, TheTemplateComesFromAContextOrACollection) {
    SceneObject& owl = Template("Owl");
    Spawner& spawner = Place();
    Ostrello::TemplateCollection notAnObject;
    // A context that is not a scene object leaves the template unchanged.
    spawner.ContextChanged(&notAnObject);
    EXPECT_EQ(spawner.Template(), bird_);
    spawner.ContextChanged(&owl);
    EXPECT_EQ(spawner.Template(), &owl);

    Ostrello::TemplateCollection owls;
    // With a single entry in the collection, the drawn template is certain.
    owls.collection = {&owl};
    Spawner& drawing = Place([&](Spawner& s) {
        s.spawnableType = Spawner::SpawnableType::COLLECTION;
        s.templateCollection = &owls;
    });
    EXPECT_EQ(drawing.Template(), &owl);
    drawing.Spawn();
    ASSERT_EQ(spawned_.size(), 1u);
    EXPECT_EQ(spawned_[0]->name, "Owl");
}

class PooledSpawnerTest : public SpawnerTest {
protected:
    // The base fixture's members are initialized first, so the bird already exists here, and it is
    // poolable before any test places a spawner.
    PooledSpawnerTest() { pooled_ = &bird_->AddComponent<Poolable>(); }
    Poolable* pooled_;
};

TEST_F(PooledSpawnerTest, APoolingSpawnerTakesCopiesFromThePoolAndTakesBackOnlyWhatIsStillItsOwn) {
    SceneObject& flock = Create("Flock");
    Spawner& spawner = Place([&](Spawner& s) {
        s.shouldPool = true;
        s.spawnParent = &flock.GetTransform();
    });
    spawner.Spawn(3);
    ASSERT_EQ(spawned_.size(), 3u);
    Ostrello::Pool& pool = Ostrello::PoolManager::GetPool(*pooled_);
    EXPECT_EQ(spawned_[0]->Parent(), &flock);
    EXPECT_EQ(pool.spawnedCount, 3);

    // One is killed and handed out again by someone else; one is destroyed.
    spawned_[0]->GetComponent<Poolable>()->Kill();
    // The pool hands back the copy that was just killed. The spawner still has it on record from
    // the first spawn, although it now belongs to this caller.
    Poolable* other = Ostrello::PoolManager::Spawn(*pooled_);
    ASSERT_EQ(&other->GetSceneObject(), spawned_[0].Get());
    world_->Destroy(*spawned_[1]);
    Step();
    spawner.Spawn();
    // Of the first three copies, one was killed and one destroyed, so only the third still counts.
    // With the copy just spawned that makes two.
    EXPECT_EQ(spawner.cleanupObjects.size(), 2u);

    spawner.CleanUp();
    EXPECT_TRUE(other->Alive());
    EXPECT_FALSE(spawned_[2]->GetComponent<Poolable>()->Alive());
    EXPECT_EQ(log_.Count(Level::Warning), 0);
}

TEST_F(PooledSpawnerTest, ANewTemplateBringsItsOwnPoolAndOneWithoutAPoolableIsRefused) {
    SceneObject& owl = Template("Owl");
    owl.AddComponent<Poolable>();
    Spawner& spawner = Place([](Spawner& s) { s.shouldPool = true; });
    // The spawner was activated with the bird, so changing the template must also change the pool
    // it draws from.
    spawner.SetTemplate(&owl);
    spawner.Spawn();
    ASSERT_EQ(spawned_.size(), 1u);
    EXPECT_EQ(spawned_[0]->GetComponent<Poolable>()->pool.Get(),
              &Ostrello::PoolManager::GetPool(*owl.GetComponent<Poolable>()));

    SceneObject& plain = Template("Plain");
    // The refused template must not replace the current one: a warning is logged and the owl
    // stays.
    spawner.Spawn(&plain);
    EXPECT_TRUE(log_.Contains(Level::Warning, "is set to pool but its template has no poolable component"));
    EXPECT_EQ(spawner.Template(), &owl);
}

}  // namespace

/*
 * Checks how a Pool lends out copies of a template and takes them back. A spawn moves a copy from
 * the idle list to the live count, Kill returns it, and PoolManager finds the pool by its template
 * or makes one. SpawnProbe sits on the template and writes down the state of its copy at each
 * spawn and kill. Steps last a thirtieth of a second, and destroyed objects leave the scene at the
 * next step, so the tests step before looking for the effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "services/pooling/pool.h"
#include "services/pooling/pool_manager.h"
#include "services/pooling/poolable.h"
#include "services/pooling/spawnable.h"
#include "services/services_fixture.h"

namespace Samples {

// Records each recycling of its copy as the copy stood at that moment.
class SpawnProbe : public Engine::Component, public Ostrello::ISpawnable {
public:
    static void Describe(Engine::TypeBuilder<SpawnProbe>&) {}

    struct Seen {
        std::string what;
        bool alive;
        bool active;
        Engine::Vector3 position;
        std::size_t idle;
    };
    std::vector<Seen> seen;

    void OnSpawn() override { Record("spawn"); }
    void OnKill() override { Record("kill"); }

private:
    void Record(std::string what) {
        // The probe may sit on a child, so the search goes up to the Poolable at the root of the
        // copy. The Poolable must already know its pool when the calls come.
        auto* poolable = GetSceneObject().GetComponentInParent<Ostrello::Poolable>();
        seen.push_back({std::move(what), poolable->Alive(), GetSceneObject().ActiveInHierarchy(),
                        GetTransform().Position(), poolable->pool->pool.size()});
    }
};

}  // namespace Samples

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Engine::Log::Level;
using Ostrello::Pool;
using Ostrello::Poolable;
using Ostrello::PoolManager;
using Samples::SpawnProbe;

class PoolTest : public Testing::ServicesTest {
protected:
    PoolTest() { Engine::TypeRegistry::Add<SpawnProbe, Engine::Component>("SpawnProbe"); }

    Poolable& Effect() {
        Engine::SceneObject& effect = Template("Effect");
        effect.AddComponent<SpawnProbe>();
        return effect.AddComponent<Poolable>();
    }
    /// A pool as a scene places it: its settings are in place when its creation hook runs.
    Pool& Place(Poolable& poolTemplate, const std::function<void(Pool&)>& settings = {},
                const std::string& name = "Effects") {
        Engine::SceneObject& object = Create(name);
        // Activating the object runs the pool's creation hook, which reads the template and the
        // sizes, so the object stays inactive until they are set.
        object.SetActive(false);
        Pool& pool = object.AddComponent<Pool>();
        pool.poolableTemplate = &poolTemplate;
        if (settings) settings(pool);
        object.SetActive(true);
        return pool;
    }
    int Warnings(const std::string& text) const {
        int count = 0;
        for (const std::string& message : log_.Messages(Level::Warning))
            if (message.find(text) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(PoolTest, DefaultPoolHoldsTenIdleCopiesAndRefusesTheEleventhSpawn) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect);
    ASSERT_TRUE(pool.initialized);
    EXPECT_EQ(&PoolManager::GetPool(effect), &pool);
    ASSERT_EQ(pool.GetPool().size(), 10u);
    for (Poolable* idle : pool.Poolables()) {
        EXPECT_EQ(idle->GetSceneObject().Parent(), &pool.GetSceneObject());
        EXPECT_FALSE(idle->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(idle->Alive());
    }

    std::vector<Poolable*> spawned;
    spawned.reserve(10);
    // Ten spawns use up the idle list. The default maximum is also ten, so the next one is refused
    // with null and an error, and the counts stay as they were.
    for (int i = 0; i < 10; ++i) spawned.push_back(PoolManager::Spawn(effect));
    for (Poolable* copy : spawned) {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->Alive());
        EXPECT_TRUE(copy->GetSceneObject().ActiveInHierarchy());
        EXPECT_EQ(copy->pool.Get(), &pool);
    }
    EXPECT_EQ(PoolManager::Spawn(effect), nullptr);
    EXPECT_TRUE(log_.Contains(
        Level::Error, "Pool attached to Effects has reached its max size and is still trying to spawn"));
    EXPECT_EQ(PoolManager::Spawn<SpawnProbe>(effect, Vector3(1, 0, 0), Quaternion(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(pool.spawnedCount, 10);
    EXPECT_EQ(pool.maxSpawnedCount, 10);
    EXPECT_EQ(pool.TotalPoolableCount(), 10);
}

TEST_F(PoolTest, MakesCopiesOnDemandOnlyBelowMaxSize) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect, [](Pool& p) {
        p.desiredSize = 1;
        p.maxSize = 3;
        p.debug = true;
    });
    // The one idle copy serves the first spawn, the second and third are made on the spot with a
    // warning each, and the fourth would exceed 3.
    for (int i = 0; i < 3; ++i) EXPECT_NE(pool.Spawn(), nullptr) << i;
    EXPECT_EQ(
        Warnings("Had to create poolable object in pool Effects as there was not enough in the pool to take"),
        2);
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_EQ(pool.TotalPoolableCount(), 3);
}

TEST_F(PoolTest, ManagerMakesAPoolThatRegistersAtTheNextLookupAndShrinksOneCopyPerInterval) {
    Poolable& effect = Effect();
    // The new pool hands out a copy before its own setup has run: one spawned, none idle.
    Poolable* first = PoolManager::Spawn(effect);
    ASSERT_NE(first, nullptr);
    Engine::SceneObject* object = scene_->Find("Effect Pool");
    ASSERT_NE(object, nullptr);
    Pool* pool = object->GetComponent<Pool>();
    EXPECT_FALSE(pool->initialized);
    EXPECT_EQ(pool->spawnedCount, 1);
    EXPECT_TRUE(pool->GetPool().empty());

    // This lookup completes the setup. Filling counts idle copies alone, so 10 join the live one
    // and the total is 11.
    EXPECT_EQ(&PoolManager::GetPool(effect), pool);
    EXPECT_TRUE(pool->initialized);
    EXPECT_EQ(pool->GetPool().size(), 10u);
    EXPECT_EQ(pool->TotalPoolableCount(), 11);

    // The pool was enabled at time 0, so its updates come at whole seconds.
    pool->desiredSize = 8;
    // One idle copy goes at each update while the total is above 8: 10 at the first step, still 10
    // after 16 steps (0.53 s), 9 after 46 (1.53 s), then 8, where it stays although further
    // updates pass by step 136.
    Step();
    EXPECT_EQ(pool->TotalPoolableCount(), 10);
    Step(15);
    EXPECT_EQ(pool->TotalPoolableCount(), 10);
    Step(30);
    EXPECT_EQ(pool->TotalPoolableCount(), 9);
    Step(90);
    EXPECT_EQ(pool->TotalPoolableCount(), 8);
    EXPECT_EQ(object->ChildCount(), 8u);
    EXPECT_TRUE(first->Alive());
}

TEST_F(PoolTest, InitializePoolsRegistersAndFillsEachTemplatesPool) {
    Poolable& effect = Effect();
    std::vector<Engine::Ref<Poolable>> templates{&effect};
    PoolManager::InitializePools(templates);
    Pool& pool = PoolManager::GetPool(effect);
    EXPECT_TRUE(pool.initialized);
    EXPECT_EQ(pool.GetPool().size(), 10u);
    EXPECT_EQ(pool.GetSceneObject().name, "Effect Pool");
}

TEST_F(PoolTest, ACopyIsPlacedOnlyWhenBothPositionAndRotationAreGiven) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect);
    const Vector3 at(1, 2, 3);
    const Quaternion turned = Engine::Transform::RotationFromEuler(Vector3(0, 90, 0));
    struct Case {
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
        Vector3 expected;
    };
    // Position alone or rotation alone leaves the copy at the origin. The case that moves a copy
    // comes last, so no earlier case can be handed a copy already moved.
    for (const Case& c :
         {Case{at, std::nullopt, Vector3(0)}, Case{std::nullopt, turned, Vector3(0)}, Case{at, turned, at}}) {
        Poolable* copy = pool.Spawn(c.position, c.rotation);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetTransform().Position(), c.expected);
        copy->Kill();
    }
    Poolable* placed = PoolManager::Spawn(effect, at, turned);
    EXPECT_NEAR(glm::dot(placed->GetTransform().Rotation(), turned), 1, 1e-5);
}

TEST_F(PoolTest, SpawnablesHearOfEachSpawnAndKillOnceTheCopyIsReady) {
    Poolable& effect = Effect();
    Engine::SceneObject& spark = effect.GetSceneObject().CreateChild("Spark");
    spark.AddComponent<SpawnProbe>();
    Engine::SceneObject& dormant = effect.GetSceneObject().CreateChild("Dormant");
    // Dormant is inactive within the copy, so its probe is to hear nothing, while Spark hears the
    // same two calls as the root.
    dormant.SetActive(false);
    dormant.AddComponent<SpawnProbe>();
    Pool& pool = Place(effect);

    Poolable* copy = PoolManager::Spawn(effect, Vector3(1, 2, 3), Quaternion(1, 0, 0, 0));
    copy->Kill();
    auto& seen = copy->GetComponent<SpawnProbe>()->seen;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].what, "spawn");
    EXPECT_TRUE(seen[0].alive && seen[0].active);
    EXPECT_EQ(seen[0].position, Vector3(1, 2, 3));
    // The copy has left the list of 10 before the spawn call, and is back in it, dead and
    // inactive, before the kill call.
    EXPECT_EQ(seen[0].idle, 9u);
    EXPECT_EQ(seen[1].what, "kill");
    EXPECT_FALSE(seen[1].alive || seen[1].active);
    EXPECT_EQ(seen[1].idle, 10u);
    EXPECT_EQ(copy->GetSceneObject().Find("Spark")->GetComponent<SpawnProbe>()->seen.size(), 2u);
    EXPECT_TRUE(copy->GetSceneObject().Find("Dormant")->GetComponent<SpawnProbe>()->seen.empty());
    EXPECT_EQ(pool.spawnedCount, 0);
}

TEST_F(PoolTest, KillingTwiceWarnsAndReturnsTheCopyOnce) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect);
    Poolable* copy = pool.Spawn();
    copy->Kill();
    copy->Kill();
    EXPECT_EQ(Warnings("Tried to kill a dead poolable"), 1);
    // A copy listed twice would be handed to two users at once; the second Kill must leave the
    // list at 10, not 11.
    EXPECT_EQ(pool.GetPool().size(), 10u);
    EXPECT_EQ(pool.spawnedCount, 0);
    pool.KillPoolable(nullptr);
    EXPECT_EQ(Warnings("Tried to destroy null poolable object in pool Effects"), 1);
}

TEST_F(PoolTest, SpawningALiveCopyAgainWarnsAndTellsNoSpawnable) {
    Poolable& effect = Effect();
    Place(effect);
    Poolable* copy = PoolManager::Spawn(effect);
    copy->OnSpawn();
    EXPECT_EQ(Warnings("Trying to spawn Poolable that is already alive"), 1);
    EXPECT_EQ(copy->GetComponent<SpawnProbe>()->seen.size(), 1u);
}

TEST_F(PoolTest, PositionModeKeepsIdleCopiesActiveAtTheHidePosition) {
    Poolable& effect = Effect();
    // Idle copies stay active and are parked at the hide position instead, so a spawn must bring
    // the copy back and Kill must move it away again.
    Pool& pool = Place(effect, [](Pool& p) { p.hideMode = Pool::HideMode::POSITION; });
    for (Poolable* idle : pool.GetPool()) {
        EXPECT_TRUE(idle->GetSceneObject().ActiveInHierarchy());
        EXPECT_EQ(idle->GetTransform().Position(), Vector3(0, 9000, 0));
    }
    Poolable* copy = pool.Spawn(Vector3(5, 0, 0), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(5, 0, 0));
    copy->Kill();
    EXPECT_TRUE(copy->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(0, 9000, 0));
}

TEST_F(PoolTest, LoadDynamicMakesNothingBeforeTheFirstSpawn) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect, [](Pool& p) { p.loadDynamic = true; });
    // Three seconds of updates make no copy. The first spawn then fills the pool to 10 and takes
    // one, which leaves 9.
    Step(90);
    EXPECT_EQ(pool.TotalPoolableCount(), 0);
    EXPECT_EQ(pool.GetSceneObject().ChildCount(), 0u);
    ASSERT_NE(pool.Spawn(), nullptr);
    EXPECT_TRUE(pool.populated);
    EXPECT_EQ(pool.GetPool().size(), 9u);
    EXPECT_EQ(pool.spawnedCount, 1);
}

TEST_F(PoolTest, WarmUpCachesIdleAndLaterCopiesOncePerType) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect, [](Pool& p) { p.maxSize = 11; });
    Poolable* out = pool.Spawn();
    // Warming up reaches idle copies alone, so the one already out stays uncached, and repeating
    // it for the same type adds nothing.
    pool.WarmUpPool<SpawnProbe>();
    pool.WarmUpPool<SpawnProbe>();
    EXPECT_EQ(pool.cachedTypes.size(), 1u);
    EXPECT_EQ(Warnings("is already caching"), 0);
    EXPECT_FALSE(out->IsCached<SpawnProbe>());
    for (Poolable* idle : pool.GetPool()) EXPECT_TRUE(idle->IsCached<SpawnProbe>());

    // With one copy out, nine spawns empty the list. A maximum of 11 leaves room for one more,
    // which is made new and cached from the types the pool remembers.
    for (int i = 0; i < 9; ++i) pool.Spawn();
    SpawnProbe* made = pool.Spawn<SpawnProbe>();  // the pool is empty: a new copy
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetComponent<Poolable>()->IsCached<SpawnProbe>());
}

TEST_F(PoolTest, UiPoolGivesCopiesTheTemplatesLocalScale) {
    Poolable& effect = Effect();
    effect.GetTransform().SetLocalScale(Vector3(2));
    Engine::SceneObject& canvas = Create("Numbers");
    canvas.SetActive(false);
    // Keeping the world scale under a parent of 0.5 would give the copy a local scale of 4; the
    // template's own 2 is expected.
    canvas.AddComponent<Engine::RectTransform>().SetLocalScale(Vector3(0.5f));
    Pool& pool = canvas.AddComponent<Pool>();
    pool.poolableTemplate = &effect;
    canvas.SetActive(true);
    EXPECT_TRUE(pool.isUIPool);
    EXPECT_EQ(pool.GetPool().front()->GetTransform().LocalScale(), Vector3(2));
}

TEST_F(PoolTest, ASecondPoolForATemplateIsDestroyedAndTheFirstStays) {
    Poolable& effect = Effect();
    Pool& first = Place(effect);
    Pool& second = Place(effect, {}, "More Effects");
    Engine::SceneObject& rejected = second.GetSceneObject();
    EXPECT_TRUE(log_.Contains(Level::Error,
                              "Only one instance of pool type More Effects can exist in the "
                              "application, destroying the new pool now"));
    // The rejected pool is switched off at once but destroyed at the next step, so its references
    // may be read until then.
    EXPECT_FALSE(rejected.ActiveInHierarchy());
    EXPECT_TRUE(rejected.IsMarkedForDestruction());
    Step();
    EXPECT_EQ(scene_->Find("More Effects"), nullptr);
    EXPECT_EQ(&PoolManager::GetPool(effect), &first);
}

TEST_F(PoolTest, AnIdleCopyDestroyedFromOutsideIsDroppedAtTheNextSpawn) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect, [](Pool& p) { p.desiredSize = p.maxSize = 2; });
    std::vector<Poolable*> idle = pool.GetPool();
    Engine::World::Current().Destroy(idle[0]->GetSceneObject());
    Step();
    // The dead entry is thrown out and the next idle copy is served, without making a new one in
    // its place: one live, none idle.
    EXPECT_EQ(pool.Spawn(), idle[1]);
    EXPECT_TRUE(pool.pool.empty());
    EXPECT_EQ(pool.TotalPoolableCount(), 1);
}

TEST_F(PoolTest, DestructionDeregistersAndReportsTheLargestCount) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect, [](Pool& p) {
        p.debug = true;
        p.desiredSize = 2;
        p.maxSize = 5;
    });
    // Two idle copies and one made on demand give a largest count of 3 over a desired size of 2,
    // which the pool reports when it is destroyed.
    for (int i = 0; i < 3; ++i) pool.Spawn();
    EXPECT_TRUE(log_.Contains(Level::Info, "Registered pool Effects"));
    Engine::World::Current().Destroy(pool.GetSceneObject());
    Step();
    EXPECT_TRUE(log_.Contains(Level::Info, "Deregistering pool Effects"));
    EXPECT_TRUE(log_.Contains(Level::Warning, "Effects reached a max size of 3 and had a desired size of 2"));
    // The name shows a new pool made by the manager: the old one is no longer found by the
    // template.
    EXPECT_EQ(PoolManager::GetPool(effect).GetSceneObject().name, "Effect Pool");
}

TEST_F(PoolTest, ALiveCopyDestroyedElsewhereNoLongerCountsAgainstItsPool) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect, [](Pool& p) { p.desiredSize = p.maxSize = 2; });
    Engine::SceneObject& container = Create("Container");
    // Both places are taken, and the copies now share the container's fate. Unless their
    // destruction lowered the live count, the pool would stay full and refuse the last spawn.
    for (int i = 0; i < 2; ++i) pool.Spawn()->GetSceneObject().SetParent(&container);
    Engine::World::Current().Destroy(container);
    Step();
    EXPECT_EQ(pool.spawnedCount, 0);
    EXPECT_NE(pool.Spawn(), nullptr);
}

TEST_F(PoolTest, ACopyKilledAfterItsPoolIsGoneIsDestroyed) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect);
    Poolable* copy = pool.Spawn();
    // Freed from the pool's object, the copy survives its destruction.
    copy->GetSceneObject().SetParent(nullptr);
    Engine::World::Current().Destroy(pool.GetSceneObject());
    Step();
    Engine::Ref<Poolable> kept = copy;
    copy->Kill();
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(PoolTest, AKillEndsTheDelayedKillOfAnEarlierSpawn) {
    Poolable& effect = Effect();
    Pool& pool = Place(effect);
    Poolable* copy = pool.Spawn();
    copy->KillAfter(1);
    copy->Kill();
    // The copy killed last is served first, so this is the same copy in a new life. The old
    // one-second delay would end within the next 45 steps, or 1.5 s, if Kill had not called it
    // off.
    ASSERT_EQ(pool.Spawn(), copy);
    Step(45);
    EXPECT_TRUE(copy->Alive());
    copy->KillAfter(1);
    Step(45);
    EXPECT_FALSE(copy->Alive());
}

TEST_F(PoolTest, OutsidePlaySpawnsArePlainCopies) {
    // Without play the manager makes a loose copy and no pool, and a placed pool neither
    // initializes nor counts what it spawns.
    world_->SetPlaying(false);
    Poolable& effect = Effect();
    Poolable* loose = PoolManager::Spawn(effect, Vector3(4, 0, 0), Quaternion(1, 0, 0, 0));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetTransform().Position(), Vector3(4, 0, 0));
    EXPECT_EQ(scene_->Find("Effect Pool"), nullptr);

    Pool& pool = Place(effect);
    EXPECT_FALSE(pool.initialized);
    Poolable* copy = pool.Spawn(std::nullopt, std::nullopt, false);
    EXPECT_EQ(copy->GetSceneObject().Parent(), &pool.GetSceneObject());
    EXPECT_FALSE(copy->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.spawnedCount, 0);

    // Added to an active object, the pool meets its hook with no template set, which ends in a
    // warning.
    Create("Bare").AddComponent<Pool>();
    EXPECT_TRUE(log_.Contains(Level::Warning, "Pool Bare has no template"));
}

}  // namespace

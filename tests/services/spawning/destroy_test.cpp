/*
 * Checks that triggering a Destroy component kills pooled copies, removes unpooled objects or only
 * their listed components, and can leave an effect copy behind. The tests build templates and
 * pools first, spawn through the static PoolManager, then step frames and look at what is still
 * alive. Settings go in while an object is inactive, so they are ready when it is activated. Timed
 * cases count frames of 1/30 second, so 30 steps make one second. Handles of type Engine::Ref show
 * whether an object or component is gone, since they test false after it is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "services/audio/audio_collection.h"
#include "services/audio/audio_fixture.h"
#include "services/pooling/pool.h"
#include "services/pooling/pool_manager.h"
#include "services/pooling/poolable.h"
#include "services/spawning/destroy.h"
#include "services/spawning/poolable_effects.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Ostrello::Destroy;
using Ostrello::Pool;
using Ostrello::Poolable;
using Ostrello::PoolManager;

class DestroyTest : public Testing::AudioServicesTest {
protected:
    /// A pool for `original` that hides idle copies far away, as a scene places it.
    Pool& PlacePool(Poolable& original) {
        // The pool's object stays inactive until the template and hide mode are set, so activation
        // finds both in place.
        SceneObject& object = Create(original.GetSceneObject().name + " Pool");
        object.SetActive(false);
        Pool& pool = object.AddComponent<Pool>();
        pool.poolableTemplate = &original;
        pool.hideMode = Pool::HideMode::POSITION;
        object.SetActive(true);
        return pool;
    }

    // Deactivates the object, adds the component, applies the settings and activates it again, so
    // a timed Destroy already knows its seconds when it starts. The object may be a child, as with
    // the egg below, and an empty settings function leaves the defaults.
    Destroy& Place(SceneObject& object, const std::function<void(Destroy&)>& settings) {
        object.SetActive(false);
        Destroy& destroy = object.AddComponent<Destroy>();
        settings(destroy);
        object.SetActive(true);
        return destroy;
    }
};

TEST_F(DestroyTest, APooledObjectIsKilledAndLeavesItsEffectWhereItWas) {
    SceneObject& bird = Template("Bird");
    Poolable& birdPoolable = bird.AddComponent<Poolable>();
    SceneObject& puff = Template("Puff");
    Poolable& puffPoolable = puff.AddComponent<Poolable>();
    bird.AddComponent<Destroy>().destroyEffect = &puff;
    PlacePool(birdPoolable);
    PlacePool(puffPoolable);

    // The copy is at (4, 2, 0) and the offset set below is (0, 1, 0), so the effect is expected at
    // (4, 3, 0).
    Poolable* copy = PoolManager::Spawn(birdPoolable, {4, 2, 0}, {1, 0, 0, 0});
    int destroyed = 0;
    // The offset and the listener go on the spawned copy's own Destroy, not on the template's.
    Destroy& destroy = *copy->GetComponent<Destroy>();
    destroy.destroyEffectOffset = {0, 1, 0};
    destroy.onDestroy.AddListener([&] { ++destroyed; });
    destroy.TriggerDestroy();
    destroy.TriggerDestroy();  // a second trigger waits for the next spawn
    EXPECT_FALSE(copy->Alive());
    EXPECT_EQ(destroyed, 1);
    Pool& puffs = PoolManager::GetPool(puffPoolable);
    ASSERT_EQ(puffs.spawnedCount, 1);
    Poolable* effect = nullptr;
    // Pool children can include idle copies, so the loop picks the one that is alive. The count of
    // 1 asserted above makes that choice unambiguous.
    for (std::size_t i = 0; i < puffs.GetSceneObject().ChildCount(); ++i)
        if (auto* each = puffs.GetSceneObject().Child(i).GetComponent<Poolable>(); each->Alive())
            effect = each;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Position(), Vector3(4, 3, 0));
}

TEST_F(DestroyTest, ATimedDestroyOfAnEarlierSpawnDoesNotTakeBackTheNextOne) {
    SceneObject& bird = Template("Bird");
    Poolable& birdPoolable = bird.AddComponent<Poolable>();
    Destroy& original = bird.AddComponent<Destroy>();
    original.destroyAfterSeconds = true;
    original.seconds = 2;
    PlacePool(birdPoolable);

    Poolable* copy = PoolManager::Spawn(birdPoolable);
    // One second passes before the kill and half a second after it, so the copy is spawned again
    // at 1.5 s. The next 30 frames reach 2.5 s on the first spawn's clock but only 1 s on the
    // second's. The last 32 bring the second spawn to 62 frames, just past its own two seconds.
    Step(30);
    copy->Kill();
    Step(15);
    // The test only means something if the same copy comes back; with a different one, a leftover
    // timer would have nothing to hit.
    ASSERT_EQ(PoolManager::Spawn(birdPoolable), copy);
    Step(30);  // past the first spawn's two seconds
    EXPECT_TRUE(copy->Alive());
    Step(32);
    EXPECT_FALSE(copy->Alive());
}

TEST_F(DestroyTest, AnUnpooledObjectGoesAfterItsTimeOrOnlyTheListedComponentsGo) {
    SceneObject& timed = Create("Timed");
    Place(timed, [](Destroy& d) {
        d.destroyAfterSeconds = true;
        d.seconds = 1;
    });
    // The reference `timed` must not be used once the object is destroyed, so its survival is read
    // through this handle.
    Engine::Ref<SceneObject> handle = &timed;
    // 29 frames end just short of the one second set above, and three more go past it.
    Step(29);
    EXPECT_TRUE(handle);
    Step(3);
    EXPECT_FALSE(handle);

    SceneObject& partial = Create("Partial");
    auto& source = partial.AddComponent<Engine::AudioSource>();
    Engine::Ref<Engine::AudioSource> sourceHandle = &source;
    Destroy& destroy = Place(partial, [&](Destroy& d) {
        d.destroyComponent = true;
        d.components = {&source};
    });
    // Only the audio source is listed, so the object and its Destroy component must both remain
    // after the step.
    destroy.TriggerDestroyWithoutEffect();
    EXPECT_FALSE(destroy.isDestroying);  // a component destroy may run again
    Step();
    EXPECT_FALSE(sourceHandle);
    EXPECT_NE(partial.GetComponent<Destroy>(), nullptr);
}

TEST_F(DestroyTest, ChildrenAreDestroyedThroughTheirOwnDestroyOrDirectly) {
    SceneObject& nest = Create("Nest");
    Destroy& parent = Place(nest, [](Destroy&) {});
    SceneObject& egg = nest.CreateChild("Egg");
    SceneObject& twig = nest.CreateChild("Twig");
    int eggs = 0;
    // The egg has its own Destroy, whose event must fire once; the twig has none and must still
    // go. The nest itself stays active.
    Place(egg, [](Destroy&) {}).onDestroy.AddListener([&] { ++eggs; });
    Engine::Ref<SceneObject> eggHandle = &egg, twigHandle = &twig;
    parent.TriggerDestroyChildren(false);
    Step();
    EXPECT_EQ(eggs, 1);
    EXPECT_FALSE(eggHandle);
    EXPECT_FALSE(twigHandle);
    EXPECT_TRUE(nest.ActiveSelf());
}

TEST_F(DestroyTest, APooledEffectPlaysItsParticlesAndASoundAndGoesBackAfterItsTime) {
    PlaceManager(1);
    SceneObject& sparkle = Template("Sparkle");
    Poolable& sparklePoolable = sparkle.AddComponent<Poolable>();
    // Play-on-start is off for both the particles and the audio source, so if they play after the
    // spawn, the effects component started them.
    sparkle.AddComponent<Engine::ParticleSystem>().main.playOnStart = false;
    sparkle.AddComponent<Engine::AudioSource>().playOnStart = false;
    // The effects component is given a pointer to this local collection, so it has to outlive the
    // steps below.
    Ostrello::AudioCollection chimes;
    chimes.collection = {&Clip(1)};
    auto& effects = sparkle.AddComponent<Ostrello::PoolableEffects>();
    effects.audioCollection = &chimes;
    effects.aliveTime = 1;
    PlacePool(sparklePoolable);

    Poolable* copy = PoolManager::Spawn(sparklePoolable);
    EXPECT_TRUE(copy->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(copy->GetComponent<Engine::AudioSource>()->IsPlaying());
    Step(3);
    EXPECT_GT(Heard(), 0.05);

    // Killed early and spawned again, it lives its full time from the new spawn.
    Step(12);
    // 15 frames of the first life have passed here. After the new spawn, 20 more make 35 since the
    // first one, beyond its one second, yet the copy must be alive. Another 12 make 32 since the
    // second spawn, and then it must be gone.
    copy->Kill();
    ASSERT_EQ(PoolManager::Spawn(sparklePoolable), copy);
    Step(20);
    EXPECT_TRUE(copy->Alive());
    Step(12);
    EXPECT_FALSE(copy->Alive());
}

}  // namespace

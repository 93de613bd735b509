/*
 * Checks the particle components by counting and inspecting live particles, without drawing. The
 * tests cover systems shared by key and the workers that emit into them, the ring-shaped pool,
 * culling with handles that follow their particles, rate control, mesh particles and the removal
 * of finished effects. Several tests emit and count without a step in between, so no particle can
 * age or die during the measurement.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "interaction_fixture.h"

#include "engine/graphics/mesh.h"
#include "engine/object/ref.h"
#include "engine/particles/particle_system.h"
#include "foundation/keys/key.h"
#include "interaction/particles/dynamic_particle_system.h"
#include "interaction/particles/global_particle_system.h"
#include "interaction/particles/global_particle_worker.h"
#include "interaction/particles/particle_emitter.h"
#include "interaction/particles/particle_mesh_renderer.h"
#include "interaction/particles/particle_pool.h"
#include "interaction/particles/particle_system_extension.h"

namespace {

using Engine::Log::Level;
using Ostrello::GlobalParticleSystem;

class KeyedParticles : public Testing::InteractionTest {
protected:
    Ostrello::Key& KeyAt(const std::string& path) { return Asset<Ostrello::Key>(path); }
};

// The first system to register a key keeps it. Ending the refused duplicate must not clear the
// entry, since the entry belongs to the other object; only the end of the first one empties it.
TEST_F(KeyedParticles, ADuplicateKeyIsRefusedAndItsEndLeavesTheFirstRegistered) {
    Engine::SceneObject& first = Spawn("templates/particles/sparks");
    Engine::SceneObject& second = Spawn("templates/particles/sparks");
    EXPECT_TRUE(log_.Contains(Level::Error, "already registered a system with key sparks"));
    Ostrello::Key& sparks = KeyAt("assets/keys/sparks");
    EXPECT_EQ(GlobalParticleSystem::GetSystem(&sparks), first.GetComponent<Engine::ParticleSystem>());
    // Registration leaves the shared system with no emission of its own over time, so its
    // particles come from the workers.
    EXPECT_FLOAT_EQ(first.GetComponent<Engine::ParticleSystem>()->emission.rateOverTimeMultiplier, 0);

    world_->Destroy(second);
    Step();
    EXPECT_EQ(GlobalParticleSystem::GetSystem(&sparks), first.GetComponent<Engine::ParticleSystem>());
    world_->Destroy(first);
    Step();
    // Looking up a key without a system returns null and logs an error, so callers have to handle
    // the null.
    EXPECT_EQ(GlobalParticleSystem::GetSystem(&sparks), nullptr);
    EXPECT_TRUE(log_.Contains(Level::Error, "Can't find particle system with key sparks"));
}

TEST_F(KeyedParticles, AWorkerSendsBurstsOfFiveToNineIntoTheSharedSystem) {
    Engine::SceneObject& sparks = Spawn("templates/particles/sparks");
    auto& system = *sparks.GetComponent<Engine::ParticleSystem>();
    Engine::SceneObject& worker = Spawn("templates/particles/worker");
    Step();
    // The burst size varies, so the range is checked over twelve bursts. The shared system must
    // have room for up to 12 x 9 = 108 particles, or a late burst would come out short.
    for (int burst = 0; burst < 12; ++burst) {
        const int before = system.ParticleCount();
        worker.GetComponent<Ostrello::GlobalParticleWorker>()->Emit();
        const int emitted = system.ParticleCount() - before;
        EXPECT_GE(emitted, 5);
        EXPECT_LE(emitted, 9);
    }
    EXPECT_EQ(sparks.GetTransform().Position(), Engine::Vector3(2, 0, 0))
        << "the shared system came to the worker";
}

TEST_F(KeyedParticles, AWorkerWithoutASystemSaysSoAndEmitsNothing) {
    Engine::SceneObject& worker = Spawn("templates/particles/worker");
    Step();
    // No sparks object was spawned, so the key has no system. Emit must report that and return
    // without touching a null system.
    worker.GetComponent<Ostrello::GlobalParticleWorker>()->Emit();
    EXPECT_TRUE(log_.Contains(Level::Error, "Could not find global particle system with key sparks"));
}

TEST_F(KeyedParticles, ThePoolIsARingThatOverwritesItsOldestSlot) {
    Engine::SceneObject& marks = Spawn("templates/particles/marks");
    auto& pool = *marks.GetComponent<Ostrello::ParticlePool>();
    auto& system = *marks.GetComponent<Engine::ParticleSystem>();
    std::vector<int> slots;
    slots.reserve(4);
    // The pool has three slots, so the fourth emit wraps round to slot 0 and replaces the particle
    // at x = 0 with the one at x = 3. The last argument asks for the pool's particles to be
    // written to the system at once.
    for (int i = 0; i < 4; ++i) slots.push_back(pool.Emit({float(i), 0, 0}, {0, 0, 1}, true));
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(pool.Count, 3);
    ASSERT_EQ(system.ParticleCount(), 3);
    EXPECT_EQ(system.Particles()[0].position, Engine::Vector3(3, 0, 0));
    for (const Engine::Particle& particle : system.Particles()) {
        EXPECT_GE(particle.startSize.x, 0.5f);
        EXPECT_LE(particle.startSize.x, 1.5f);
        EXPECT_EQ(particle.startColor, (Engine::Color32{255, 0, 0, 255}));
        EXPECT_GE(particle.rotation.z, 0);
        EXPECT_LT(particle.rotation.z, 360);
    }
    // The ring goes on after slot 0, so this emit takes slot 1. It does not write to the system,
    // so its size is read from the pool's own array.
    EXPECT_EQ(pool.Emit({0, 0, 0}, {0, 0, 1}, 4, Engine::Color::White, false), 1);
    EXPECT_FLOAT_EQ(pool.Particles[1].startSize.x, 4);
    Step();
    EXPECT_EQ(system.ParticleCount(), 3) << "a pool that never plays keeps its particles";
}

// What content binds reaches the operations by name: a pool's write after several quiet emits, and
// a dynamic system's emission of a count.
TEST_F(KeyedParticles, ThePoolsWriteAndTheDynamicEmissionAreCalledByName) {
    Engine::SceneObject& marks = Spawn("templates/particles/marks");
    auto& pool = *marks.GetComponent<Ostrello::ParticlePool>();
    // Quiet emits change only the pool; the system still counts 0 until UpdateSystem writes both
    // slots in one go.
    pool.Emit({0, 0, 0}, {0, 0, 1}, false);
    pool.Emit({1, 0, 0}, {0, 0, 1}, false);
    EXPECT_EQ(marks.GetComponent<Engine::ParticleSystem>()->ParticleCount(), 0);
    EXPECT_TRUE(marks.SendMessage("UpdateSystem"));
    EXPECT_EQ(marks.GetComponent<Engine::ParticleSystem>()->ParticleCount(), 2);

    Engine::SceneObject& dynamic = Spawn("templates/particles/dynamic");
    const int count = 3;
    // The argument travels as a type and an address, so the variable must be exactly the type
    // named and must live through the call.
    EXPECT_TRUE(dynamic.SendMessage("Emit", Engine::ValueTypeOf<int>(), &count));
    EXPECT_EQ(dynamic.GetComponent<Engine::ParticleSystem>()->ParticleCount(), 3);
}

TEST_F(KeyedParticles, RemovedAndNearlyDeadParticlesAreCulledAndHandlesFollowTheirParticles) {
    Engine::SceneObject& object = Spawn("templates/particles/dynamic");
    auto& dynamic = *object.GetComponent<Ostrello::DynamicParticleSystem>();
    auto& system = *object.GetComponent<Engine::ParticleSystem>();
    dynamic.Emit(0);
    EXPECT_EQ(system.ParticleCount(), 0);
    dynamic.Emit(9);  // clamped to the room there is
    ASSERT_EQ(system.ParticleCount(), 4);
    // Taken while the particles sit in slots 0 to 3. A handle's index follows its particle when
    // culling moves it and becomes -1 once the particle is gone.
    auto first = dynamic.Handle(0);
    auto second = dynamic.Handle(1);
    auto last = dynamic.Handle(3);
    dynamic.RemoveParticle(*first);
    // Culling fills a freed slot from the end of the live range. With 0 and 3 marked, slot 0 must
    // not be filled with the dead particle 3: particle 2 moves there and particle 1 stays where it
    // is.
    dynamic.RemoveParticle(*last);  // the last live slot: both go in one pass
    Step();
    EXPECT_EQ(system.ParticleCount(), 2);
    EXPECT_EQ(first->index, -1);
    EXPECT_EQ(last->index, -1);
    EXPECT_EQ(second->index, 1);
    EXPECT_EQ(dynamic.Handle(0)->index, 0) << "the third particle moved into the first slot";
    // The tiny radius picks out the particle in slot 1, and the search returns the handle already
    // given out for it, not a new one.
    EXPECT_EQ(dynamic.GetParticleInArea(system.Particles()[1].position, 0.01f), second);

    // Particles are culled while they still have some life left, so the count reaches 0 before
    // their lifetime is over and the remaining handle is invalidated.
    Step(70);  // 2.3 seconds: less than one second left to live
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(second->index, -1);
    EXPECT_EQ(dynamic.GetParticleInArea({0, 0, 0}, 100), nullptr);
}

TEST_F(KeyedParticles, TheEmitterClampsItsAmountOverItsRate) {
    Engine::SceneObject& object = Spawn("templates/particles/dynamic");
    auto& emitter = *object.GetComponent<Ostrello::ParticleEmitter>();
    auto& system = *object.GetComponent<Engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(system.emission.rateOverTime.constant, 10);
    // The amount is a share of emissionRate, held between 0 and 1: 1.5 becomes 1 and -1 becomes 0,
    // which stops the emission.
    emitter.SetEmissionAmount(1.5f);
    EXPECT_FLOAT_EQ(emitter.EmissionAmount(), 1);
    emitter.SetEmissionAmount(-1);
    EXPECT_FLOAT_EQ(system.emission.rateOverTime.constant, 0);
    // Both the current rate and the full rate are now 0. The amount has to read as 0 here, where a
    // plain division would give NaN.
    emitter.emissionRate = 0;
    EXPECT_FLOAT_EQ(emitter.EmissionAmount(), 0);
}

TEST_F(KeyedParticles, MeshParticlesNeedEqualListsAndStopAtTheirCapacity) {
    Engine::SceneObject& object = Spawn("templates/particles/meshes");
    auto& meshes = *object.GetComponent<Ostrello::ParticleMeshRenderer>();
    Engine::Mesh& quad = Asset<Engine::Mesh>("assets/particles-quad");
    const std::vector<Engine::Vector3> three{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const std::vector<Engine::Quaternion> rotations(3, Engine::Quaternion(1, 0, 0, 0));
    const std::vector<Engine::Mesh*> two{&quad, &quad};
    // The lengths are compared before anything is emitted, so a mismatch of three positions to two
    // meshes leaves the count at 0, not at a partial batch.
    EXPECT_THROW(meshes.Emit(three, rotations, two), std::invalid_argument);
    EXPECT_EQ(meshes.ParticleCount(), 0);
    meshes.Emit(std::span(three).first(2), std::span(rotations).first(2), two);
    // An emit into a full renderer is dropped without an exception, and the particle system's
    // count stays equal to the renderer's.
    meshes.Emit({5, 0, 0}, Engine::Quaternion(1, 0, 0, 0), &quad);  // beyond the capacity of 2
    EXPECT_EQ(meshes.ParticleCount(), 2);
    EXPECT_EQ(object.GetComponent<Engine::ParticleSystem>()->ParticleCount(), 2);
}

// A finished effect goes: the check at once, once its particles are gone, and its object after
// the delay. A kept effect's rate eases towards a target by each frame's time.
TEST_F(KeyedParticles, AFinishedEffectIsRemovedAndAKeptOnesRateEasesTowardsATarget) {
    Engine::SceneObject& effect = Create("Effect");
    // The object stays inactive while its components are added and set, so they begin to run with
    // the final values.
    effect.SetActive(false);
    auto& system = effect.AddComponent<Engine::ParticleSystem>();
    system.main.startLifetime = 0.5f;
    system.emission.rateOverTime.constant = 0;
    auto& check = effect.AddComponent<Ostrello::ParticleSystemExtension>();
    check.destroyDelay = 1;
    effect.SetActive(true);
    system.Emit(3);
    // These references turn false when their target is destroyed, so they can still be tested
    // then; the plain references above must not be used past that point.
    const Engine::Ref<Engine::SceneObject> object(&effect);
    const Engine::Ref<Ostrello::ParticleSystemExtension> checking(&check);
    // The particles live 0.5 seconds. At 0.4 the check remains; by 1.2 it has seen them gone and
    // removed itself. That happened after 0.5 at the earliest, so with a delay of 1 the object
    // lasts beyond 1.2 and is gone by 2.3.
    Step(12);  // 0.4 seconds: the particles live on
    EXPECT_TRUE(checking);
    Step(24);  // past the next interval, with the particles gone
    EXPECT_FALSE(checking);
    EXPECT_TRUE(object) << "the object waits for the delay";
    Step(33);
    EXPECT_FALSE(object);

    Engine::SceneObject& smoke = Create("Smoke");
    smoke.SetActive(false);
    auto& smokeSystem = smoke.AddComponent<Engine::ParticleSystem>();
    smokeSystem.main.startLifetime = 0.1f;
    auto& rate = smokeSystem.emission.rateOverTime;
    rate.constant = 10;
    auto& kept = smoke.AddComponent<Ostrello::ParticleSystemExtension>();
    kept.destroyWhenEmpty = false;
    smoke.SetActive(true);
    Step();
    // One frame covers a thirtieth of the distance from 10 to 40: 10 + 30 / 30 = 11.
    kept.LerpEmissionRate(40);
    EXPECT_FLOAT_EQ(rate.constant, 11) << "a thirtieth of the way";
    // With the rate at 0 no new particles appear, and two seconds far outlast the lifetime of 0.1.
    // The system is then empty, the state in which destroyWhenEmpty would have removed the
    // component.
    rate.constant = 0;
    Step(60);
    EXPECT_EQ(smokeSystem.ParticleCount(), 0);
    EXPECT_TRUE(smoke.GetComponent<Ostrello::ParticleSystemExtension>()) << "kept though empty";
}

}  // namespace

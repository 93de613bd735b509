/*
 * Times two services that run during play: taking an object from a pool and giving it back, and
 * raising a global event. Both use a fixture that registers the engine, foundation and services
 * types, adds the receiver component and opens a scene. Each benchmark does its setup before it
 * reads the allocation counter, so the reported allocations belong to the repeated work alone.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/registration.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/registration.h"
#include "platform/clock.h"
#include "services/events/event_handler_basic.h"
#include "services/events/global_event.h"
#include "services/pooling/pool_manager.h"
#include "services/pooling/spawnable.h"
#include "services/registration.h"
#include "support/allocation_counter.h"

namespace {

// The kind of receiver a pooled effect carries.
class Sparkle : public Engine::Component, public Ostrello::ISpawnable {
public:
    // No fields are described; the two counters below are plain members.
    static void Describe(Engine::TypeBuilder<Sparkle>&) {}
    void OnSpawn() override { ++spawns; }
    void OnKill() override { ++kills; }
    int spawns = 0;
    int kills = 0;
};

// The types are registered first, then the world is built on the clock, which is declared before
// it and so outlives it.
struct ServicesRun {
    ServicesRun() : clock({0, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        Engine::TypeRegistry::Add<Sparkle, Engine::Component>("Sparkle");
        world = std::make_unique<Engine::World>(clock);
        world->CreateScene("Bench");
    }
    Engine::ManualClock clock;
    std::unique_ptr<Engine::World> world;
};

// A spawn through the manager, placed, and its kill, from a pool that is already full.
void PoolSpawnKill(benchmark::State& state) {
    ServicesRun run;
    // The template is a local object and not part of the scene. It is declared after the fixture,
    // so it is destroyed while the world still exists.
    Engine::SceneObject effect;
    effect.name = "Effect";
    effect.AddComponent<Sparkle>();
    // A second receiver, on a child, so that the template has one on each of two levels.
    effect.CreateChild("Glow").AddComponent<Sparkle>();
    auto& poolable = effect.AddComponent<Ostrello::Poolable>();
    const std::vector<Engine::Ref<Ostrello::Poolable>> templates{&poolable};
    Ostrello::PoolManager::InitializePools(templates);
    const Engine::Quaternion upright(1, 0, 0, 0);
    // One round first, so the copy has found its receivers.
    Ostrello::PoolManager::Spawn(poolable, {1, 2, 3}, upright)->Kill();
    std::uint64_t before = Testing::Allocations();
    // Each pass gives back the copy it took, so the number of copies in use is the same at the
    // start of every pass.
    for (auto _ : state) {
        Ostrello::Poolable* copy = Ostrello::PoolManager::Spawn(poolable, {1, 2, 3}, upright);
        copy->Kill();
        benchmark::DoNotOptimize(copy);
    }
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
}
BENCHMARK(PoolSpawnKill);

// A raise of a global event to ten handlers, with its call log off.
void GlobalEventRaise(benchmark::State& state) {
    ServicesRun run;
    Ostrello::GlobalEvent event;
    event.name = "Bloom";
    event.debug = false;
    Engine::SceneObject& owner = run.world->ActiveScene()->CreateObject("Owner");
    int heard = 0;
    // Declared after the event and the counter, the handlers are destroyed before both, so neither
    // the event they were built on nor the variable their callbacks write to goes away first.
    std::vector<std::unique_ptr<Ostrello::EventHandlerBasic>> handlers;
    for (int i = 0; i < 10; ++i) {
        handlers.push_back(std::make_unique<Ostrello::EventHandlerBasic>(event));
        // Each callback adds one, so a raise that reaches all ten handlers adds 10.
        handlers.back()->Initialize(owner, {[&heard](const std::any&) { ++heard; }});
    }
    std::uint64_t before = Testing::Allocations();
    for (auto _ : state) {
        event.InvokeGlobal();
        benchmark::DoNotOptimize(heard);
    }
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
}
BENCHMARK(GlobalEventRaise);

}  // namespace

/*
 * Times three basic costs of the scene layer: a world frame, the raising of a signal and the
 * copying of an object tree. Two small components serve as the load, one with a frame hook and one
 * without. Every benchmark builds its own world through the same fixture, which registers both
 * component types before objects that carry them are created.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/object/signal.h"
#include "engine/registration.h"
#include "engine/scene/cloner.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "support/allocation_counter.h"

namespace {

class Spinner : public Engine::Component {
public:
    // Only the speed is described as a field; the angle is running state that the frame hook adds
    // to.
    static void Describe(Engine::TypeBuilder<Spinner>& type) { type.Field("speed", &Spinner::speed); }
    float speed = 1;
    float angle = 0;

protected:
    void OnFrame() override { angle += speed; }
};

class Idle : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Idle>& type) { type.Field("value", &Idle::value); }
    int value = 0;
};

// The world is declared after the clock it is built with, so it is also destroyed before it.
struct Run {
    Run() : clock({0, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        Engine::TypeRegistry::Add<Spinner, Engine::Component>("Spinner");
        Engine::TypeRegistry::Add<Idle, Engine::Component>("Idle");
        world = std::make_unique<Engine::World>(clock);
        scene = &world->CreateScene("Bench");
    }
    Engine::ManualClock clock;
    std::unique_ptr<Engine::World> world;
    Engine::Scene* scene;
};

// A frame over 10,000 components with a frame hook and 10,000 without one.
void SceneFrame(benchmark::State& state) {
    Run run;
    for (int i = 0; i < 10'000; ++i) {
        auto& object = run.scene->CreateObject("Spinner");
        object.AddComponent<Spinner>();
        object.AddComponent<Idle>();
    }
    run.world->Step(0.016);  // first frame: starts
    std::uint64_t before = Testing::Allocations();
    for (auto _ : state) run.world->Step(0.016);
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
    // Inverting the rate gives seconds per component, which the console prints with a unit prefix:
    // a frame of 1 ms over 10,000 spinners shows as 100n. The idle components are part of the
    // frame but not of the divisor.
    state.counters["per_component_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 10'000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);

void SignalRaise(benchmark::State& state) {
    Run run;
    Engine::Signal<int> signal;
    std::vector<Engine::SceneObject*> owners;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        auto& owner = run.scene->CreateObject("Owner");
        // Every receiver adds the raised value, so one raise of 1 to ten receivers adds 10 to the
        // sum.
        signal.Subscribe(&owner, [&sum](int value) { sum += value; });
    }
    std::uint64_t before = Testing::Allocations();
    for (auto _ : state) {
        signal.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
    state.counters["per_receiver_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 10,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SignalRaise);

// Copying a template of 20 objects, each with a transform and two components.
void Instantiate(benchmark::State& state) {
    Run run;
    auto& original = run.scene->CreateObject("Template");
    original.SetActive(false);
    Engine::SceneObject* parent = &original;
    for (int i = 0; i < 19; ++i) {
        // Every fourth part hangs from the root and the others from the part before, which makes
        // five chains: parts 0 to 3, 4 to 7 and so on, the last with three parts. The copy thus
        // has to handle both breadth and depth.
        auto& child = (i % 4 == 0 ? original : *parent).CreateChild("Part");
        child.AddComponent<Spinner>().speed = static_cast<float>(i);
        child.AddComponent<Idle>();
        parent = &child;
    }
    // The copy goes out of scope at the end of each pass, so its destruction is part of the
    // measured time.
    for (auto _ : state) {
        auto copy = Engine::Cloner::CopyTree(original);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(Instantiate)->Unit(benchmark::kMicrosecond);

}  // namespace

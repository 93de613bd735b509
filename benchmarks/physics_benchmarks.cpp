/*
 * Times overlap queries in 3D and 2D against the same field of 200 stones. Each stone carries a
 * sphere collider and a circle collider, so both benchmarks search equal layouts with the same
 * centre, radius and layer mask. The results go into a fixed array on the stack, and the
 * allocations counted around the loop show whether a query touches the heap.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/registration.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "support/allocation_counter.h"

namespace {

struct Field {
    Field() : clock({0, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        world = std::make_unique<Engine::World>(clock);
        scene = &world->CreateScene("Bench");
        for (int i = 0; i < 200; ++i) {
            auto& object = scene->CreateObject("Stone");
            // The column comes from the remainder and the height from a division in floating
            // point, so each row climbs slightly: stone 45 lies at (5, 2.25), not at (5, 2).
            const float x = static_cast<float>(i % 20), y = static_cast<float>(i) / 20;
            object.GetTransform().SetPosition({x, y, 0});
            object.layer = i % 4;
            object.AddComponent<Engine::SphereCollider>();
            object.AddComponent<Engine::CircleCollider2D>();
        }
    }
    Engine::ManualClock clock;
    std::unique_ptr<Engine::World> world;
    // Owned by the world.
    Engine::Scene* scene;
};

// The overlap into a caller's buffer, as the game asks it every frame; `allocations` must stay 0.
void OverlapSphereIntoBuffer(benchmark::State& state) {
    Field field;
    std::array<Engine::Collider*, 16> found{};
    std::uint64_t before = Testing::Allocations();
    // The mask has bits 0 and 2 set. Layers are dealt out as i % 4, so it picks the stones with an
    // even index, half of the field.
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Physics::OverlapSphere({5, 5, 0}, 1.5f, found, 0b0101));
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
}
BENCHMARK(OverlapSphereIntoBuffer);

void OverlapCircleIntoBuffer(benchmark::State& state) {
    Field field;
    std::array<Engine::Collider2D*, 16> found{};
    std::uint64_t before = Testing::Allocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Physics2D::OverlapCircle({5, 5}, 1.5f, found, 0b0101));
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
}
BENCHMARK(OverlapCircleIntoBuffer);

}  // namespace

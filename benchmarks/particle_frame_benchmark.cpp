#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/render_system.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/registration.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "support/allocation_counter.h"

namespace {

// One system of 2,000 living particles (1,000 born and 1,000 dying a second) on a circle, with
// colour and size over their lifetime, simulated and drawn by the world's frame into the hidden
// window. The time is the whole frame, the software rasteriser's submit included.
void ParticleFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<Engine::GraphicsDevice> device =
        Engine::GraphicsDevice::Create({.windowSize = {540, 960}, .visible = false, .vsync = false});
    if (!device) {
        state.SkipWithError("no graphics device");
        return;
    }
    Engine::ManualClock clock({0, Engine::DateTimeKind::Utc});
    Engine::RegisterEngineTypes();
    auto world = std::make_unique<Engine::World>(clock);
    Engine::Scene& scene = world->CreateScene("Bench");
    world->AddSystem(Engine::RenderSystem::Current());
    Engine::GraphicsContext::Current().device = device.get();

    auto& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = 5;

    auto& effect = scene.CreateObject("Sparkles");
    auto& system = effect.AddComponent<Engine::ParticleSystem>();
    system.main.maxParticles = 2000;
    system.main.startLifetime = 2;
    system.main.startSpeed = 0.5f;
    system.main.startSize.mode = Engine::ParticleValueMode::TwoConstants;
    system.main.startSize.constantMin = 0.1f;
    system.main.startSize.constant = 0.3f;
    system.emission.rateOverTime.constant = 1000;
    system.shape.shapeType = Engine::ParticleShapeType::Circle;
    system.shape.radius = 3;
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color.SetKeys({{{1, 0.9f, 0.4f, 1}, 0}, {{0.4f, 1, 0.6f, 1}, 1}},
                                           {{1, 0}, {0, 1}});
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = Engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
    effect.AddComponent<Engine::ParticleSystemRenderer>();

    constexpr double frame = 1.0 / 64;  // a binary fraction, so the rate emits evenly
    auto step = [&] {
        clock.Advance(frame);
        world->Step(frame);
    };
    // Three seconds fill the system and size the storage of the queue and of the device.
    for (int i = 0; i < 192; ++i) step();

    std::uint64_t before = Testing::Allocations();
    for (auto _ : state) step();
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
    state.counters["particles"] = system.ParticleCount();
    state.counters["drawCalls"] = Engine::RenderSystem::Current().DrawCallsLastFrame();
    world.reset();
}

BENCHMARK(ParticleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Measures the standing cost of idle interaction components: input handling, a trigger box with
 * dragging and recording, a shadow following a target, and a set of long-lived particles. All of
 * them share one world, which is stepped by hand together with its clock. A second of untimed
 * steps comes first, so that start-up work and first-use storage are not counted as the cost of a
 * quiet frame.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input_state.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/registration.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "foundation/application/dispatcher.h"
#include "foundation/registration.h"
#include "interaction/colliders/collision_events.h"
#include "interaction/colliders/triggers.h"
#include "interaction/control/dragable.h"
#include "interaction/input/input_block.h"
#include "interaction/input/input_controller.h"
#include "interaction/input/input_handler.h"
#include "interaction/particles/dynamic_particle_system.h"
#include "interaction/recording/recorder.h"
#include "interaction/recording/recording_playback.h"
#include "interaction/registration.h"
#include "interaction/rendering/material_property_editing.h"
#include "interaction/rendering/shadow_object.h"
#include "interaction/userinput/control_capture.h"
#include "platform/clock.h"
#include "services/registration.h"
#include "support/allocation_counter.h"

namespace {

// A frame of a scene whose interaction components have nothing to do: the gate is held by a
// block, nothing is dragged, pressed or recorded, particles live on, and a shadow follows a
// still target. Such a frame should allocate nothing.
void QuietInteractionFrame(benchmark::State& state) {
    Engine::ManualClock clock({0, Engine::DateTimeKind::Utc});
    Engine::RegisterEngineTypes();
    Ostrello::RegisterFoundationTypes();
    Ostrello::RegisterServicesTypes();
    Ostrello::RegisterInteractionTypes();
    auto world = std::make_unique<Engine::World>(clock);
    Engine::Scene& scene = world->CreateScene("Bench");
    // Added before any object is made, so the input state is already among the world's systems
    // when the input components are created.
    world->AddSystem(world->RunStatic<Engine::InputState>());

    auto& input = scene.CreateObject("Input");
    input.AddComponent<Ostrello::Dispatcher>();
    input.AddComponent<Engine::EventSystem>();
    input.AddComponent<Ostrello::InputController>();
    input.AddComponent<Ostrello::InputBlock>();
    input.AddComponent<Ostrello::InputHandler>();
    input.AddComponent<Ostrello::Control::UserInput::ControlCapture>().key = Engine::KeyCode::Escape;

    auto& box = scene.CreateObject("Box");
    box.AddComponent<Engine::BoxCollider>().SetTrigger(true);
    box.AddComponent<Ostrello::Colliders::Trigger>();
    box.AddComponent<Ostrello::Colliders::TriggerStay>();
    box.AddComponent<Ostrello::CollisionEvents>();
    box.AddComponent<Ostrello::Control::Dragable>();
    box.AddComponent<Engine::MeshFilter>();
    box.AddComponent<Engine::MeshRenderer>();
    box.AddComponent<Ostrello::MaterialPropertyEditing>();
    auto& recorder = box.AddComponent<Ostrello::Recorder>();
    // Keeps the recorder idle; a running recording would add work, and perhaps storage, to each
    // frame.
    recorder.recordOnStart = false;
    box.AddComponent<Ostrello::RecordingPlayback>();

    auto& shadow = scene.CreateObject("Shadow").AddComponent<Ostrello::ShadowObject>();
    shadow.target = &box.GetTransform();

    auto& sparks = scene.CreateObject("Sparks");
    auto& system = sparks.AddComponent<Engine::ParticleSystem>();
    // The system does not start by itself, so the particles are those emitted by hand below.
    system.main.playOnStart = false;
    // At 1/64 of a second a frame, a particle would last 640 million frames, so none expires and
    // the load stays constant.
    system.main.startLifetime = 1e7f;  // outlives any run of the benchmark
    system.main.startSpeed = 0;
    // Leaves room for all 50 particles emitted below.
    system.main.maxParticles = 100;
    auto& dynamic = sparks.AddComponent<Ostrello::DynamicParticleSystem>();
    dynamic.Emit(50);

    // A power of two is exact in binary, so adding it up frame after frame brings no rounding
    // drift, and 64 steps make exactly one second.
    constexpr double frame = 1.0 / 64;
    auto step = [&] {
        // The clock moves first and by the same amount, so code that reads the clock and code that
        // uses the step's length agree on the time.
        clock.Advance(frame);
        world->Step(frame);
    };
    // Lets components start and buffers reach their size before the count is taken; without it,
    // one-time allocations would be spread over the iterations and hide whether a quiet frame
    // allocates.
    for (int i = 0; i < 64; ++i) step();

    std::uint64_t before = Testing::Allocations();
    for (auto _ : state) step();
    // An average over the run, so a single allocation in 1000 frames shows as 0.001 and not as
    // zero.
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
    // Shows that the particles were still there at the end, so the frames measured did carry them.
    // It is read before the reset, since dynamic refers to a component the world owns.
    state.counters["particles"] = dynamic.ParticleCount();
    world.reset();
}

BENCHMARK(QuietInteractionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

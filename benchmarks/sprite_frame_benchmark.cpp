/*
 * Times the processor's share of a frame with thousands of moving sprites. The setup packs eight
 * generated pictures into an atlas and places the sprites. Then one closure moves and batches them
 * and prepares the queue, and another submits the queue and presents the frame. The loop reads the
 * clock between the two, reports the first part as the iteration's time and sums the second into a
 * counter of its own. Both closures share the queue, so a build must come before each submit.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/graphics_device.h"
#include "engine/render/projection.h"
#include "engine/render/property_table.h"
#include "engine/render/sprite_batcher.h"
#include "engine/render/texture_atlas.h"
#include "support/allocation_counter.h"

namespace {

struct Mover {
    Engine::Vector2 position;
    Engine::Vector2 velocity;  // units a frame
    float spin;                // radians a frame
    float rotation = 0;
    int picture;
};

// 5,000 sprites of one atlas moving across a portrait window. The measured time is our own work:
// moving them, batching them and preparing the queue's draw calls. Submitting, in which the
// software rasteriser shades the vertices on this thread, and presenting are counted apart
// (`submitMs`), as the driver's.
void SpriteFrame(benchmark::State& state) {
    // The last argument of 0 keeps a driver already set in the environment. The variable has to be
    // set before the device is created, since it is read when the video driver is chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<Engine::GraphicsDevice> device =
        Engine::GraphicsDevice::Create({.windowSize = {540, 960}, .visible = false, .vsync = false});
    if (!device) {
        state.SkipWithError("no graphics device");
        return;
    }
    std::vector<Engine::NamedImage> pictures;
    pictures.reserve(8);
    // Pictures of different sizes and colours, from 16 by 16 for the first to 44 by 30 for the
    // last.
    for (int i = 0; i < 8; ++i)
        pictures.push_back(
            {"picture " + std::to_string(i),
             Engine::Image::Filled({16 + 4 * i, 16 + 2 * i}, {0.1f * i, 0.5f, 1.0f - 0.1f * i, 1})});
    Engine::TextureAtlas atlas = Engine::TextureAtlas::Build(*device, pictures);
    Engine::PropertyTable material;
    material.Set("mainTexture", &atlas.GetTexture());
    Engine::PropertyTable globals;
    // The projection spans the window's 540 by 960, so positions and sizes are in pixels.
    globals.Set("viewProjection", Engine::OrthographicProjection(0, 540, 0, 960));

    std::vector<Mover> movers;
    movers.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        float angle = static_cast<float>(i) * 2.399963f;  // the golden angle spreads them evenly
        // The remainders bound the distance from the centre (270, 480) to 249 across and 449 up or
        // down, so every sprite starts inside the window. The spin runs from -0.03 to 0.03, and
        // one sprite in seven doesn't turn.
        movers.push_back({{270 + std::cos(angle) * static_cast<float>(i % 250),
                           480 + std::sin(angle) * static_cast<float>(i % 450)},
                          {std::cos(angle * 3), std::sin(angle * 5)},
                          0.01f * static_cast<float>(i % 7 - 3),
                          0,
                          i % 8});
    }
    std::vector<Engine::Vector4> uvs;
    uvs.reserve(pictures.size());
    // The names are looked up once here, so the frame loop needs just an index. Each name comes
    // from the list the atlas was built from.
    for (const Engine::NamedImage& picture : pictures) uvs.push_back(atlas.Find(picture.name)->uv);

    Engine::DrawQueue queue;
    Engine::SpriteBatcher batcher(queue);
    auto build = [&] {
        queue.Clear();
        batcher.SetState({.material = &material});
        for (Mover& mover : movers) {
            mover.position += mover.velocity;
            // A sprite may pass the edge by one step before it turns: from 539.5 with a velocity
            // of 0.8 it reaches 540.3, the sign flips, and the next frame brings it back to 539.5.
            if (mover.position.x < 0 || mover.position.x > 540) mover.velocity.x = -mover.velocity.x;
            if (mover.position.y < 0 || mover.position.y > 960) mover.velocity.y = -mover.velocity.y;
            mover.rotation += mover.spin;
            batcher.Draw({.uv = uvs[static_cast<std::size_t>(mover.picture)],
                          .size = {24, 24},
                          .position = mover.position,
                          .rotation = mover.rotation});
        }
        queue.Prepare();
    };
    int drawCalls = 0;
    auto submit = [&] {
        device->SetTarget(nullptr);
        device->Clear({0.66f, 0.85f, 0.86f, 1});
        drawCalls = device->Submit(queue, globals);
        device->Present();
    };
    // The first frame sizes the storage of the queue and of the device.
    build();
    submit();

    long long allocated = 0;
    double submitSeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto before = static_cast<long long>(Testing::Allocations());
        auto start = Clock::now();
        build();
        auto built = Clock::now();
        submit();
        // Unlike the iteration time, the allocations cover building and submitting together.
        allocated += static_cast<long long>(Testing::Allocations()) - before;
        state.SetIterationTime(std::chrono::duration<double>(built - start).count());
        submitSeconds += std::chrono::duration<double>(Clock::now() - built).count();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    // The seconds summed over the loop become milliseconds, and the flag divides them by the
    // iterations.
    state.counters["submitMs"] = benchmark::Counter(submitSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["drawCalls"] = drawCalls;
    state.counters["sprites"] = static_cast<double>(movers.size());
}

// Manual time makes the library use the value set in each iteration instead of its own timing of
// the whole loop body.
BENCHMARK(SpriteFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "allocations.h"
#include "app/registration.h"
#include "engine/application.h"
#include "engine/graphics/render_system.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "playtest/playtest_runner.h"

namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 30;

// The calendar of every run: the garden's noon.
Engine::DateTime Noon() {
    return Engine::DateTime::Create(2026, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
}

// A data folder holding a late-game garden, six complete trees grown through the game's own
// operations, made once for the whole program and removed at its end.
class FullGarden {
public:
    static const fs::path& Folder() {
        static FullGarden garden;
        return garden.folder_;
    }
    FullGarden(const FullGarden&) = delete;
    FullGarden& operator=(const FullGarden&) = delete;

private:
    FullGarden() {
        setenv("AMBERGROVE_CONTENT_DIR", AMBERGROVE_SOURCE_DIR "/content", 0);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        char folder[] = "/tmp/ambergrove-bench-XXXXXX";
        if (!mkdtemp(folder)) return;
        folder_ = folder;
        Playtest::Runner::Options options;
        options.dataDir = folder_;
        options.registerTypes = Ambergrove::RegisterEverything;
        options.clock = Noon();
        std::ostringstream out;
        Playtest::Runner runner(options, out);
        std::istringstream script("wait 1\ncomplete-garden\n");
        if (!runner.RunScript(script, "full garden")) std::fputs(out.str().c_str(), stderr);
    }
    ~FullGarden() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
};

// A memory figure of this process from the kernel, in megabytes: "VmHWM" the peak resident size so
// far, "VmRSS" the resident size now.
double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ':', 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// The scene objects active now, in every scene of the world.
double LiveObjects(const Engine::World& world) {
    double count = 0;
    world.ForEachActiveObject([&](Engine::SceneObject&) {
        ++count;
        return true;
    });
    return count;
}

// The game on the full garden in a hidden window, drawing every frame as on a desktop.
struct Game {
    explicit Game(Engine::ManualClock& clock) {
        device = Engine::GraphicsDevice::Create({.windowSize = {540, 960}, .visible = false, .vsync = false});
        if (!device) return;
        Engine::Application::Options options;
        options.dataDir = FullGarden::Folder();
        options.clock = &clock;
        options.registerTypes = Ambergrove::RegisterEverything;
        options.graphics = device.get();
        options.audio = Engine::AudioOutput::Loopback;
        app = std::make_unique<Engine::Application>(std::move(options));
        app->SetScreenSize({540, 960});
        if (!app->Start()) app.reset();
    }
    std::unique_ptr<Engine::GraphicsDevice> device;
    std::unique_ptr<Engine::Application> app;
};

// From the application's construction to its first drawn frame of the full garden: the content
// loaded, the scene made, every tree restored and grown to its size, and the frame drawn.
void Startup(benchmark::State& state) {
    const fs::path& folder = FullGarden::Folder();
    if (folder.empty()) {
        state.SkipWithError("no data folder");
        return;
    }
    for (auto _ : state) {
        Engine::ManualClock clock(Noon());
        Game game(clock);
        if (!game.app) {
            state.SkipWithError("the game did not start");
            return;
        }
        game.app->Frame(FrameSeconds);
        state.PauseTiming();
        game.app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Startup)->Unit(benchmark::kMillisecond)->Iterations(5);

// A frame of the garden with six complete trees, once the visitors have had ten minutes to come,
// drawn into the hidden window. The time includes the software rasteriser's work.
void GardenFrame(benchmark::State& state) {
    Engine::ManualClock clock(Noon());
    Game game(clock);
    if (!game.app) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i = 0; i < 600 * 30; ++i) {
        clock.Advance(FrameSeconds);
        game.app->Frame(FrameSeconds);
    }
    std::uint64_t allocations = 0;
    long long draws = 0;
    for (auto _ : state) {
        clock.Advance(FrameSeconds);
        std::uint64_t before = Bench::Allocations();
        game.app->Frame(FrameSeconds);
        allocations += Bench::Allocations() - before;
        draws += Engine::RenderSystem::Current().DrawCallsLastFrame();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = static_cast<double>(draws) / frames;
    state.counters["allocations"] = static_cast<double>(allocations) / frames;
    state.counters["objects"] = LiveObjects(game.app->GetWorld());
    state.counters["peak_mb"] = Megabytes("VmHWM");
}
BENCHMARK(GardenFrame)->Unit(benchmark::kMillisecond);

// Twenty-four simulated hours in the full garden, without drawing, at the game's frame rate. Every
// simulated hour it reports the resident memory and the live scene objects, which must level off.
void GardenDay(benchmark::State& state) {
    Engine::ManualClock clock(Noon());
    Game game(clock);
    if (!game.app) {
        state.SkipWithError("the game did not start");
        return;
    }
    Engine::RenderSystem::Current().drawEveryFrame = false;
    constexpr int framesAnHour = 3600 * 30;
    for (auto _ : state) {
        for (int hour = 1; hour <= 24; ++hour) {
            for (int i = 0; i < framesAnHour; ++i) {
                clock.Advance(FrameSeconds);
                game.app->Frame(FrameSeconds);
            }
            std::string name = "hour" + std::to_string(hour);
            state.counters[name + "_mb"] = Megabytes("VmRSS");
            state.counters[name + "_objects"] = LiveObjects(game.app->GetWorld());
            state.counters[name + "_components"] =
                static_cast<double>(game.app->GetWorld().LiveComponentCount());
        }
    }
}
BENCHMARK(GardenDay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

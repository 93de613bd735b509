#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "animals/visitors/animal_controller.h"
#include "app/registration.h"
#include "engine/application.h"
#include "engine/graphics/render_system.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "playtest/playtest_runner.h"
#include "smoke.h"
#include "support/allocation_counter.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): for posix_spawn

namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 30;

// The calendar of every run: the garden's noon.
Engine::DateTime Noon() {
    return Engine::DateTime::Create(2026, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
}

// How long the visitors have to come before a full garden is measured: ten minutes of game time.
double VisitorsSeconds() { return Bench::Scaled(600.0, 2.0); }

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
        options.dataDir = folder_ / "garden";
        options.registerTypes = Ambergrove::RegisterEverything;
        options.clock = Noon();
        std::ostringstream out;
        Playtest::Runner runner(options, out);
        // Fed as a player feeds, so that the species that come for a nutrient visit too.
        std::istringstream script("wait 1\ncomplete-garden\nfeed-garden 40 Light Fertilizer Love\n");
        if (!runner.RunScript(script, "full garden")) std::fputs(out.str().c_str(), stderr);
    }
    ~FullGarden() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
};

// A fresh copy of the full garden's data folder, for a process that may write to it.
fs::path GardenCopy() {
    const fs::path& root = FullGarden::Folder();
    if (root.empty()) return {};
    fs::path copy = root / "copy";
    fs::remove_all(copy);
    fs::copy(root / "garden", copy, fs::copy_options::recursive);
    return copy;
}

// A memory figure of a process from the kernel, in megabytes: "VmHWM" the peak resident size so
// far, "VmRSS" the resident size now; 0 when the process has none (it has ended).
double Megabytes(const std::string& field, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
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

// The animals in the garden now.
double Visitors(const Engine::World& world) {
    double count = 0;
    for (const AnimalController* animal : world.FindObjectsOfType<AnimalController>())
        if (animal->IsActiveAndEnabled()) ++count;
    return count;
}

// The game on the full garden in a hidden window, drawing every frame as on a desktop.
struct Game {
    explicit Game(Engine::ManualClock& clock) {
        device = Engine::GraphicsDevice::Create({.windowSize = {540, 960}, .visible = false, .vsync = false});
        if (!device || FullGarden::Folder().empty()) return;
        Engine::Application::Options options;
        options.dataDir = FullGarden::Folder() / "garden";
        options.clock = &clock;
        options.registerTypes = Ambergrove::RegisterEverything;
        options.graphics = device.get();
        options.audio = Engine::AudioOutput::Loopback;
        app = std::make_unique<Engine::Application>(std::move(options));
        app->SetScreenSize({540, 960});
        if (!app->Start()) app.reset();
    }
    // Plays until the visitors have come, without drawing (what a frame draws does not change what
    // the garden does), then a second of drawn frames, which sizes what drawing keeps.
    void ComeVisitors(Engine::ManualClock& clock) {
        Engine::RenderSystem& drawing = Engine::RenderSystem::Current();
        drawing.drawEveryFrame = false;
        Frames(clock, VisitorsSeconds());
        drawing.drawEveryFrame = true;
        Frames(clock, 1);
    }
    void Frames(Engine::ManualClock& clock, double seconds) {
        for (double t = 0; t < seconds; t += FrameSeconds) {
            clock.Advance(FrameSeconds);
            app->Frame(FrameSeconds);
            device->Finish();
        }
    }
    std::unique_ptr<Engine::GraphicsDevice> device;
    std::unique_ptr<Engine::Application> app;
};

// From the application's construction to its first drawn frame of the full garden, inside this
// process: the content loaded, the scene made, every tree restored and grown to its size, and the
// frame drawn. `quit_ms` is what quitting then takes.
void StartupInProcess(benchmark::State& state) {
    if (FullGarden::Folder().empty()) {
        state.SkipWithError("no data folder");
        return;
    }
    double quitSeconds = 0;
    for (auto _ : state) {
        Engine::ManualClock clock(Noon());
        Game game(clock);
        if (!game.app) {
            state.SkipWithError("the game did not start");
            break;
        }
        game.app->Frame(FrameSeconds);
        game.device->Finish();
        state.PauseTiming();
        auto start = std::chrono::steady_clock::now();
        game.app.reset();
        quitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    state.counters["quit_ms"] = 1000 * quitSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(StartupInProcess)->Unit(benchmark::kMillisecond)->Iterations(Bench::Scaled(5, 1));

// A playtest process on a copy of the full garden, running `script`, whose `draw` commands each
// print a line when their frames are on the screen.
class GardenProcess {
public:
    explicit GardenProcess(const std::string& script) {
        folder_ = GardenCopy();
        if (folder_.empty()) return;
        fs::path scriptFile = folder_ / "bench.play";
        std::ofstream(scriptFile) << script;
        std::string program =
            (fs::read_symlink("/proc/self/exe").parent_path() / "ambergrove-playtest").string();
        std::string dataDir = folder_.string();
        std::string scriptPath = scriptFile.string();
        std::vector<std::string> words{program,   "--data-dir",          dataDir,
                                       "--clock", "2026-06-01T12:00:00", scriptPath};
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        started_ = std::chrono::steady_clock::now();
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        output_ = fdopen(pipeEnds[0], "r");
    }
    ~GardenProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (output_) std::fclose(output_);
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    GardenProcess(const GardenProcess&) = delete;
    GardenProcess& operator=(const GardenProcess&) = delete;

    bool Started() const { return pid_ > 0 && output_; }
    /// Waits for the next "drawn"; false when the process ended first.
    bool AwaitDrawn() {
        char line[256];
        while (std::fgets(line, sizeof line, output_))
            if (std::string(line) == "drawn\n") return true;
        return false;
    }
    double SecondsSinceStart() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }
    /// Ends the process at once, without its quit.
    void Kill() {
        kill(pid_, SIGKILL);
        Wait();
    }
    /// Waits for the process to end; true when it ended by itself, with success.
    bool Wait() {
        int status = 0;
        if (pid_ > 0 && wait4(pid_, &status, 0, &usage_) == pid_) pid_ = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    /// The process's own peak resident size so far, read while it runs. What the kernel reports when
    /// it ends counts this program's own size too, which the process had until it started the
    /// game's program.
    double PeakMegabytes() const { return pid_ > 0 ? Megabytes("VmHWM", std::to_string(pid_)) : 0; }
    double CpuSeconds() const {
        auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        return seconds(usage_.ru_utime) + seconds(usage_.ru_stime);
    }

private:
    fs::path folder_;
    pid_t pid_ = 0;
    FILE* output_ = nullptr;
    std::chrono::steady_clock::time_point started_;
    rusage usage_{};
};

// From the start of a process to its first frame of the full garden on the screen: the program
// loaded, the content read, every tree restored and the frame drawn and finished. `cpu_s` is the
// process's processor time over all its threads, `peak_mb` its peak resident memory by then.
void Startup(benchmark::State& state) {
    double cpu = 0;
    double peak = 0;
    for (auto _ : state) {
        GardenProcess game("draw\n");
        if (!game.Started() || !game.AwaitDrawn()) {
            state.SkipWithError("the game did not draw its first frame");
            break;
        }
        state.SetIterationTime(game.SecondsSinceStart());
        peak = std::max(peak, game.PeakMegabytes());
        game.Kill();
        cpu += game.CpuSeconds();
    }
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["peak_mb"] = peak;
}
BENCHMARK(Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Bench::Scaled(5, 1));

// The peak resident memory of a process playing the full garden: the visitors' ten minutes, then a
// minute drawn at 540 x 960 as in a window, read as the drawing ends (the few frames after it keep
// the process there to be read).
void GardenPeakMemory(benchmark::State& state) {
    double peak = 0;
    const std::string script = "wait " + std::to_string(VisitorsSeconds()) + "\ndraw " +
                               std::to_string(Bench::Scaled(60.0, 1.0)) + "\nwait 10\n";
    for (auto _ : state) {
        GardenProcess game(script);
        bool drawn = game.Started() && game.AwaitDrawn();
        peak = game.PeakMegabytes();
        if (!drawn || !game.Wait() || peak <= 0) {
            state.SkipWithError("the game failed or logged an error");
            break;
        }
    }
    state.counters["peak_mb"] = peak;
}
BENCHMARK(GardenPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

// Frames of the garden with six complete trees once its visitors have come, drawn into a hidden
// 540 x 960 window; with `rasterised`, each frame's time runs until the driver has finished drawing
// it, and without, the benchmark waits for that untimed.
void GardenFrames(benchmark::State& state, bool rasterised) {
    Engine::ManualClock clock(Noon());
    Game game(clock);
    if (!game.app) {
        state.SkipWithError("the game did not start");
        return;
    }
    game.ComeVisitors(clock);
    double allocations = 0;
    double draws = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        clock.Advance(FrameSeconds);
        std::uint64_t before = Testing::Allocations();
        game.app->Frame(FrameSeconds);
        allocations += static_cast<double>(Testing::Allocations() - before);
        draws += Engine::RenderSystem::Current().DrawCallsLastFrame();
        if (!rasterised) state.PauseTiming();
        game.device->Finish();
        if (!rasterised) state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    if (rasterised)
        state.counters["fps"] =
            frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["draw_calls"] = draws / frames;
    state.counters["allocations"] = allocations / frames;
    state.counters["objects"] = LiveObjects(game.app->GetWorld());
    state.counters["visitors"] = Visitors(game.app->GetWorld());
}

// Our own side of a frame (target: 2 ms, at most 60 draw calls, no allocation): the scene,
// animation, visitors, and the draw lists built and submitted to the driver. The rasterising is
// left out: after each frame the benchmark waits, untimed, until the driver has finished it, so it
// never runs beside the next frame. The CPU time is this thread's alone, so the software
// rasteriser's threads are not in it; the driver's own work on this thread (checking and queueing
// the draws) is, which makes it an upper bound.
void GardenFrame(benchmark::State& state) { GardenFrames(state, false); }
// Fixed runs: the warm-up is long, and the benchmark library would repeat it for each trial run.
BENCHMARK(GardenFrame)->Unit(benchmark::kMillisecond)->Iterations(Bench::Scaled(600, 3));

// The same frame with the software rasteriser's work (target: 30 frames a second), as wall time;
// `fps` is the rate of frames that gives.
void GardenFrameRasterised(benchmark::State& state) { GardenFrames(state, true); }
BENCHMARK(GardenFrameRasterised)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(Bench::Scaled(300, 3));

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
    const int hours = Bench::Scaled(24, 1);
    const int framesAnHour = Bench::Scaled(3600 * 30, 30);
    for (auto _ : state) {
        for (int hour = 1; hour <= hours; ++hour) {
            for (int i = 0; i < framesAnHour; ++i) {
                clock.Advance(FrameSeconds);
                game.app->Frame(FrameSeconds);
            }
            std::string name = "hour" + std::to_string(hour);
            double megabytes = Megabytes("VmRSS");
            double objects = LiveObjects(game.app->GetWorld());
            auto components = static_cast<double>(game.app->GetWorld().LiveComponentCount());
            state.counters[name + "_mb"] = megabytes;
            state.counters[name + "_objects"] = objects;
            state.counters[name + "_components"] = components;
            // As it goes too, since a day takes a long time.
            std::fprintf(stderr, "GardenDay hour %d: %.1f MB resident, %.0f objects, %.0f components\n", hour,
                         megabytes, objects, components);
        }
    }
}
BENCHMARK(GardenDay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/registration.h"
#include "base/log.h"
#include "engine/application.h"
#include "engine/device.h"
#include "engine/scene/world.h"
#include "platform/clock.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Ambergrove: grow a tree from a seed, feed it, and photograph the animals that visit."};
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "Keep everything the game writes in this folder");
    cli.set_version_flag("--version", AMBERGROVE_VERSION);
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    try {
        Engine::Application::Options options;
        if (!dataDir.empty()) options.dataDir = dataDir;
        options.registerTypes = Ambergrove::RegisterEverything;
        Engine::Application app(std::move(options));
        if (!app.Start()) return 1;
        // The loop keeps to the game's frame rate; a signal ends it as a phone ends an app, with
        // focus loss and pause first, which is when the game saves.
        const Engine::Clock& clock = app.GetClock();
        double last = clock.RealSeconds();
        const Engine::Device& device = app.GetWorld().RunStatic<Engine::Device>();
        while (!stopRequested && !device.quitRequested) {
            const double frameSeconds = 1.0 / (device.targetFrameRate > 0 ? device.targetFrameRate : 30);
            double now = clock.RealSeconds();
            app.Frame(now - last);
            last = now;
            double spent = clock.RealSeconds() - now;
            if (spent < frameSeconds)
                std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds - spent));
        }
        app.Quit();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

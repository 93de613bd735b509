#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/registration.h"
#include "base/log.h"
#include "engine/application.h"
#include "engine/device.h"
#include "engine/input/input_state.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"
#include "platform/clock.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

// The window shows the content's own icon, drawn at the largest size desktops ask for.
void ShowIcon(Engine::Window& window, const std::filesystem::path& content) {
    std::ifstream file(content / "art" / "app" / "icon.svg", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (auto icon = Engine::RasteriseSvg(bytes, "art/app/icon.svg", {256, 256}))
        window.SetIcon(icon->pixels.data(), {icon->width, icon->height});
}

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
        std::unique_ptr<Engine::Window> window = Engine::Window::Open({});
        if (!window) {
            std::fprintf(stderr, "Ambergrove needs a display with OpenGL ES 3 to run.\n");
            return 1;
        }
        Engine::Application::Options options;
        if (!dataDir.empty()) options.dataDir = dataDir;
        options.registerTypes = Ambergrove::RegisterEverything;
        options.graphics = &window->Device();
        Engine::Application app(std::move(options));
        Engine::World& world = app.GetWorld();
        Engine::InputState& input = world.RunStatic<Engine::InputState>();
        Engine::ScreenState& screen = world.RunStatic<Engine::ScreenState>();
        screen.onOrientationRequested = [&](Engine::ScreenOrientation orientation) {
            window->SetOrientation(orientation);
        };
        if (!app.Start()) return 1;
        ShowIcon(*window, app.GetFolders().Content());
        // The loop keeps to the target frame rate and, minimised, runs no frames and waits for the
        // desktop instead, waking a few times a second for the notifications that fall due. Closing the
        // window or a signal ends it as a phone ends an app: focus loss and pause first, which is when the
        // game saves.
        const Engine::Clock& clock = app.GetClock();
        double last = clock.RealSeconds();
        const Engine::Device& device = world.RunStatic<Engine::Device>();
        while (!stopRequested && !device.quitRequested && window->PumpEvents(app, input, 0.25)) {
            double now = clock.RealSeconds();
            if (window->IsMinimised()) {
                app.Background();
                last = now;
                continue;
            }
            app.SetScreenSize(window->DrawableSize());
            app.Frame(now - last);
            last = now;
            const double wait = screen.FrameWait(now, clock.RealSeconds());
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        app.Quit();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

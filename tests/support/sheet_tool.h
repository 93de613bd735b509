#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/registration.h"
#include "engine/content/content_library.h"
#include "engine/graphics/graphics_context.h"
#include "engine/registration.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/world.h"
#include "platform/clock.h"

namespace Testing {

/// What a tool that draws the shipped content into a picture runs on: a hidden drawing device, the
/// game's classes, a world on a clock of its own and the content of the folder it was given.
///
///   TOOL OUTPUT.png [CONTENT_FOLDER]
struct SheetTool {
    /// False, with the usage or the reason printed, when the tool cannot run.
    bool Start(int argc, char** argv, Engine::Vector2Int windowSize, float artScale) {
        if (argc < 2) {
            std::fprintf(stderr, "usage: %s OUTPUT.png [CONTENT_FOLDER]\n", argv[0]);
            return false;
        }
        output = argv[1];
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        device = Engine::GraphicsDevice::Create({.windowSize = windowSize, .visible = false, .vsync = false});
        if (!device) return false;
        Ambergrove::RegisterEverything();
        world = std::make_unique<Engine::World>(clock);
        Engine::GraphicsContext::Current().device = device.get();
        Engine::GraphicsContext::Current().artScale = artScale;
        library = std::make_unique<Engine::ContentLibrary>();
        Engine::AddEngineImporters(*library);
        library->LoadFolder(argc > 2 ? argv[2] : "content");
        return true;
    }

    std::string output;
    std::unique_ptr<Engine::GraphicsDevice> device;
    Engine::ManualClock clock{{Engine::TimeSpan::TicksPerSecond * 1'000'000, Engine::DateTimeKind::Utc}};
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::ContentLibrary> library;
};

}  // namespace Testing

// Draws every seed of the shipped content at several levels and plantings into one picture, with the
// game's own drawing: the way to see whether each tree looks like its kind.
//
//   ambergrove-tree-sheet OUTPUT.png [CONTENT_FOLDER]
//
// Rows are the seeds in their order below; columns go through the levels, three plantings each.
// Every tree is fed as a player who taps the four nutrients alike: a quarter share each.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/registration.h"
#include "engine/content/content_library.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/registration.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/scene/cloner.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "garden/model/tree_data.h"
#include "garden/tree/growth_controller.h"
#include "garden/tree/tree_controller.h"
#include "platform/clock.h"

namespace {

const std::vector<std::string> Seeds = {"oak", "cherry", "willow", "pine", "maple", "acacia"};
const std::vector<int> Levels = {1, 4, 8, 12};
const std::vector<std::string> Plantings = {"1", "2", "3"};
constexpr int CellWidth = 200;
constexpr int CellHeight = 260;
constexpr float CellWorldHeight = 13;  // units a cell shows, the same for every level
constexpr int Gap = 6;                 // pixels between levels

void Blit(const Engine::Image& cell, Engine::Image& sheet, int left, int top) {
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            auto to = (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(sheet.width) +
                       static_cast<std::size_t>(left + x)) *
                      static_cast<std::size_t>(sheet.channels);
            auto from = (static_cast<std::size_t>(y) * static_cast<std::size_t>(cell.width) +
                         static_cast<std::size_t>(x)) *
                        static_cast<std::size_t>(cell.channels);
            for (int c = 0; c < 3; ++c)
                sheet.pixels[to + static_cast<std::size_t>(c)] =
                    cell.pixels[from + static_cast<std::size_t>(c)];
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [CONTENT_FOLDER]\n", argv[0]);
        return 2;
    }
    std::string contentFolder = argc > 2 ? argv[2] : "content";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<Engine::GraphicsDevice> device = Engine::GraphicsDevice::Create(
        {.windowSize = {CellWidth, CellHeight}, .visible = false, .vsync = false});
    if (!device) return 1;

    Ambergrove::RegisterEverything();
    Engine::ManualClock clock({Engine::TimeSpan::TicksPerSecond * 1'000'000, Engine::DateTimeKind::Utc});
    auto world = std::make_unique<Engine::World>(clock);
    Engine::Scene& scene = world->CreateScene("Sheet");
    Engine::GraphicsContext::Current().device = device.get();
    Engine::GraphicsContext::Current().artScale = 1;
    auto library = std::make_unique<Engine::ContentLibrary>();
    Engine::AddEngineImporters(*library);
    library->LoadFolder(contentFolder);

    Engine::RenderTexture target;
    target.width = CellWidth;
    target.height = CellHeight;
    target.antiAliasing = 4;
    auto& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, CellWorldHeight / 2 - 0.4f, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = CellWorldHeight / 2;
    camera.backgroundColor = Engine::Color{0.66f, 0.85f, 0.86f, 1};  // the day sky
    camera.targetTexture = &target;

    int columns = static_cast<int>(Levels.size() * Plantings.size());
    Engine::Image sheet =
        Engine::Image::Filled({columns * CellWidth + static_cast<int>(Levels.size() - 1) * Gap,
                               static_cast<int>(Seeds.size()) * CellHeight},
                              {1, 0.97f, 0.93f, 1});
    int failures = 0;
    for (std::size_t row = 0; row < Seeds.size(); ++row) {
        auto* asset = library->Get<TreeData>("assets/trees/" + Seeds[row]);
        if (!asset || !asset->seedTemplate) {
            std::fprintf(stderr, "no seed %s with a template\n", Seeds[row].c_str());
            ++failures;
            continue;
        }
        for (std::size_t level = 0; level < Levels.size(); ++level) {
            for (std::size_t planting = 0; planting < Plantings.size(); ++planting) {
                std::unique_ptr<TreeData> data = asset->Clone<TreeData>();
                data->randomizeSeed = false;
                data->seed = Plantings[planting];
                TreeController& tree = Engine::Instantiate(*asset->seedTemplate);
                tree.data = data.get();
                tree.Generate();
                tree.CreateNoiseMap();
                tree.lightPercent = tree.waterPercent = tree.fertilizerPercent = tree.lovePercent = 0.25f;
                tree.SimulateNutrientsThreaded(false);
                tree.JumpToGrowth(Levels[level] - 1);
                // A grown tree's seed has gone, as its growth hides it in the game.
                if (auto* growth = tree.GetComponent<GrowthController>(); growth && growth->seed)
                    growth->seed->SetActive(false);
                Engine::RenderSystem::Current().DrawFrame();
                int column = static_cast<int>(level * Plantings.size() + planting);
                Blit(target.ReadPixels(), sheet, column * CellWidth + static_cast<int>(level) * Gap,
                     static_cast<int>(row) * CellHeight);
                world->DestroyImmediate(tree.GetSceneObject());
            }
        }
    }
    if (!Engine::WritePngFile(sheet, argv[1])) return 1;
    world.reset();
    return failures == 0 ? 0 : 1;
}

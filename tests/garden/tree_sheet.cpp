// Draws every seed of the shipped content at several levels and plantings into one picture, with the
// game's own drawing: the way to see whether each tree looks like its kind.
//
//   ambergrove-tree-sheet OUTPUT.png [CONTENT_FOLDER]
//
// Rows are the seeds in their order below; columns go through the levels, three plantings each.
// Every tree is fed as a player who taps the four nutrients alike: a quarter share each.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/render/image.h"
#include "engine/scene/cloner.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "garden/model/tree_data.h"
#include "garden/tree/growth_controller.h"
#include "garden/tree/tree_controller.h"
#include "support/sheet_image.h"
#include "support/sheet_tool.h"

namespace {

const std::vector<std::string> Seeds = {"Oak", "Cherry", "Willow", "Pine", "Maple", "Acacia"};
const std::vector<int> Levels = {1, 4, 8, 12};
const std::vector<std::string> Plantings = {"1", "2", "3"};
constexpr int CellWidth = 200;
constexpr int CellHeight = 260;
constexpr float CellWorldHeight = 13;  // units a cell shows, the same for every level
constexpr int Gap = 6;                 // pixels between levels

}  // namespace

int main(int argc, char** argv) {
    Testing::SheetTool tool;
    if (!tool.Start(argc, argv, {CellWidth, CellHeight}, 1)) return argc < 2 ? 2 : 1;
    Engine::World* world = tool.world.get();
    Engine::ContentLibrary* library = tool.library.get();
    Engine::Scene& scene = world->CreateScene("Sheet");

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
                Testing::Blit(target.ReadPixels(), sheet, column * CellWidth + static_cast<int>(level) * Gap,
                              static_cast<int>(row) * CellHeight);
                world->DestroyImmediate(tree.GetSceneObject());
            }
        }
    }
    if (!Engine::WritePngFile(sheet, tool.output)) return 1;
    tool.world.reset();
    return failures == 0 ? 0 : 1;
}

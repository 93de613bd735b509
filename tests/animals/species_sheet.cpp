// Draws every visiting species of the shipped content into one picture, with the game's own drawing
// and animation: the way to see whether each one reads at a glance and moves like its kind.
//
//   ambergrove-species-sheet OUTPUT.png [CONTENT_FOLDER]
//
// Each row is one species: its idle pose, eight frames of one pass of its gait (walking, or flying
// for those that only fly, each frame following the animal), its turn, and for those that both walk
// and fly two frames of their flight. The ground is drawn where
// the animal stands, so a foot that sinks or floats shows. The last row stands the twelve side by
// side at the same scale beside an oak of level 9.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "animals/behaviour_tree/utility_machine.h"
#include "animals/movement/base_animal_movement.h"
#include "animals/movement/flying_movement.h"
#include "animals/movement/hybrid_movement.h"
#include "animals/visitors/animal_controller.h"
#include "engine/animation/animator.h"
#include "engine/content/content_library.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/render/image.h"
#include "engine/scene/cloner.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"
#include "garden/model/tree_data.h"
#include "garden/tree/growth_controller.h"
#include "garden/tree/tree_controller.h"
#include "platform/clock.h"
#include "platform/preference_store.h"
#include "platform/temporary_folder.h"
#include "support/sheet_image.h"
#include "support/sheet_tool.h"

namespace {

struct Species {
    std::string name;
    float height;  // world units a cell shows
};

const std::vector<Species> All = {
    {"rabbit", 1.5f}, {"hedgehog", 1.0f}, {"frog", 0.9f},      {"fox", 1.9f},
    {"badger", 1.5f}, {"deer", 3.3f},     {"butterfly", 1.0f}, {"bee", 0.75f},
    {"bat", 1.3f},    {"sparrow", 0.9f},  {"robin", 0.9f},     {"owl", 1.4f},
};
constexpr int Cell = 150;
constexpr int CellWidth = 210;  // walkers are longer than they are tall
constexpr int GaitFrames = 8;
constexpr int Columns = 1 + GaitFrames + 2 + 2;
constexpr int LineUpHeight = 700;
constexpr float LineUpWorldHeight = 7.5f;
constexpr float LineUpLeft = -1;  // world x of the line-up's left edge
constexpr double Frame = 1.0 / 60;
const std::string LineUpPlanting = "1";  // the oak beside the line-up

const Engine::Vector4 Sky{0.66f, 0.85f, 0.86f, 1};
const Engine::Vector4 Ground{0.55f, 0.73f, 0.55f, 1};

/// Paints the ground below the row of pixels `groundRow` (from the top) of a cell.
void PaintGround(Engine::Image& cell, int groundRow) {
    for (int y = std::max(0, groundRow); y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(cell.width) +
                       static_cast<std::size_t>(x)) *
                      static_cast<std::size_t>(cell.channels);
            bool sky = true;
            for (int c = 0; c < 3; ++c)
                sky = sky &&
                      std::abs(static_cast<float>(cell.pixels[at + static_cast<std::size_t>(c)]) / 255.0f -
                               Sky[c]) < 0.02f;
            if (!sky) continue;  // the animal stays in front of the ground
            for (int c = 0; c < 3; ++c)
                cell.pixels[at + static_cast<std::size_t>(c)] =
                    static_cast<unsigned char>(std::lround(Ground[c] * 255.0f));
        }
}

class Sheet {
public:
    Sheet(Engine::World& world, Engine::ContentLibrary& library) : world_(world), library_(library) {
        auto& cameraObject = world.CreateScene("Sheet").CreateObject("Camera");
        camera_ = &cameraObject.AddComponent<Engine::Camera>();
        camera_->backgroundColor = Engine::Color{Sky.r, Sky.g, Sky.b, 1};
        camera_->targetTexture = &target_;
        target_.antiAliasing = 4;
    }

    /// A new copy of the species with its mind and legs stilled: the sheet sets its animator alone.
    Engine::SceneObject* Place(const std::string& name) {
        std::string path = "templates/animals/";
        path += name;
        Engine::SceneObject* species = library_.Template(path);
        if (!species) return nullptr;
        Engine::SceneObject& copy = Engine::Instantiate(*species, {0, 0, 0}, {});
        // The sheet shows the animal alone, without the prompt to photograph it.
        if (auto* controller = copy.GetComponent<AnimalController>())
            if (Engine::SceneObject* prompt = controller->photoPromptObject.Get()) prompt->SetActive(false);
        if (auto* machine = copy.GetComponent<Ostrello::UtilityMachine>()) machine->SetEnabled(false);
        if (auto* movement = copy.GetComponent<BaseAnimalMovement>()) movement->SetEnabled(false);
        return &copy;
    }

    /// The cell at this moment of an animal standing at x, `height` units high: its feet near the
    /// bottom on the ground, or, for one that only flies, in the middle of the sky.
    Engine::Image Shoot(float x, float height, bool airborne, bool ground, int width, int heightPixels) {
        target_.width = width;
        target_.height = heightPixels;
        const float bottom = airborne ? -height / 2 : -height * 0.12f;
        camera_->orthographic = true;
        camera_->orthographicSize = height / 2;
        camera_->GetTransform().SetPosition({x, bottom + height / 2, -10});
        Engine::RenderSystem::Current().DrawFrame();
        Engine::Image cell = target_.ReadPixels();
        if (ground)
            PaintGround(cell, static_cast<int>(std::lround((1 - (0 - bottom) / height) * heightPixels)));
        return cell;
    }

    void Step(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += Frame) world_.Step(Frame);
    }

    Engine::World& world_;
    Engine::ContentLibrary& library_;
    Engine::Camera* camera_ = nullptr;
    Engine::RenderTexture target_;
};

}  // namespace

int main(int argc, char** argv) {
    // Visitors read whether their species is unlocked from the store as they are made; the store
    // outlives the world, which may still write to it as it ends.
    Testing::TemporaryFolder folder;
    Engine::ManualClock clock{{Engine::TimeSpan::TicksPerSecond * 1'000'000, Engine::DateTimeKind::Utc}};
    Engine::PreferenceStore store(folder.Path(), clock);
    Testing::SheetTool tool;
    if (!tool.Start(argc, argv, {Cell, Cell}, 1.5f)) return argc < 2 ? 2 : 1;
    Ostrello::PersistentData::UseStore(&store);
    Engine::World* world = tool.world.get();
    Engine::ContentLibrary* library = tool.library.get();
    Sheet sheet(*world, *library);

    const int width = Columns * CellWidth;
    Engine::Image picture = Engine::Image::Filled({width, static_cast<int>(All.size()) * Cell + LineUpHeight},
                                                  {1, 0.97f, 0.93f, 1});
    int failures = 0;
    for (std::size_t row = 0; row < All.size(); ++row) {
        const Species& species = All[row];
        Engine::SceneObject* animal = sheet.Place(species.name);
        if (!animal) {
            std::fprintf(stderr, "no template for %s\n", species.name.c_str());
            ++failures;
            continue;
        }
        auto* animator = animal->GetComponent<Engine::Animator>();
        const bool hybrid = animal->GetComponent<HybridMovement>() != nullptr;
        const bool flier = !hybrid && animal->GetComponent<FlyingMovement>() != nullptr;
        const int top = static_cast<int>(row) * Cell;
        if (flier && animator) {
            animator->SetBool("Fly", true);
            animator->SetFloat("Speed", 1);
        }
        sheet.Step(0.5);
        Testing::Blit(
            sheet.Shoot(animal->GetTransform().Position().x, species.height, flier, !flier, CellWidth, Cell),
            picture, 0, top);

        if (animator) animator->SetBool(flier ? "Fly" : "Walk", true);
        sheet.Step(0.6);
        const float pass = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 1.0f;
        for (int frame = 0; frame < GaitFrames; ++frame) {
            Testing::Blit(sheet.Shoot(animal->GetTransform().Position().x, species.height, flier, !flier,
                                      CellWidth, Cell),
                          picture, (1 + frame) * CellWidth, top);
            sheet.Step(pass / GaitFrames);
        }
        if (animator) {
            if (!flier) animator->SetBool("Walk", false);
            animator->SetTrigger("Flip");
        }
        sheet.Step(0.1);
        Testing::Blit(
            sheet.Shoot(animal->GetTransform().Position().x, species.height, flier, !flier, CellWidth, Cell),
            picture, (1 + GaitFrames) * CellWidth, top);
        sheet.Step(0.6);
        Testing::Blit(
            sheet.Shoot(animal->GetTransform().Position().x, species.height, flier, !flier, CellWidth, Cell),
            picture, (2 + GaitFrames) * CellWidth, top);
        if (hybrid && animator) {
            animator->SetBool("Fly", true);
            animator->SetFloat("Speed", 1);
            for (int frame = 0; frame < 2; ++frame) {
                sheet.Step(frame == 0 ? 0.5 : 0.09);
                Testing::Blit(sheet.Shoot(animal->GetTransform().Position().x, species.height, false, false,
                                          CellWidth, Cell),
                              picture, (3 + GaitFrames + frame) * CellWidth, top);
            }
        }
        world->DestroyImmediate(*animal);
    }

    // The line-up: every species at the same scale as a grown oak, which is made last, since frames
    // would grow it again from its seed.
    float x = LineUpLeft + 7;
    for (const Species& species : All) {
        Engine::SceneObject* animal = sheet.Place(species.name);
        if (!animal) continue;
        const bool flier =
            !animal->GetComponent<HybridMovement>() && animal->GetComponent<FlyingMovement>() != nullptr;
        animal->GetTransform().SetPosition({x + species.height * 0.35f, flier ? 1.6f : 0.0f, 0});
        x += species.height * 0.8f + 0.3f;
    }
    sheet.Step(0.3);
    auto* oakSeed = library->Get<TreeData>("assets/trees/Oak");
    std::unique_ptr<TreeData> oakData;
    if (oakSeed && oakSeed->seedTemplate) {
        oakData = oakSeed->Clone<TreeData>();
        oakData->randomizeSeed = false;
        oakData->seed = LineUpPlanting;
        TreeController& oak = Engine::Instantiate(*oakSeed->seedTemplate);
        oak.GetTransform().SetPosition({LineUpLeft + 3.4f, 0, 0});
        oak.data = oakData.get();
        oak.Generate();
        oak.CreateNoiseMap();
        oak.lightPercent = oak.waterPercent = oak.fertilizerPercent = oak.lovePercent = 0.25f;
        oak.SimulateNutrientsThreaded(false);
        oak.JumpToGrowth(8);
        if (auto* growth = oak.GetComponent<GrowthController>(); growth && growth->seed)
            growth->seed->SetActive(false);
    }
    const float aspect = static_cast<float>(width) / LineUpHeight;
    Testing::Blit(sheet.Shoot(LineUpLeft + LineUpWorldHeight * aspect / 2, LineUpWorldHeight, false, true,
                              width, LineUpHeight),
                  picture, 0, static_cast<int>(All.size()) * Cell);

    if (!Engine::WritePngFile(picture, tool.output)) return 1;
    tool.world.reset();
    return failures == 0 ? 0 : 1;
}

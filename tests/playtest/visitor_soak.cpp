// A long run of the whole game with its garden full: six grown trees, each fed to draw its own
// visitors, played for hours of game time on a virtual clock. It reports who came and went, and
// every visitor that got stuck, strayed off the garden or stayed hidden, and every logged error.
// Then it asks the spawn rules, for every check of a month of days, which species they admit to
// some tree of the garden.
//
//   ambergrove-visitor-soak [--hours 2] [--clock 2026-06-01T08:00:00] [--pictures PREFIX]
//   ambergrove-visitor-soak --watch rabbit [--seconds 40] [--step 0.5] [--hide-at 20] [--frame 4]
//                           [--size 1080x1920] --sheet rabbit.png
//
// With --pictures it also takes a screenshot of the garden every game hour, PREFIX-1.png and so on.
// With --watch it brings one visitor of that species to the first tree, alone, follows it with the
// camera and draws the part of the screen round it every step into one sheet, row by row; with
// --hide-at it is sent to hide at that time. The soak does not run then.
//
// It exits with 1 when anything went wrong, so it can stand as a check of its own.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "animals/behaviour_tree/utility_machine.h"
#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_controller.h"
#include "app/registration.h"
#include "base/date_time.h"
#include "base/log.h"
#include "engine/content/content_library.h"
#include "engine/graphics/camera.h"
#include "engine/render/image.h"
#include "engine/scene/cloner.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "extras/cameras/camera_hub.h"
#include "foundation/keys/key.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"
#include "platform/file_io.h"
#include "playtest/playtest_runner.h"

namespace {

struct Planting {
    const char* seed;
    const char* favourite;  // the nutrient this tree is fed most of
};

// Each tree is fed so that every liked nutrient has a tree that draws its visitors.
const std::vector<Planting> Garden = {{"Oak", "Water"},  {"Cherry", "Love"},      {"Willow", "Water"},
                                      {"Pine", "Light"}, {"Maple", "Fertilizer"}, {"Acacia", "Light"}};
constexpr int GrownLevel = 11;        // the last level, counted from 0
constexpr double CheckSeconds = 10;   // game seconds between looks at the visitors
constexpr double StuckSeconds = 300;  // standing in one place longer than this is stuck
constexpr double HiddenSlack = 120;   // seconds past its hiding time that a visitor may stay hidden
constexpr float GardenLeft = -20, GardenRight = 90, GroundLevel = -0.5f, SkyLimit = 14;

struct Watch {
    std::string species;
    Engine::Vector3 position;
    double still = 0;   // seconds without moving
    double hidden = 0;  // seconds out of sight
    bool reported = false;
};

class TemporaryFolder {
public:
    TemporaryFolder() {
        char folder[] = "/tmp/ambergrove-soak-XXXXXX";
        if (mkdtemp(folder)) path_ = folder;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// Plants the garden and grows every tree to its last level, fed mostly its favourite nutrient.
bool PlantGarden(Engine::World& world, Engine::ContentLibrary& content) {
    auto* garden = world.FindObject("/Garden");
    auto* hub = garden ? garden->GetComponent<HubController>() : nullptr;
    if (!hub || hub->Nodes.size() < Garden.size()) return false;
    for (std::size_t plot = 0; plot < Garden.size(); ++plot) {
        LevelNode* node = hub->Nodes[plot].Get();
        std::string path = "assets/trees/";
        path += Garden[plot].seed;
        auto* seed = content.Get<TreeData>(path);
        if (!node || !seed) return false;
        node->AddTree(seed);
        TreeController* tree = node->Tree.Get();
        if (!tree || !tree->data) return false;
        tree->data->growthLevel = GrownLevel;
        for (auto& [name, nutrient] : tree->data->nutrientsDictionary)
            nutrient->SetCount(name == Garden[plot].favourite ? 600 : 130);
        tree->JumpToGrowth(GrownLevel);
    }
    return true;
}

/// How many species the rules admit to some tree of the garden within `days` days from `start`.
std::set<std::string> AdmittedWithin(Engine::World& world, Engine::DateTime start, int days) {
    std::set<std::string> admitted;
    AnimalSpawnSystem* rules = AnimalSpawnSystem::Instance();
    auto* hub = world.FindObject("/Garden")->GetComponent<HubController>();
    if (!rules || !hub) return admitted;
    const int interval = rules->spawnCheckInterval;
    for (AnimalEntity* species : Ostrello::Key::FindAll<AnimalEntity>()) {
        for (long check = 0;
             check < static_cast<long>(days) * 86400 / interval && !admitted.contains(species->BaseName());
             ++check) {
            const Engine::DateTime when =
                start + Engine::TimeSpan::FromSeconds(static_cast<double>(check * interval));
            for (const auto& node : hub->Nodes)
                if (node && node->HasTree() && rules->CanSpawn(node->Tree->data.Get(), species, when)) {
                    admitted.insert(species->BaseName());
                    break;
                }
        }
    }
    return admitted;
}

struct WatchOptions {
    std::string species;
    double seconds = 40;
    double step = 0.5;
    double hideAt = -1;  // never
    float units = 4;     // the width of the world a frame shows
    std::string sheet;
};

/// The screen round `at`, `units` wide and two thirds as high with `at` a third of the way up,
/// scaled to fill the frame.
bool CropAround(const Engine::Image& screen, Engine::Vector3 at, float units, Engine::Image& frame) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    const Engine::Vector3 centre = camera->WorldToScreenPoint(at);
    const float perUnit = camera->WorldToScreenPoint(at + Engine::Vector3{1, 0, 0}).x - centre.x;
    const float scale = units * perUnit / static_cast<float>(frame.width);  // screen pixels a frame pixel
    const float left = centre.x - units * perUnit / 2;
    const float top =
        static_cast<float>(screen.height) - centre.y - scale * static_cast<float>(frame.height) * 2 / 3;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const int sx = static_cast<int>(left + scale * static_cast<float>(x));
            const int sy = static_cast<int>(top + scale * static_cast<float>(y));
            std::uint8_t* out = &frame.pixels[(static_cast<std::size_t>(y) * frame.width + x) * 4];
            out[3] = 255;
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) {
                out[0] = out[1] = out[2] = 40;
                continue;
            }
            const std::uint8_t* in =
                &screen.pixels[(static_cast<std::size_t>(sy) * screen.width + sx) * screen.channels];
            for (int c = 0; c < 3; ++c) out[c] = in[c];
        }
    return true;
}

/// One visitor of the species alone at the first tree, followed and drawn every step.
int WatchOne(Playtest::Runner& runner, const WatchOptions& watch, const std::string& scratch) {
    Engine::World& world = runner.App().GetWorld();
    Engine::SceneObject* species = runner.App().Content().Template("templates/animals/" + watch.species);
    auto* visitors = world.FindObject("/Visitors");
    auto* rig = world.FindObject("/Camera Rig");
    auto* hub = world.FindObject("/Garden")->GetComponent<HubController>();
    AnimalController* kind = species ? species->GetComponent<AnimalController>() : nullptr;
    AnimalSpawner* spawner = visitors ? visitors->GetComponent<AnimalSpawner>() : nullptr;
    if (!kind || !spawner || !rig || !hub || !hub->Nodes[0]->Tree) {
        std::fprintf(stderr, "no visitor '%s', spawner, camera rig or first tree\n", watch.species.c_str());
        return 2;
    }
    if (auto* cameras = rig->GetComponent<CameraHub>()) cameras->SetEnabled(false);
    Engine::Ref<AnimalController> animal = spawner->Spawn(*kind, *hub->Nodes[0]->Tree);
    if (!animal) return 2;
    animal->VisitingTree = hub->Nodes[0]->Tree.Get();
    constexpr int FrameWidth = 420, FrameHeight = 280, Columns = 8;
    const int frames = static_cast<int>(watch.seconds / watch.step);
    const int rows = (frames + Columns - 1) / Columns;
    Engine::Image sheet = Engine::Image::Filled({Columns * FrameWidth, rows * FrameHeight}, {1, 1, 1, 1});
    Engine::Image frame = Engine::Image::Filled({FrameWidth, FrameHeight}, {0, 0, 0, 1});
    const std::string shot = scratch + "/frame.png";
    bool hidden = false;
    for (int i = 0; i < frames && animal; ++i) {
        // Alone: the garden's own visitors are sent away as they come.
        const std::vector<Engine::Ref<AnimalController>> everyone = AnimalController::SceneAnimals();
        for (const auto& other : everyone)
            if (other && other.Get() != animal.Get()) Engine::Destroy(other->GetSceneObject());
        if (!hidden && watch.hideAt >= 0 && i * watch.step >= watch.hideAt) {
            hidden = true;
            animal->DecidePhase(0);  // as its once-a-second check does when its time is up
            if (animal->machine) animal->machine->SetMemory("Hide", animal->Hiding);
        }
        runner.RunLine("wait " + std::to_string(watch.step));
        if (!animal) break;
        const Engine::Vector3 at = animal->GetTransform().Position();
        Engine::Vector3 place = rig->GetTransform().Position();
        place.x = at.x;
        rig->GetTransform().SetPosition(place);
        runner.RunLine("wait 0.02");  // the camera follows in its late frame
        if (!runner.RunLine("screenshot " + shot)) return 2;
        Engine::FileResult file = Engine::ReadFile(shot);
        std::optional<Engine::Image> screen =
            file.Ok()
                ? Engine::DecodePicture(std::span(reinterpret_cast<const std::uint8_t*>(file.contents.data()),
                                                  file.contents.size()),
                                        shot)
                : std::nullopt;
        if (!screen || !CropAround(*screen, animal->GetTransform().Position(), watch.units, frame)) return 2;
        const int ox = (i % Columns) * FrameWidth, oy = (i / Columns) * FrameHeight;
        for (int y = 0; y < FrameHeight; ++y)
            std::copy_n(&frame.pixels[static_cast<std::size_t>(y) * FrameWidth * 4], FrameWidth * 4,
                        &sheet.pixels[(static_cast<std::size_t>(oy + y) * sheet.width + ox) * 4]);
        std::printf("%5.1f s: at (%.2f, %.2f)%s\n", (i + 1) * watch.step, at.x, at.y,
                    animal->animalSpriteObject && !animal->animalSpriteObject->ActiveSelf() ? " hidden" : "");
    }
    if (!animal) std::printf("it has left the garden\n");
    return Engine::WritePngFile(sheet, watch.sheet) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays a full garden for hours of game time and reports on its visitors."};
    double hours = 2;
    std::string clockText = "2026-06-01T08:00:00";
    cli.add_option("--hours", hours, "Game hours to play");
    cli.add_option("--clock", clockText, "The calendar at the start, in universal time");
    std::string pictures;
    std::string size = "540x960";
    cli.add_option("--pictures", pictures, "Take a screenshot every game hour, named after this prefix");
    WatchOptions watchOne;
    cli.add_option("--watch", watchOne.species, "Follow one visitor of this species, by its template's name");
    cli.add_option("--seconds", watchOne.seconds, "How long to follow it");
    cli.add_option("--step", watchOne.step, "Seconds between the frames of the sheet");
    cli.add_option("--hide-at", watchOne.hideAt, "When to send it to hide");
    cli.add_option("--frame", watchOne.units, "The width of the world, in units, that a frame shows");
    cli.add_option("--sheet", watchOne.sheet, "The sheet of frames to write");
    cli.add_option("--size", size, "The screen, WIDTHxHEIGHT");
    CLI11_PARSE(cli, argc, argv);

    TemporaryFolder data;
    Playtest::Runner::Options options;
    options.dataDir = data.Path();
    options.registerTypes = Ambergrove::RegisterEverything;
    std::optional<Engine::DateTime> start = Engine::ParseIso8601(clockText);
    if (!start || data.Path().empty()) {
        std::fprintf(stderr,
                     "cannot start: a clock of the form 2026-06-01T08:00:00 and a temporary folder\n");
        return 2;
    }
    start->kind = Engine::DateTimeKind::Utc;
    options.clock = *start;
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "a screen size is WIDTHxHEIGHT\n");
        return 2;
    }
    std::map<std::string, int> errors;
    const int listener = Engine::Log::AddListener([&](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error) ++errors[std::string(message)];
    });

    Playtest::Runner runner(options, std::cout);
    // The tutorials' notes would cover the garden that the pictures are of.
    runner.RunLine("skip-tutorials");
    runner.RunLine("wait 1");
    Engine::World& world = runner.App().GetWorld();
    if (!PlantGarden(world, runner.App().Content())) {
        std::fprintf(stderr, "the garden scene has no six plots to plant\n");
        return 2;
    }
    if (!watchOne.species.empty()) return WatchOne(runner, watchOne, data.Path());

    std::map<const AnimalController*, Watch> watched;
    std::map<std::string, int> arrivals, departures;
    std::size_t most = 0;
    int stuck = 0, strayed = 0, hiddenForGood = 0;
    const std::string wait = "wait " + std::to_string(CheckSeconds);
    for (double played = 0; played < hours * 3600; played += CheckSeconds) {
        runner.RunLine(wait);
        std::map<const AnimalController*, Watch> now;
        for (const auto& reference : AnimalController::SceneAnimals()) {
            AnimalController* animal = reference.Get();
            if (!animal || !animal->ID()) continue;
            const Engine::Vector3 at = animal->GetTransform().Position();
            auto before = watched.find(animal);
            Watch watch = before != watched.end() ? before->second : Watch{animal->ID()->BaseName(), at};
            if (before == watched.end()) ++arrivals[watch.species];
            watch.still = glm::distance(at, watch.position) < 0.01f ? watch.still + CheckSeconds : 0;
            watch.position = at;
            const bool visible = !animal->animalSpriteObject || animal->animalSpriteObject->ActiveSelf();
            watch.hidden = visible ? 0 : watch.hidden + CheckSeconds;
            const auto problem = [&](int& count, const char* what) {
                if (watch.reported) return;
                watch.reported = true;
                ++count;
                std::printf("%6.0f s: the %s %s at (%.1f, %.1f)\n", played, watch.species.c_str(), what, at.x,
                            at.y);
            };
            if (at.x < GardenLeft || at.x > GardenRight || at.y < GroundLevel || at.y > SkyLimit)
                problem(strayed, "strayed off the garden");
            else if (watch.hidden > animal->ID()->hideDuration + HiddenSlack)
                problem(hiddenForGood, "stays hidden");
            else if (visible && watch.still > StuckSeconds)
                problem(stuck, "is stuck");
            now[animal] = watch;
        }
        for (const auto& [animal, watch] : watched)
            if (!now.contains(animal)) ++departures[watch.species];
        watched = std::move(now);
        most = std::max(most, watched.size());
        const int hour = static_cast<int>((played + CheckSeconds) / 3600);
        if (!pictures.empty() && hour > static_cast<int>(played / 3600))
            runner.RunLine("screenshot " + pictures + "-" + std::to_string(hour) + ".png");
    }

    std::printf("\n%.1f game hours, six trees; at most %zu visitors at once\n", hours, most);
    std::printf("%-10s %8s %8s\n", "species", "arrived", "left");
    for (const auto& [species, count] : arrivals)
        std::printf("%-10s %8d %8d\n", species.c_str(), count, departures[species]);
    std::printf("stuck %d, strayed %d, hidden for good %d\n", stuck, strayed, hiddenForGood);
    const std::set<std::string> admitted = AdmittedWithin(world, *start, 30);
    std::printf("admitted to some tree within 30 days: %zu species\n", admitted.size());
    int errorCount = 0;
    for (const auto& [message, count] : errors) {
        std::printf("error (%d times): %s\n", count, message.c_str());
        errorCount += count;
    }
    Engine::Log::RemoveListener(listener);
    const bool good =
        errorCount == 0 && stuck == 0 && strayed == 0 && hiddenForGood == 0 && admitted.size() == 12;
    std::printf("%s\n", good ? "all well" : "trouble");
    return good ? 0 : 1;
}

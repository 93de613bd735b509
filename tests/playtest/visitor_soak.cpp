// A long run of the whole game with its garden full: six grown trees, each fed to draw its own
// visitors, played for hours of game time on a virtual clock. It reports who came and went, and
// every visitor that got stuck, strayed off the garden or stayed hidden, and every logged error.
// Then it asks the spawn rules, for every check of a month of days, which species they admit to
// some tree of the garden.
//
//   ambergrove-visitor-soak [--hours 2] [--clock 2026-06-01T08:00:00] [--pictures PREFIX]
//
// With --pictures it also takes a screenshot of the garden every game hour, PREFIX-1.png and so on.
//
// It exits with 1 when anything went wrong, so it can stand as a check of its own.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/visitors/animal_controller.h"
#include "app/registration.h"
#include "base/date_time.h"
#include "base/log.h"
#include "engine/content/content_library.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/keys/key.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays a full garden for hours of game time and reports on its visitors."};
    double hours = 2;
    std::string clockText = "2026-06-01T08:00:00";
    cli.add_option("--hours", hours, "Game hours to play");
    cli.add_option("--clock", clockText, "The calendar at the start, in universal time");
    std::string pictures;
    cli.add_option("--pictures", pictures, "Take a screenshot every game hour, named after this prefix");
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
    std::map<std::string, int> errors;
    const int listener = Engine::Log::AddListener([&](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error) ++errors[std::string(message)];
    });

    Playtest::Runner runner(options, std::cout);
    runner.RunLine("wait 1");
    Engine::World& world = runner.App().GetWorld();
    if (!PlantGarden(world, runner.App().Content())) {
        std::fprintf(stderr, "the garden scene has no six plots to plant\n");
        return 2;
    }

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

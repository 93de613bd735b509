/*
 * Measures three costs of the extras: forecasting a week of animal visits, handing a picture to
 * the gallery, and encoding that picture as PNG. The forecast runs against a hand-built garden
 * whose objects are wired together by raw pointers, so the fixture owns them all and controls the
 * order in which they go. The gallery benchmark times the hand-over alone, pausing the clock while
 * it copies the picture and while it waits for the save; the encoding benchmark covers the work
 * done in that wait.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "animals/registration.h"
#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_controller.h"
#include "engine/registration.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "extras/notifications/animal_visit_notification_manager.h"
#include "extras/registration.h"
#include "foundation/registration.h"
#include "foundation/values/boxed.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/lighting/time_of_day.h"
#include "garden/model/grow_operation.h"
#include "garden/model/tree_data.h"
#include "garden/registration.h"
#include "garden/tree/tree_controller.h"
#include "platform/clock.h"
#include "platform/gallery.h"
#include "services/registration.h"

namespace {

// Six planted trees and twelve species of visitor that can all be told of, each coming only at
// night, so that most of the week's checks are tried before a visit is found.
class BenchForecast {
public:
    // Types are registered before the world and its components are made, and the data each
    // component points at lives in this object's members.
    BenchForecast() : clock_({0, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        RegisterGardenTypes();
        RegisterAnimalTypes();
        RegisterExtrasTypes();
        world_ = std::make_unique<Engine::World>(clock_);
        Engine::Scene& scene = world_->CreateScene("Bench");
        day_.automatic = false;
        day_.speed = 1;
        scene.CreateObject("Rules").AddComponent<AnimalSpawnSystem>().timeOfday = &day_;
        rarity_.SetData("SpawnChance", 5);
        auto& hub = scene.CreateObject("Garden").AddComponent<HubController>();
        for (int i = 0; i < 6; ++i) {
            // Held by unique_ptr so that its address stays the same when the vector grows;
            // tree.data below keeps that raw address.
            auto& data = *seeds_.emplace_back(std::make_unique<TreeData>());
            data.id = 100 + i;
            // All six trees share this one growth operation, so it has to outlive every TreeData.
            data.growthOperations.emplace_back(&level_);
            auto& plot = hub.GetSceneObject().CreateChild("Plot");
            auto& node = plot.AddComponent<LevelNode>();
            hub.Nodes.emplace_back(&node);
            auto& tree = plot.CreateChild("Tree").AddComponent<TreeController>();
            tree.simulate = false;
            tree.data = &data;
            // The hub lists the node and the node points to the tree, which is how a tree can be
            // reached from the hub.
            node.Tree = &tree;
        }
        auto& spawnerObject = scene.CreateObject("Spawner");
        // Switched off before the spawner is added, so the component is never on an active object;
        // it serves here as the list of species for the manager.
        spawnerObject.SetActive(false);
        auto& spawner = spawnerObject.AddComponent<AnimalSpawner>();
        for (int i = 0; i < 12; ++i) {
            auto& animal = *species_.emplace_back(std::make_unique<AnimalEntity>());
            animal.name = "Species " + std::to_string(i);
            animal.id = 200 + i;
            // With the inverse flag set on the next line, the window is what lies outside this
            // range: below 0.25 or above 0.9.
            animal.timeRange = {0.25f, 0.9f};
            animal.inverseTimeRange = true;
            // Every species points to the same rarity that the manager's filter holds, so the
            // filter leaves none of the twelve out.
            animal.SetData("Rarity", Ostrello::Boxed::Object(&rarity_));
            // These visitors stand outside any scene and belong to templates_; the spawner only
            // points to their controllers.
            auto& visitor = *templates_.emplace_back(std::make_unique<Engine::SceneObject>());
            auto& controller = visitor.AddComponent<AnimalController>();
            controller.id = &animal;
            spawner.animals.emplace_back(&controller);
        }
        manager_ = &scene.CreateObject("Notifications").AddComponent<AnimalVisitNotificationManager>();
        manager_->animalSpawner = &spawner;
        manager_->rarityFilter = {&rarity_};
        manager_->minTimeBetweenNotifications = 3600;
    }
    // Members are destroyed in reverse order, so without this the templates, species, trees and
    // day would go before the world whose components point at them.
    ~BenchForecast() { world_.reset(); }

    std::vector<VisitNotice> Forecast() {
        // The start is fixed, so every iteration forecasts the same week and the times can be
        // compared.
        return manager_->ForecastVisits(Engine::DateTime::Create(2026, 6, 1, 8));
    }

private:
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::World> world_;
    TimeOfDay day_;
    GrowOperation level_;
    Ostrello::Entity rarity_;
    std::vector<std::unique_ptr<TreeData>> seeds_;
    std::vector<std::unique_ptr<AnimalEntity>> species_;
    std::vector<std::unique_ptr<Engine::SceneObject>> templates_;
    // Owned by the world, and valid only until the destructor resets it.
    AnimalVisitNotificationManager* manager_ = nullptr;
};

// What pausing costs: a week of visits for twelve species over six trees (target: 20 ms).
void VisitForecast(benchmark::State& state) {
    BenchForecast garden;
    std::size_t notices = 0;
    for (auto _ : state) {
        std::vector<VisitNotice> forecast = garden.Forecast();
        // Overwritten each time, so the counter shows the notices of one forecast and not a sum
        // over iterations.
        notices = forecast.size();
        benchmark::DoNotOptimize(forecast);
    }
    state.counters["notices"] = static_cast<double>(notices);
}
BENCHMARK(VisitForecast)->Unit(benchmark::kMillisecond);

// What a photo costs the frame: handing a full-screen picture to the album, whose worker
// encodes and writes it (target: none of the frame's time). The worker's share is measured apart.
void PhotoCapture(benchmark::State& state) {
    const std::filesystem::path pictures = std::filesystem::temp_directory_path() / "ambergrove-bench-photos";
    // Clears what an interrupted run may have left behind, so that each run starts with no saved
    // pictures.
    std::filesystem::remove_all(pictures);
    {
        // The inner block ends the gallery's life before its folder is removed below.
        Engine::Gallery gallery(pictures);
        Engine::Image photo = Engine::Image::Filled({1080, 1920}, {0.4f, 0.6f, 0.3f, 1});
        photo.channels = 3;
        // Keeps the buffer in step with the channel count: 1080 x 1920 x 3 is 6,220,800 values.
        // The cast comes first so that the product is computed in size_t.
        photo.pixels.resize(static_cast<std::size_t>(photo.width) * photo.height * 3);
        for (auto _ : state) {
            state.PauseTiming();
            Engine::Image pixels = photo;  // the read-back, which the frame has made already
            state.ResumeTiming();
            // Moves the copy into the closure, so the timed part does not duplicate the pixels;
            // the encoding itself runs only when the closure is called.
            auto encode = [pixels = std::move(pixels)] {
                std::vector<std::uint8_t> png = Engine::EncodePng(pixels);
                return std::string(png.begin(), png.end());
            };
            Engine::GallerySaveId id =
                gallery.Save("Bench", "Capture", Engine::Gallery::Encoder(std::move(encode)));
            state.PauseTiming();
            // Waits untimed until the save is done, so one picture's encoding never overlaps the
            // next hand-over.
            while (!gallery.Poll(id).done) {
            }
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(pictures);
}
// The count is fixed because the library would otherwise add iterations until the short timed part
// filled its minimum time, each with a long untimed wait.
BENCHMARK(PhotoCapture)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The album worker's share of a photo: encoding a full-screen picture.
void PhotoEncode(benchmark::State& state) {
    // Made once outside the loop, so only the encoding is timed.
    Engine::Image photo = Engine::Image::Filled({1080, 1920}, {0.4f, 0.6f, 0.3f, 1});
    for (auto _ : state) benchmark::DoNotOptimize(Engine::EncodePng(photo));
}
BENCHMARK(PhotoEncode)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Times how the ground map works out its weights in a populated garden. The fixture's constructor
 * builds the whole scene: nutrients, a hub with a plot and a tree for each seed, the map, the
 * visitors, and then one world step. The benchmark takes the map from it and repeats the
 * calculation without stepping the world again. The scene holds pointers into objects that the
 * fixture owns, so the order of construction and destruction matters.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "animals/movement/ground_movement.h"
#include "animals/movement/movement_map.h"
#include "animals/registration.h"
#include "animals/visitors/animal_controller.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/registration.h"
#include "engine/scene/world.h"
#include "foundation/registration.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"
#include "garden/registration.h"
#include "garden/tree/tree_controller.h"
#include "platform/clock.h"
#include "services/registration.h"
#include "support/allocation_counter.h"

namespace {

// A garden of six fully grown trees, ten metres apart, under one ground map of quarter-metre
// cells, with ten visitors walking about.
class BenchGarden {
public:
    // The types are registered before the world exists and before the first component is added.
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count, and each call builds a new fixture, so this sequence has to bear repetition
    // within one process.
    BenchGarden() : clock_({0, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        RegisterGardenTypes();
        RegisterAnimalTypes();
        world_ = std::make_unique<Engine::World>(clock_);
        Engine::Scene& scene = world_->CreateScene("Bench");
        TreeRule fork;
        fork.key = u'X';
        // Each pass replaces an X with two new ones, so six passes multiply their number by 2^6 =
        // 64. Changing the rule or the passes changes the bone count and with it the measured
        // time.
        fork.rule = "FFFF[+X][-X]";
        fork.autoMirror = true;
        auto& parts = scene.CreateObject("Parts");
        TreeBranch& branch = parts.AddComponent<TreeBranch>();
        level_.gameplayArea = Engine::Bounds{{0, 0, 0}, {4, 3, 1}};
        // What every tree looks up as it starts: its four nutrients and its materials.
        for (const char* name : {"Light", "Water", "Fertilizer", "Love"}) {
            auto& nutrient = *nutrients_.emplace_back(std::make_unique<NutrientEntity>());
            nutrient.name = name;
        }
        auto& hub = scene.CreateObject("Garden").AddComponent<HubController>();
        for (int i = 0; i < 6; ++i) {
            auto& data = *seeds_.emplace_back(std::make_unique<TreeData>());
            data.seed = "bench" + std::to_string(i);
            data.randomizeSeed = false;
            data.iterations = 6;
            data.rules = {fork};
            data.replacementRules.clear();
            data.parts = {{u'F', &branch}};
            // The growth operation is one member shared by all six trees through a plain pointer,
            // so it has to outlive the scene.
            data.growthOperations.emplace_back(&level_);
            for (const auto& nutrient : nutrients_) data.nutrients.push_back({nutrient.get(), 100});
            for (const char* key : {"Trunk", "Leaf", "Flower"})
                data.materials.emplace_back(key, static_cast<Engine::Object*>(&material_));
            // The data is filled in by code and not loaded, so the hook that follows loading is
            // called by hand, after the rules and parts are set and before the tree is
            // initialised.
            data.OnAfterDeserialize();
            data.InitializeTree();  // its own nutrients and materials, as a planted tree has
            auto& plot = scene.CreateObject("Plot");
            plot.SetParent(&hub.GetSceneObject());
            auto& level = plot.AddComponent<LevelNode>();
            hub.Nodes.emplace_back(&level);
            auto& object = scene.CreateObject("Tree");
            object.SetParent(&plot);
            // The trees stand from x = -25 for the first to x = 25 for the sixth.
            object.GetTransform().SetPosition({-25.0f + 10.0f * static_cast<float>(i), -5, 0});
            auto& filter = object.AddComponent<Engine::MeshFilter>();
            object.AddComponent<Engine::MeshRenderer>();
            auto& tree = object.AddComponent<TreeController>();
            level.Tree = &tree;
            tree.simulate = false;  // grown once, standing still
            tree.meshFilter = &filter;
            tree.data = &data;
            tree.boneDensity = 1;  // every fork with branches above it
            tree.boneMinEndDistance = 4;
            tree.Generate();
            tree.SetGrowth(1);
            tree.InvokeGrowthSimulation();
            trees_.emplace_back(&tree);
        }
        auto& mapObject = scene.CreateObject("Ground");
        // The object stays inactive until the dimensions and the node radius are set, so that the
        // map is not activated with its default values.
        mapObject.SetActive(false);
        map_ = &mapObject.AddComponent<MovementMap>();
        map_->dimensions = {70, 16};
        map_->nodeRadius = 0.25f;
        mapObject.SetActive(true);
        for (int i = 0; i < 10; ++i) {
            auto& animal = scene.CreateObject("Animal");
            animal.GetTransform().SetPosition({-30.0f + 6.0f * static_cast<float>(i), -7, 0});
            auto& movement = animal.AddComponent<GroundMovement>();
            animal.AddComponent<AnimalController>().size = 1;
            // Each visitor is sent two units right and one up from its start: the first goes from
            // (-30, -7) to (-28, -6).
            movement.Move(Ostrello::Target(Engine::Vector3(-28.0f + 6.0f * static_cast<float>(i), -6, 0)));
        }
        world_->Step(1.0f / 30);  // the trees grow again at their first frame
        // The bones are counted after the step, because the trees grow again in it.
        for (const Engine::Ref<TreeController>& tree : trees_) bones_ += static_cast<int>(tree->bones.size());
    }
    // Members are destroyed in reverse order of declaration, which would free the trees' data, the
    // material and the nutrients before the world whose components point at them. Resetting the
    // world first ends those components while their data still exists.
    ~BenchGarden() { world_.reset(); }
    BenchGarden(const BenchGarden&) = delete;
    BenchGarden& operator=(const BenchGarden&) = delete;

    MovementMap& Map() { return *map_; }
    int Bones() const { return bones_; }

private:
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::World> world_;
    GrowOperation level_;
    std::vector<std::unique_ptr<NutrientEntity>> nutrients_;
    Engine::Material material_;
    std::vector<std::unique_ptr<TreeData>> seeds_;
    std::vector<Engine::Ref<TreeController>> trees_;
    // The map belongs to its scene object, so this pointer is valid as long as the world is.
    MovementMap* map_ = nullptr;
    int bones_ = 0;
};

// One frame's weights of the map: obstacles, every tree's trunk and branches, every visitor.
void MovementWeights(benchmark::State& state) {
    BenchGarden garden;
    MovementMap& map = garden.Map();
    map.OnTreeGrowthFinished();
    std::uint64_t before = Testing::Allocations();
    for (auto _ : state) {
        // Cleared on every pass, so that each calculation starts from the same flag as the first.
        map.weightUpdated = false;
        map.CalculateWeights();
        benchmark::DoNotOptimize(map.lowestWeight);
    }
    // The mean over the whole loop: 500 allocations in 1,000 iterations would show as 0.5.
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
    state.counters["cells"] = static_cast<double>(map.Size());
    state.counters["bones"] = garden.Bones();
}

BENCHMARK(MovementWeights)->Unit(benchmark::kMicrosecond);

}  // namespace

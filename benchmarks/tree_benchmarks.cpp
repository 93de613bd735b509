/*
 * Times the making of a tree and one round of its simulation. The fixture assembles the data a
 * planted tree needs (a forking rule, branch and leaf parts, growth steps, a noise texture) and a
 * controller with its mesh filter and leaf particles. The world is there to hold these objects and
 * is not stepped; the benchmarks call the controller directly on their own thread. The number of
 * passes sets the size of the tree and comes from the benchmark's argument.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/registration.h"
#include "engine/scene/world.h"
#include "foundation/registration.h"
#include "garden/model/tree_data.h"
#include "garden/model/tree_part.h"
#include "garden/registration.h"
#include "garden/tree/tree_controller.h"
#include "platform/clock.h"
#include "services/registration.h"
#include "support/allocation_counter.h"

namespace {

// A binary tree of `passes` expansions: two segments and one leaf at every fork, so one leaf for
// every two segments and 2^(passes + 2) ribbon vertices, bent by a noise field.
class BenchTree {
public:
    explicit BenchTree(int passes) : clock_({0, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        RegisterGardenTypes();
        world_ = std::make_unique<Engine::World>(clock_);
        Engine::Scene& scene = world_->CreateScene("Bench");
        // A picture of 4 by 4 with a dark left half and a light right half, about a quarter and
        // three quarters of full brightness, so the noise differs from one side to the other.
        noise_ = Engine::Texture2D::FromBytes(
            "art/noise.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
            R"(<rect width="2" height="4" fill="#404040"/><rect x="2" width="2" height="4" fill="#c0c0c0"/></svg>)");
        data_.seed = "bench";
        data_.randomizeSeed = false;
        data_.iterations = passes;
        data_.noiseTexture = noise_.get();
        TreeRule fork;
        fork.key = u'X';
        // Each X leaves two segments, two further X in mirrored brackets and one leaf, so the
        // number of forks doubles with every pass.
        fork.rule = "FF[+X][-X]L";
        fork.autoMirror = true;
        data_.rules = {fork};
        data_.replacementRules.clear();
        auto& branchObject = scene.CreateObject("Branch");
        TreeBranch& branch = branchObject.AddComponent<TreeBranch>();
        auto& leafObject = scene.CreateObject("Leaf");
        TreeLeaf& leaf = leafObject.AddComponent<TreeLeaf>();
        data_.parts = {{u'F', &branch}, {u'L', &leaf}};
        // Twelve steps with evenly rising limits: 1/12 for the first, 0.5 for the sixth and 1 for
        // the last. They are held by unique pointers, so the addresses handed to the data stay
        // valid when the vector grows.
        for (int i = 0; i < 12; ++i) {
            levels_.push_back(std::make_unique<GrowOperation>());
            levels_.back()->growthUpperLimit = static_cast<float>(i + 1) / 12.0f;
            data_.growthOperations.emplace_back(levels_.back().get());
        }
        // Called by hand, as the data is not loaded from a file, and after all the fields above
        // are filled in.
        data_.OnAfterDeserialize();

        auto& object = scene.CreateObject("Tree");
        auto& filter = object.AddComponent<Engine::MeshFilter>();
        object.AddComponent<Engine::MeshRenderer>();
        controller_ = &object.AddComponent<TreeController>();
        controller_->meshFilter = &filter;
        controller_->data = &data_;
        auto& leaves = scene.CreateObject("Leaves");
        leaves.SetParent(&object);
        // The leaf particles are kept from starting by themselves.
        leaves.AddComponent<Engine::ParticleSystem>().main.playOnStart = false;
        leaves.AddComponent<Engine::ParticleSystemRenderer>();
        auto& system = leaves.AddComponent<LeafParticleSystem>();
        controller_->leafParticleSystems.emplace_back(&system);
        // The wind uses the same texture as the tree's own noise.
        controller_->windNoise = noise_.get();
    }
    // The controller points at the data, the growth steps and the texture, which are declared
    // after the world and would be destroyed before it. Resetting the world first removes the
    // controller while they still exist.
    ~BenchTree() { world_.reset(); }
    BenchTree(const BenchTree&) = delete;
    BenchTree& operator=(const BenchTree&) = delete;

    TreeController& Controller() { return *controller_; }

private:
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::Texture2D> noise_;
    TreeData data_;
    std::vector<std::unique_ptr<GrowOperation>> levels_;
    TreeController* controller_;
};

// From rules to mesh: expansion, turtle, metrics and growth order, ribbon layout, first growth.
void TreeGeneration(benchmark::State& state) {
    BenchTree tree(static_cast<int>(state.range(0)));
    tree.Controller().Generate();  // warms the storage that stays between generations
    std::uint64_t before = Testing::Allocations();
    for (auto _ : state) tree.Controller().Generate();
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
    state.counters["vertices"] = static_cast<double>(tree.Controller().vertices.size());
}

// One round of the simulation thread: every part's growth, wind bend and nutrient modifiers.
void TreeSimulationRound(benchmark::State& state) {
    BenchTree tree(static_cast<int>(state.range(0)));
    TreeController& controller = tree.Controller();
    // The tree has to be generated before the rest of the setup, which works on its parts. All of
    // it stays outside the timed loop.
    controller.Generate();
    controller.CreateNoiseMap();
    // 0.8 lies between the limits of the ninth step (0.75) and the tenth (about 0.83), so the tree
    // is measured part-grown.
    controller.SetGrowth(0.8f);
    controller.deltaTime = 1.0f / 60;
    controller.lightPercent = 0.4f;
    std::uint64_t before = Testing::Allocations();
    for (auto _ : state) {
        // Nothing else moves the time on here, so it is advanced by hand to give each round a new
        // moment.
        controller.time += 1.0f / 30;
        controller.SimulateGrowth();
        controller.SimulateWind();
        controller.SimulateNutrientsThreaded(true);
    }
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
    state.counters["vertices"] = static_cast<double>(controller.vertices.size());
    state.counters["parts"] = static_cast<double>(controller.tree.size());
    // The inverted rate is in seconds per part, printed with a unit prefix: a round of 50
    // microseconds over 1,000 parts shows as 50n.
    state.counters["nsPerPart"] = benchmark::Counter(
        static_cast<double>(controller.tree.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// By the fixture's 2^(passes + 2), the three sizes have 4,096, 16,384 and 65,536 ribbon vertices,
// four times more at each step, which shows how the cost grows with the tree.
BENCHMARK(TreeGeneration)->Arg(10)->Arg(12)->Arg(14)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeSimulationRound)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

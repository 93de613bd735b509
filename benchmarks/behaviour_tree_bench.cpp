/*
 * Builds a behaviour tree from generated YAML, hands it to an agent in a small scene, and measures
 * one complete run of the tree per iteration. The tree comes in as in-memory content files, so
 * paths written into one node's text must match the keys of the files that define its children.
 * Set-up happens before the allocation count is read, which leaves the counter showing what
 * running and resetting the nodes costs.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "animals/behaviour_tree/decorator_node.h"
#include "animals/behaviour_tree/node_tree.h"
#include "animals/behaviour_tree/utility_machine.h"
#include "animals/registration.h"
#include "engine/content/content_library.h"
#include "engine/registration.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/registration.h"
#include "garden/registration.h"
#include "platform/clock.h"
#include "services/registration.h"
#include "support/allocation_counter.h"

namespace {

// One sequence over four selectors over fifteen leaves that answer at once: every leaf but the
// last of each selector fails, so a run to the end visits all twenty nodes.
Engine::ContentFiles TwentyNodes() {
    Engine::ContentFiles files;
    std::string selectors;
    int leaf = 0;
    for (int s = 0; s < 4; ++s) {
        // Three selectors of four leaves and one of three give 15; with the four selectors and the
        // sequence that makes 20 nodes.
        const int leaves = s < 3 ? 4 : 3;
        std::string children;
        for (int i = 0; i < leaves; ++i, ++leaf) {
            const std::string path = "ai/leaf" + std::to_string(leaf);
            // leaf runs on across selectors, so each path is unique, while i restarts at 0 and
            // decides which leaf fails.
            files[path + ".yaml"] = std::string("Tester: {successCount: 1, fail: ") +
                                    (i + 1 < leaves ? "true" : "false") + ", rect: [0, " + std::to_string(i) +
                                    ", 0, 0]}";
            children += (i ? ", " : "") + path;
        }
        const std::string path = "ai/selector" + std::to_string(s);
        files[path + ".yaml"] =
            "Selector: {nodes: [" + children + "], rect: [0, " + std::to_string(s) + ", 0, 0]}";
        selectors += (s ? ", " : "") + path;
    }
    files["ai/sequence.yaml"] = "Sequence: {nodes: [" + selectors + "]}";
    files["ai/tree.yaml"] = "NodeTree: {child: ai/sequence}";
    return files;
}

void BehaviourTreeTick(benchmark::State& state) {
    Engine::ManualClock clock({0, Engine::DateTimeKind::Utc});
    Engine::RegisterEngineTypes();
    Ostrello::RegisterFoundationTypes();
    Ostrello::RegisterServicesTypes();
    RegisterGardenTypes();
    RegisterAnimalTypes();
    auto world = std::make_unique<Engine::World>(clock);
    Engine::Scene& scene = world->CreateScene("Bench");
    // Declared after world, so at the end of scope it would be destroyed first; the explicit
    // world.reset() below reverses that, and the agent goes while the tree it was given still
    // exists.
    Engine::ContentLibrary library;
    library.Load(TwentyNodes());

    auto& agent = scene.CreateObject("Agent").AddComponent<Ostrello::UtilityMachine>();
    agent.masterNode = library.Find<Ostrello::NodeTree>("ai/tree");
    agent.Initialize();
    // The sequence is driven directly, which keeps the agent's and the tree root's own work out of
    // the figure.
    Ostrello::Node& sequence = *agent.MasterNode()->child;

    const std::uint64_t before = Testing::Allocations();
    for (auto _ : state) {
        // An iteration is a whole run, however many calls it takes, and Reset puts the nodes back
        // so the next one starts from the beginning.
        while (sequence.Process() == Ostrello::Node::RUNNING) {
        }
        sequence.Reset();
    }
    state.counters["allocations"] = static_cast<double>(Testing::Allocations() - before) / state.iterations();
    world.reset();
}
BENCHMARK(BehaviourTreeTick);

}  // namespace

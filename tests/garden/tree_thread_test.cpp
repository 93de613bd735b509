#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "tree_fixture.h"

#include "garden/tree/tree_simulation.h"

namespace {

using namespace std::chrono_literals;

// Waits in real time, a few milliseconds at a time, until `done` holds; false after 10 seconds.
bool Eventually(const std::function<bool()>& done) {
    for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return done();
}

TEST(TreeSimulation, OneThreadAtATimeThatStopsWithoutWaitingOutItsSleep) {
    TreeSimulation simulation(std::chrono::hours(1));
    std::atomic<int> first{0};
    std::atomic<int> second{0};
    simulation.Start([&] { ++first; });
    simulation.Start([&] { ++second; });  // already running: refused
    ASSERT_TRUE(Eventually([&] { return first == 1; }));
    simulation.Stop();  // in its hour-long sleep
    EXPECT_FALSE(simulation.Running());
    simulation.Start([&] { ++second; });
    ASSERT_TRUE(Eventually([&] { return second == 1; }));
    EXPECT_EQ(first, 1);
}

TEST(TreeSimulation, TheMainThreadHoldsTheTreeBetweenPasses) {
    TreeSimulation simulation(1ms);
    int value = 0;  // only ever touched while holding the tree
    std::atomic<int> passes{0};
    simulation.Start([&] {
        value += 2;
        ++passes;
    });
    for (int i = 0; i < 200; ++i) {
        auto hold = simulation.Hold();
        EXPECT_EQ(value % 2, 0);
        ++value;
        ++value;
    }
    ASSERT_TRUE(Eventually([&] { return passes > 3; }));
    simulation.Stop();
}

TEST(TreeSimulation, CatchingUpWaitsForAWholeFreshPassEvenInTheMiddleOfALongSleep) {
    TreeSimulation simulation(std::chrono::hours(1));
    simulation.CatchUp();  // no thread: returns at once
    std::atomic<int> begun{0};
    std::atomic<int> ended{0};
    simulation.Start([&] {
        if (++begun == 1) std::this_thread::sleep_for(50ms);
        ++ended;
    });
    ASSERT_TRUE(Eventually([&] { return begun == 1; }));
    // Asked during the first pass: that one began too early, so the hour's sleep is cut short for
    // another.
    simulation.CatchUp();
    EXPECT_EQ(ended, 2);
    simulation.CatchUp();  // asked during the sleep
    EXPECT_EQ(ended, 3);
    simulation.Stop();
}

class TreeThread : public Testing::TreeTest {
protected:
    TreeThread() {
        auto& segment = Bind<TreeBranch>(u'F');
        segment.sizeRange = {1, 1};
        segment.flexibility = 10;
        Bind<TreeLeaf>(u'L');
        Level(5, 1);
        wind_ = Engine::Texture2D::FromBytes(
            "art/wind.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
            R"(<rect width="2" height="4" fill="#202020"/><rect x="2" width="2" height="4" fill="#e0e0e0"/></svg>)");
    }

    TreeController& Plant() {
        TreeController& tree = Place(Testing::Repeat("F[+FL][-FL]", 8), {"Leaf"});
        tree.windNoise = wind_.get();
        return tree;
    }
    /// Frames until the mesh shows a pass that the thread made after `changed`.
    bool MeshFollows(TreeController& tree, const std::function<bool(const Engine::Mesh&)>& changed) {
        return Eventually([&] {
            Step();
            return changed(*tree.mesh);
        });
    }

    std::unique_ptr<Engine::Texture2D> wind_;
};

// Plant, play, stop, play again and remove, as the garden does, with the thread's passes showing
// in the frames between.
TEST_F(TreeThread, APlayedTreeMovesOnItsOwnThreadUntilItIsStoppedOrRemoved) {
    TreeController& tree = Plant();
    tree.StartSimulation();  // planting plays it before its first frame
    EXPECT_FALSE(tree.SimulationRunning());
    Step();
    ASSERT_TRUE(tree.SimulationRunning());
    tree.StartSimulation();  // playing the level again keeps the one thread
    EXPECT_TRUE(tree.SimulationRunning());

    float grownTop = tree.MeshBounds().Max().y;
    tree.SetGrowth(0.3f);
    ASSERT_TRUE(
        MeshFollows(tree, [&](const Engine::Mesh& mesh) { return mesh.GetBounds().Max().y < grownTop; }));
    // The wind bends the parts as the game time passes.
    std::vector<Engine::Vector3> before = tree.mesh->vertices;
    ASSERT_TRUE(MeshFollows(tree, [&](const Engine::Mesh& mesh) { return mesh.vertices != before; }));

    tree.StopSimulation();
    EXPECT_FALSE(tree.SimulationRunning());
    tree.InvokeGrowthSimulation();
    before = tree.mesh->vertices;
    Step(3);
    EXPECT_EQ(tree.mesh->vertices, before);  // nothing moves a stopped tree

    tree.StartSimulation();
    EXPECT_TRUE(tree.SimulationRunning());
    tree.JumpToGrowth(0);  // a main-thread pass while the thread runs
    ASSERT_TRUE(MeshFollows(
        tree, [&](const Engine::Mesh& mesh) { return mesh.GetBounds().Max().y > grownTop - 0.5f; }));
    world_->Destroy(tree.GetSceneObject());
    Step();
    EXPECT_EQ(world_->FindObjectOfType<TreeController>(), nullptr);
}

// The thread reads the parts while the main thread grows a new tree over them.
TEST_F(TreeThread, GrowingAgainWhileTheThreadRunsWaitsForItsPass) {
    TreeController& tree = Plant();
    Step();
    ASSERT_TRUE(tree.SimulationRunning());
    for (int i = 0; i < 5; ++i) {
        tree.Generate();
        Step();
    }
    EXPECT_FALSE(tree.tree.empty());
}

}  // namespace

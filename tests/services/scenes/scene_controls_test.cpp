/*
 * Checks the scene requests, the builders and the registry of loaded scenes against scenes made in
 * memory. A request through controls_ waits for half a second and is a task in the "Loading" group
 * meanwhile; a load straight through the world skips that wait and raises no start event. The
 * fixture counts the load, start and restart events, which tell how far a request has come. Tests
 * then compare the counts of built scenes with the registered names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/application/application_manager.h"
#include "foundation/application/task_observer.h"
#include "services/scenes/built_scenes.h"
#include "services/scenes/scene_builder.h"
#include "services/scenes/scene_controls.h"
#include "services/services_fixture.h"

namespace {

using Engine::Log::Level;
using Ostrello::InitializeMethod;
using Ostrello::SceneBuilder;
using Ostrello::SceneControls;
using Ostrello::TaskObserver;
using Testing::BuiltScenes;

class SceneControlsTest : public Testing::ServicesTest {
protected:
    SceneControlsTest() {
        world_->SetSceneSource(&source_);
        // The events are static and the handlers hold this, so they must not be raised once the
        // fixture is gone.
        SceneControls::onSceneLoad().Subscribe(nullptr, [this] { ++loads_; });
        SceneControls::onSceneStart().Subscribe(nullptr, [this] { ++starts_; });
        SceneControls::onSceneRestart().Subscribe(nullptr, [this] { ++restarts_; });
    }
    // Loads without the delay, so a single frame is enough to bring the scene in.
    void Load(const std::string& scene, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Additive) {
        world_->LoadScene(scene, mode);
        Step();
    }
    /// Frames past the default delay of half a second of real time.
    void WaitForDelay() { Step(20); }

    BuiltScenes source_;
    SceneControls controls_;
    int loads_ = 0;
    int starts_ = 0;
    int restarts_ = 0;
};

TEST_F(SceneControlsTest, ASecondRequestReplacesAPendingOneAndWithdrawsItsTask) {
    int updates = 0;
    TaskObserver::OnTasksUpdated().Subscribe(nullptr, [&] { ++updates; });
    world_->GetTime().timeScale = 0;  // the delay is real time
    controls_.LoadScene("Menu");
    Step(3);
    controls_.LoadScene("Garden");
    // The load event is raised by the request, while the start event waits until the delay is
    // over.
    EXPECT_EQ(loads_, 2);
    EXPECT_EQ(TaskObserver::GetTaskCount("Loading"), 1);
    EXPECT_EQ(TaskObserver::GetLoadedPercent("Loading"), 0);
    // One update for the task of Menu, one for its withdrawal and one for the task of Garden. The
    // fourth comes when Garden is done.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(starts_, 0);

    WaitForDelay();
    // Menu is missing here: a replaced request never reaches the source.
    EXPECT_EQ(source_.built, (std::map<std::string, int>{{"Garden", 1}}));
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(TaskObserver::GetTaskCount("Loading"), 0);
    EXPECT_EQ(updates, 4);
}

TEST_F(SceneControlsTest, RestartIsMarkedAndAnyOtherLoadClearsTheMark) {
    Load("Garden", Engine::LoadSceneMode::Single);
    controls_.RestartScene();
    WaitForDelay();
    EXPECT_TRUE(SceneControls::LastSceneRestarted());
    EXPECT_EQ(restarts_, 1);
    EXPECT_EQ(starts_, 0);
    // Built once by the plain load and once by the restart.
    EXPECT_EQ(source_.built["Garden"], 2);

    struct Case {
        std::function<void()> request;
        const char* expected;
    };
    // The order matters, as each request starts from the scene left by the one before. Garden has
    // index 1, so next gives Hud at 2 and previous gives Garden again. The additive next then puts
    // Hud beside Garden, and Map joins them.
    for (const Case& c : {Case{[&] { controls_.LoadNextScene(); }, "Hud"},
                          Case{[&] { controls_.LoadPreviousScene(); }, "Garden"},
                          Case{[&] { controls_.LoadNextSceneAdditive(); }, "Hud"},
                          Case{[&] { controls_.LoadSceneAdditive("Map"); }, "Map"}}) {
        c.request();
        WaitForDelay();
        EXPECT_FALSE(SceneControls::LastSceneRestarted()) << c.expected;
        EXPECT_TRUE(SceneControls::IsLoaded(c.expected)) << c.expected;
    }
    // One start for each of the four requests; the restart added none.
    EXPECT_EQ(starts_, 4);
    EXPECT_EQ(SceneControls::LoadedSceneNames(), (std::vector<std::string>{"Garden", "Hud", "Map"}));
}

TEST_F(SceneControlsTest, AnIndexPastTheBuildListIsRefusedByTheLoaderAndStillStarts) {
    Load("Map", Engine::LoadSceneMode::Single);
    controls_.LoadNextScene();
    WaitForDelay();
    // Map is the last of five scenes, at index 4, so the next one is 5, which has no name in the
    // build list.
    EXPECT_TRUE(log_.Contains(Level::Error, "Scene 5 cannot be loaded"));
    // A refused load still ends its request. If the task stayed, the "Loading" group would never
    // empty.
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(TaskObserver::GetTaskCount("Loading"), 0);
}

TEST_F(SceneControlsTest, APendingLoadWhoseHostGoesIsWithdrawnAndLoadsGoOn) {
    // Gives the Menu scene the application manager, so that removing Menu takes away the host of
    // the waiting load.
    source_.settings["Menu"] = [](SceneBuilder&, Engine::SceneObject& root) {
        root.AddComponent<Ostrello::ApplicationManager>();
    };
    Load("Menu", Engine::LoadSceneMode::Single);
    controls_.LoadSceneAdditive("Map");
    // Comes well inside the half second, before Map has been loaded.
    controls_.RemoveScene("Menu");
    Step();
    EXPECT_EQ(TaskObserver::GetTaskCount("Loading"), 0);
    // The next request must work without the lost host.
    controls_.LoadSceneAdditive("Shop");
    WaitForDelay();
    EXPECT_TRUE(SceneControls::IsLoaded("Shop"));
    EXPECT_FALSE(SceneControls::IsLoaded("Map"));
}

TEST_F(SceneControlsTest, ABuilderLoadsOnlyTheAdditiveScenesNotYetRegistered) {
    // Registers Hud beforehand, so the builder of Garden has only Shop left to load.
    Load("Hud");
    source_.settings["Garden"] = [](SceneBuilder& builder, Engine::SceneObject&) {
        builder.additiveScenes = {{"Hud"}, {"Shop"}};
    };
    Load("Garden");
    Step();
    EXPECT_EQ(source_.built, (std::map<std::string, int>{{"Garden", 1}, {"Hud", 1}, {"Shop", 1}}));

    // Adding a scene loads it whether or not it is registered.
    world_->FindObject("Garden Root")->GetComponent<SceneBuilder>()->AddNewScene({"Hud"});
    Step();
    // The count goes from 1 to 2, although Hud was registered all along.
    EXPECT_EQ(source_.built["Hud"], 2);
}

TEST_F(SceneControlsTest, ABuilderUnloadsTheScenesThatDoNotBelongWithIt) {
    for (const char* scene : {"Menu", "Hud", "Shop"}) Load(scene);
    source_.settings["Garden"] = [](SceneBuilder& builder, Engine::SceneObject&) {
        builder.unloadMethod = InitializeMethod::Started;
        // With loading off, Hud can only be there at the end because it was spared, not because it
        // was loaded again.
        builder.loadMethod = InitializeMethod::None;
        builder.additiveScenes = {{"Hud"}};
    };
    world_->LoadScene("Garden", Engine::LoadSceneMode::Additive);
    Step();
    // Menu, Hud, Shop and Garden are all still registered, because the unloading waits for the
    // builder's first frame.
    EXPECT_EQ(SceneControls::LoadedSceneNames().size(), 4u);
    Step();  // its first frame
    EXPECT_EQ(SceneControls::LoadedSceneNames(), (std::vector<std::string>{"Hud", "Garden"}));
    EXPECT_EQ(world_->FindScene("Menu"), nullptr);
    EXPECT_EQ(world_->FindScene("Shop"), nullptr);
    EXPECT_NE(world_->FindScene("Hud"), nullptr);
    EXPECT_FALSE(SceneControls::IsLoaded("Menu"));

    SceneControls::LogScenes();
    // Names are listed in the order of registration, each followed by a line break.
    EXPECT_TRUE(log_.Contains(Level::Info, "Loaded Scenes:\nHud\nGarden\n"));
}

TEST_F(SceneControlsTest, RegistryFollowsTheBuildersThatExist) {
    int changes = 0;
    SceneControls::onSceneRegistered().Subscribe(nullptr, [&] { ++changes; });
    EXPECT_FALSE(SceneControls::IsLoaded("Hud"));
    Load("Hud");
    EXPECT_TRUE(SceneControls::IsLoaded("Hud"));
    world_->FindObject("Hud Root")->GetComponent<SceneBuilder>()->Unload();
    Step();
    EXPECT_FALSE(SceneControls::IsLoaded("Hud"));
    // One change when the builder registers and one when it goes.
    EXPECT_EQ(changes, 2);
}

TEST_F(SceneControlsTest, AKeptSceneOutlivesASingleLoad) {
    source_.settings["Menu"] = [](SceneBuilder& builder, Engine::SceneObject&) {
        // Set while the scene is being built, before a later single load could remove it.
        builder.keepAcrossLoads = true;
    };
    Load("Menu", Engine::LoadSceneMode::Single);
    Load("Garden", Engine::LoadSceneMode::Single);
    // Searches for the object, not the scene, as it is the root that has to survive.
    EXPECT_NE(world_->FindObject("Menu Root"), nullptr);
    EXPECT_EQ(SceneControls::LoadedSceneNames(), (std::vector<std::string>{"Menu", "Garden"}));
}

}  // namespace

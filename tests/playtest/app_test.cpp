#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "animals/spawning/animal_entity.h"
#include "animals/spawning/animal_spawn_system.h"
#include "animals/spawning/animal_spawner.h"
#include "animals/visitors/animal_controller.h"
#include "animals/visitors/hide_spot.h"
#include "app/registration.h"
#include "backend/firebase_account_manager.h"
#include "backend/firebase_cloud_function.h"
#include "backend/firebase_manager.h"
#include "backend/firebase_player_data_manager.h"
#include "backend/firebase_remote_config_manager.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/model/tree_data.h"
#include "platform/temporary_folder.h"
#include "playtest/game_fixture.h"
#include "playtest/garden_tools.h"
#include "playtest/playtest_runner.h"
#include "services/scenes/scene_controls.h"
#include "support/log_capture.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/application.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/note_list.h"
#include "engine/content/content_library.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/registration.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "extras/gifts/gameplay_gift.h"
#include "extras/music/music_controller.h"
#include "foundation/content/asset_manager.h"
#include "foundation/entities/entity.h"
#include "foundation/keys/key.h"
#include "garden/tree/tree_controller.h"
#include "interaction/input/input_controller.h"
#include "interaction/particles/global_particle_system.h"
#include "platform/clock.h"
#include "platform/cloud/cloud_client.h"
#include "platform/cloud/local_backend.h"
#include "platform/file_io.h"
#include "platform/notifications.h"
#include "services/events/global_event.h"
#include "services/scoring/score.h"

namespace {

using Level = Engine::Log::Level;

TEST(ShippedContent, LoadsWithoutAnError) {
    Ambergrove::RegisterEverything();
    Testing::LogCapture log;
    // Content loads into a running world, as the application loads it.
    Engine::ManualClock clock(Engine::DateTime::Create(2026, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    Engine::World world(clock);
    Engine::ContentLibrary library;
    Engine::AddEngineImporters(library);
    ASSERT_TRUE(library.LoadFolder(AMBERGROVE_SOURCE_DIR "/content"));
    for (const std::string& message : log.Messages(Level::Error)) ADD_FAILURE() << message;
    EXPECT_EQ(library.ErrorCount(), 0);
}

TEST(ShippedContent, SoundsFitWithoutClippingAndTheMusicLayersLoopTogether) {
    namespace fs = std::filesystem;
    std::optional<std::size_t> layerLength;
    int sounds = 0;
    for (const auto& entry : fs::recursive_directory_iterator(AMBERGROVE_SOURCE_DIR "/content/sounds")) {
        if (entry.path().extension() != ".notes") continue;
        ++sounds;
        std::string name = entry.path().lexically_relative(AMBERGROVE_SOURCE_DIR "/content").generic_string();
        auto notes = Engine::NoteList::Parse(name, Testing::ReadWhole(entry.path()));
        ASSERT_TRUE(notes) << name;
        Engine::NoteList::Rendering rendering = notes->Render();
        EXPECT_LE(rendering.peak, Engine::NoteList::Headroom) << name;
        EXPECT_GT(rendering.peak, 0.05) << name << " is nearly silent";
        if (entry.path().parent_path().filename() != "music") continue;
        EXPECT_TRUE(notes->Loops()) << name;
        if (!layerLength) layerLength = rendering.samples.size();
        EXPECT_EQ(rendering.samples.size(), *layerLength) << name;
    }
    EXPECT_GT(sounds, 0);
}

using Game = Testing::GameTest;

TEST_F(Game, TheShippedContentStartsThroughTheThreeMoments) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"wait 1"}));
    // Resources loaded, assets loaded and keys ready, from the content folder as shipped.
    EXPECT_TRUE(Ostrello::AssetManager::ResourcesLoaded());
    EXPECT_TRUE(Ostrello::AssetManager::AssetsReady());
    EXPECT_TRUE(Ostrello::Key::Ready());
    EXPECT_GE(Ostrello::Key::FindAll<Ostrello::Key>().size(), 20U) << "seeds, nutrients, upgrades, visitors";
}

TEST_F(Game, ADamagedStoreIsToldToThePlayerOnceAndPlayGoesOn) {
    Testing::WriteWhole(data_ / "store.db", "this was a saved game before the disk went wrong");
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"until A fresh start 2", "until could not be read 0"}));
    EXPECT_EQ(Shown(runner).find("store.db"), std::string::npos) << "the player is not shown file names";
    EXPECT_TRUE(Run(runner, {"tap OK", "wait 1"}));
    EXPECT_EQ(Shown(runner).find("fresh start"), std::string::npos) << out_.str();
    // The next start finds a sound store and says nothing.
    EXPECT_TRUE(Run(runner, {"restart", "wait 1"}));
    EXPECT_EQ(Shown(runner).find("fresh start"), std::string::npos) << out_.str();
}

TEST_F(Game, ASoundStoreBringsNoNotice) {
    Playtest::Runner runner(Options(), out_);
    EXPECT_TRUE(Run(runner, {"wait 1"}));
    EXPECT_EQ(Shown(runner).find("fresh start"), std::string::npos) << out_.str();
}

// Through taps alone: along the row to the third plot, plant there, and find the tree standing on
// that plot, still selected, after a restart.
TEST_F(Game, APlantedPlotIsSelectedAndStoredAcrossARestart) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", "tap Next", "wait 1", "tap Next", "wait 2",
                             "tap Plant", "wait 1", "tap Plant Seed", "wait 1"}));
    auto stored = [&](const char* key) {
        out_.str({});
        runner.RunLine(std::string("stored ") + key);
        return out_.str();
    };
    EXPECT_EQ(stored("SelectedTree"), "2\n");
    EXPECT_NE(stored("Tree2"), "\n");
    EXPECT_EQ(stored("Tree0"), "\n");
    ASSERT_TRUE(Run(runner, {"restart", "wait 1"}));
    EXPECT_EQ(stored("SelectedTree"), "2\n");
    std::string restored = stored("Tree2");
    EXPECT_NE(restored, "\n");
    // A restored tree that nobody plays keeps its record, and with it when its charges began to
    // recharge, through any number of quits.
    ASSERT_TRUE(Run(runner, {"away 600", "restart", "wait 1"}));
    EXPECT_EQ(stored("Tree2"), restored);
}

// The test tooling's late-game garden: every plot planted, each with a different seed while the
// content has enough, every tree at its last level, and all of it there again after a restart.
// The autoplayer holds the game to its pacing: a moment that does not come in the time given fails
// the command, as does a moment it does not know, and what it reached is printed as it comes. On
// the garden it left, playing on grows a level and buys an upgrade.
TEST_F(Game, AutoplayFailsWhenAMomentDoesNotComeInTime) {
    Playtest::Runner runner(Options(), out_);
    EXPECT_FALSE(runner.RunLine("autoplay 20 level-up"));
    EXPECT_NE(out_.str().find("autoplay: seed planted at 0:0"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("no first level-up within 0:20"), std::string::npos) << out_.str();
    EXPECT_FALSE(runner.RunLine("autoplay 10 harvest"));
    EXPECT_FALSE(runner.RunLine("autoplay soon"));
    out_.str({});
    EXPECT_TRUE(runner.RunLine("autoplay 600 progress")) << out_.str();
    EXPECT_NE(out_.str().find("autoplay: level grown at"), std::string::npos) << out_.str();
}

// Told a seed, the autoplayer plants it first when the picker offers it, and another open one when
// the seed is locked.
TEST_F(Game, AutoplayPlantsTheSeedItIsToldWhenItIsOpen) {
    for (const char* line : {"autoplay 60 planted seed Pine", "autoplay 60 planted seed Willow"}) {
        Testing::TemporaryFolder data;
        Playtest::Runner runner(OptionsFor(data.Path()), out_);
        out_.str({});
        ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", line}));
        const std::string printed = out_.str();
        const bool pine = printed.find("autoplay: planting Pine") != std::string::npos;
        const bool willow = printed.find("autoplay: planting Willow") != std::string::npos;
        EXPECT_FALSE(willow) << printed;
        if (std::string(line).ends_with("Pine")) {
            EXPECT_TRUE(pine) << printed;
        }
        EXPECT_NE(printed.find("autoplay: planting "), std::string::npos) << printed;
    }
}

TEST_F(Game, ACompleteGardenIsGrownThroughTheGameAndStored) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"wait 1", "complete-garden", "feed-garden 40 Light Love", "restart", "wait 1"}));
    std::vector<Playtest::PlotState> plots = Playtest::Plots();
    ASSERT_EQ(plots.size(), 6u);
    std::set<std::string> seeds;
    for (const Playtest::PlotState& plot : plots) {
        EXPECT_TRUE(plot.planted) << Playtest::Describe(plot);
        EXPECT_EQ(plot.level, plot.levels - 1) << Playtest::Describe(plot);
        seeds.insert(plot.seed);
    }
    EXPECT_EQ(seeds.size(), 6u);
    // What each tree was fed was stored with it.
    for (const Engine::Ref<LevelNode>& node : HubController::Existing()->Nodes) {
        TreeData* tree = node->Tree->data.Get();
        EXPECT_EQ(tree->GetNutrient("Light")->Count(), 40) << tree->name;
        EXPECT_EQ(tree->GetNutrient("Love")->Count(), 40) << tree->name;
        EXPECT_EQ(tree->GetNutrient("Water")->Count(), 0) << tree->name;
    }
    // Once complete, it stays so: completing it again is no change.
    EXPECT_TRUE(Run(runner, {"complete-garden"}));
    // A nutrient that no tree takes, or no number of taps, is refused.
    EXPECT_FALSE(Run(runner, {"feed-garden 40 Sawdust"}));
    EXPECT_FALSE(Run(runner, {"feed-garden Light"}));
}

// A new player has three seeds to choose from; each tree grown to its last level opens one more, in
// the order of the list, as it gets there: the tree-complete note need not be read. A stored unlock
// is there after a restart.
TEST_F(Game, ThreeSeedsAreOpenAtFirstAndEachCompleteTreeOpensTheNext) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", "tap Plant", "until Choose a seed 2", "wait 1"}));
    auto open = [&] {
        std::string seeds;
        for (const char* seed : {"Acacia", "Cherry", "Maple", "Oak", "Pine", "Willow"})
            if (runner.App().Content().Get<TreeData>(std::string("assets/trees/") + seed)->IsUnlocked())
                seeds += (seeds.empty() ? "" : " ") + std::string(seed);
        return seeds;
    };
    EXPECT_EQ(open(), "Cherry Oak Pine");
    const std::string picker = Shown(runner);
    std::size_t locked = 0;
    for (std::size_t at = picker.find("\"Locked\""); at != std::string::npos;
         at = picker.find("\"Locked\"", at + 1))
        ++locked;
    EXPECT_EQ(locked, 3U) << picker;
    for (const char* seeds : {"Cherry Oak Pine Willow", "Cherry Maple Oak Pine Willow",
                              "Acacia Cherry Maple Oak Pine Willow", "Acacia Cherry Maple Oak Pine Willow"}) {
        auto* completed = runner.App().Content().Get<Ostrello::GlobalEvent>("assets/trees/tree-completed");
        ASSERT_NE(completed, nullptr);
        completed->InvokeGlobal();
        EXPECT_EQ(open(), seeds);
        ASSERT_TRUE(Run(runner, {"wait 0.1"}));
        if (std::string(seeds) == "Cherry Oak Pine Willow") {
            ASSERT_TRUE(Run(runner, {"restart", "wait 1"}));
            EXPECT_EQ(open(), seeds) << "an opened seed is locked again after a restart";
        }
    }
}

// Trees grown in play open the seeds while every tree-complete note is still unread.
TEST_F(Game, GrownTreesOpenTheirSeedsWithTheirNotesUnread) {
    Playtest::Runner runner(Options(), out_);
    // The tutorials are left on: skipping them marks every plot's note as shown.
    ASSERT_TRUE(Run(runner, {"wait 1", "complete-garden 0.5"}));
    for (const char* seed : {"Acacia", "Maple", "Willow"})
        EXPECT_TRUE(runner.App().Content().Get<TreeData>(std::string("assets/trees/") + seed)->IsUnlocked())
            << seed;
}

// The layout check passes the garden as it is, and catches each way a text can go wrong on it: a
// word too long for its box, a text pushed off its card, two texts on one card in one place, and a
// card pushed off the screen.
TEST_F(Game, TheLayoutCheckFindsTextsThatDoNotFit) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", "layout"}));
    Engine::World& world = runner.App().GetWorld();
    auto rect = [&](const char* path) {
        return world.FindObject(path)->GetComponent<Engine::RectTransform>();
    };
    const std::string goal = "/Garden Screen/Garden Controls/Goal";
    Engine::Text* title = world.FindObject(goal + "/Goal Title")->GetComponent<Engine::Text>();
    Engine::RectTransform* hint = rect("/Garden Screen/Garden Controls/Goal/Goal Hint");
    Engine::RectTransform* card = rect("/Garden Screen/Garden Controls/Goal");
    struct Fault {
        const char* what;
        std::function<void()> make, undo;
        const char* found;
    };
    const std::string titleText = title->text;
    const Engine::Vector2 hintAt = hint->AnchoredPosition();
    const Engine::Vector2 cardAt = card->AnchoredPosition();
    const Fault faults[] = {
        {"a word too long", [&] { title->text = "Gardengoalsgardengoalsgardengoals"; },
         [&] { title->text = titleText; }, "does not fit its box"},
        {"off its card", [&] { hint->SetAnchoredPosition(hintAt + Engine::Vector2(0, -120)); },
         [&] { hint->SetAnchoredPosition(hintAt); },
         "runs out of its card /Garden Screen/Garden Controls/Goal"},
        {"on another", [&] { hint->SetAnchoredPosition(hintAt + Engine::Vector2(0, 50)); },
         [&] { hint->SetAnchoredPosition(hintAt); },
         "'Garden goals' overlaps 'Eight grown trees make a goal'"},
        {"off the screen", [&] { card->SetAnchoredPosition(cardAt + Engine::Vector2(0, 200)); },
         [&] { card->SetAnchoredPosition(cardAt); }, "runs off the screen"},
    };
    for (const Fault& fault : faults) {
        fault.make();
        out_.str({});
        EXPECT_FALSE(runner.RunLine("layout")) << fault.what;
        EXPECT_NE(out_.str().find(fault.found), std::string::npos) << fault.what << ": " << out_.str();
        // At every size the game is laid out for.
        EXPECT_NE(out_.str().find("1280x720: "), std::string::npos) << fault.what << ": " << out_.str();
        fault.undo();
    }
    EXPECT_TRUE(Run(runner, {"layout"}));
}

// Each visitor can go out of sight beside whichever plot it visits: some spot that takes its kind
// stands within half a plot of every tree.
TEST_F(Game, EveryVisitorHasAHidingPlaceBesideEveryPlot) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"wait 1"}));
    Engine::SceneObject* garden = runner.App().GetWorld().FindObject("/Garden");
    HideSpotManager* spots = HideSpotManager::Instance();
    ASSERT_TRUE(garden && spots);
    const std::vector<AnimalEntity*> species = Ostrello::Key::FindAll<AnimalEntity>();
    EXPECT_EQ(species.size(), 12u);
    for (const auto& plot : garden->GetComponent<HubController>()->Nodes) {
        const float x = plot->GetTransform().Position().x;
        for (AnimalEntity* animal : species) {
            const std::vector<Engine::Ref<HideSpot>>& all = spots->HideSpots();
            EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                    [&](const Engine::Ref<HideSpot>& spot) {
                                        return spot->Accepts(*animal) &&
                                               std::abs(spot->GetTransform().Position().x - x) <= 7;
                                    }))
                << "the " << animal->BaseName() << " at " << plot->GetSceneObject().name;
        }
    }
}

// A visitor that comes once the garden has filled is heard, and told on the visitor card, which goes
// by itself.
TEST_F(Game, ALateVisitorIsToldOnItsCardForAFewSeconds) {
    Playtest::Runner runner(Options(), out_);
    // Past the garden's first round of visitors, and with no other arrival's card still showing.
    ASSERT_TRUE(
        Run(runner, {"skip-tutorials", "wait 1", "complete-garden", "wait 130", "gone New Visitor 30"}));
    Engine::World& world = runner.App().GetWorld();
    auto* spawner = world.FindObject("/Visitors")->GetComponent<AnimalSpawner>();
    auto* owl = runner.App().Content().Template("templates/animals/owl")->GetComponent<AnimalController>();
    TreeController* tree = world.FindObject("/Garden")->GetComponent<HubController>()->Nodes[0]->Tree.Get();
    ASSERT_TRUE(spawner && owl && tree);
    auto* arrivals = world.FindObject("/Visitors/Arrivals")->GetComponent<Engine::AudioSource>();
    ASSERT_TRUE(arrivals);
    arrivals->Stop();
    ASSERT_TRUE(spawner->Spawn(*owl, *tree));
    EXPECT_TRUE(arrivals->IsPlaying()) << "the arrival is heard";
    ASSERT_TRUE(Run(runner, {"wait 0.5"}));
    const std::string shown = Shown(runner);
    EXPECT_NE(shown.find("New Visitor"), std::string::npos) << shown;
    EXPECT_NE(shown.find("An owl is keeping watch"), std::string::npos) << shown;
    ASSERT_TRUE(Run(runner, {"wait 5"}));
    EXPECT_EQ(Shown(runner).find("New Visitor"), std::string::npos) << out_.str();
}

// Through taps alone: photo mode opens over the garden, and the shutter keeps a picture of the
// garden itself, at the layout's size and without the interface, in the album; closing brings
// the garden's controls back.
TEST_F(Game, ThePhotoOfTheGardenIsKeptInTheAlbum) {
    Playtest::Runner runner(Options(), out_);
    const std::string screen = (data_.Path() / "photo-mode.png").string();
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", "tap Photo", "wait 1"}));
    ASSERT_TRUE(runner.RunLine("screenshot " + screen)) << out_.str();  // from here on, frames are drawn
    ASSERT_TRUE(Run(runner, {"tap Shutter", "wait 1"}));
    std::optional<Engine::Image> photo;
    // The album's worker encodes in real time, while the game's clock runs as fast as it can.
    for (int frame = 0; frame < 500 && !photo; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(Run(runner, {"wait 0.05"}));
        Engine::FileResult file =
            Engine::ReadFile(data_.Path() / "Pictures" / "Ambergrove Photos" / "Capture.png");
        if (file.Ok())
            photo = Engine::DecodePicture(
                std::span(reinterpret_cast<const std::uint8_t*>(file.contents.data()), file.contents.size()),
                "photo");
    }
    ASSERT_TRUE(photo) << "no photo in the album";
    EXPECT_EQ(photo->width, 1080);
    EXPECT_EQ(photo->height, 1920);
    // The garden, not the interface: the shutter's cream ring would be in the bottom middle.
    Engine::Vector4 sky = photo->Pixel(540, 200);
    Engine::Vector4 shutterPlace = photo->Pixel(540, 1720);
    EXPECT_NE(sky, shutterPlace);
    EXPECT_FALSE(shutterPlace.x > 0.95f && shutterPlace.y > 0.93f && shutterPlace.z > 0.88f)
        << "the interface is in the photo";
    EXPECT_TRUE(Run(runner, {"tap Close", "wait 1", "tap Photo"}));  // the garden's controls are back
}

TEST_F(Game, WhileMinimisedTheNotificationsThatFallDueAreStillSent) {
    Engine::ManualClock clock(Engine::DateTime::Create(2026, 6, 1, 12));
    Engine::Application::Options options;
    options.dataDir = data_.Path();
    options.clock = &clock;
    options.audio = Engine::AudioOutput::Loopback;
    options.registerTypes = Ambergrove::RegisterEverything;
    Engine::Application app(std::move(options));
    ASSERT_TRUE(app.Start());
    // No desktop here: the notifications go to the silent stand-in, which keeps the same schedule.
    Engine::Notifications& notifications = app.GetNotifications();
    notifications.RegisterChannel({"visits", "Visits", "Animals at the tree"});
    notifications.Schedule({"A visitor", "Someone is at your tree",
                            clock.LocalNow() + Engine::TimeSpan::FromMinutes(1), "visits"});
    app.SetPaused(true);  // minimised: no frames run
    clock.Advance(30);
    app.Background();
    EXPECT_EQ(notifications.Pending().size(), 1u);
    clock.Advance(60);
    app.Background();
    EXPECT_TRUE(notifications.Pending().empty());
    app.Quit();
}

// The game starts its backend, the built-in one when nothing else is set up: the player is signed in,
// anonymously since no provider has a player, "app_start" is answered and the configuration applied,
// and the same player comes back after a restart.
TEST_F(Game, TheBackendSignsThePlayerInAtStart) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"wait 2"}));
    Engine::CloudClient* cloud = runner.App().Cloud();
    ASSERT_TRUE(cloud && cloud->IsLocal());
    ASSERT_TRUE(Ostrello::FirebaseAccountManager::IsLoggedIn());
    EXPECT_TRUE(Ostrello::FirebasePlayerDataManager::PlayerGameProfile().has_value())
        << "no answer to app_start";
    EXPECT_TRUE(Ostrello::FirebaseRemoteConfigManager::IsActivated());
    // Once the configuration is active, the name of the one in use is reported.
    std::vector<std::string> reported;
    for (const auto& [name, parameters] : cloud->Local()->AnalyticsLog())
        if (name == "remote_config") reported.push_back(parameters);
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(nlohmann::json::parse(reported[0])["config_version"], "default");
    std::string player = cloud->Auth().CurrentUser()->id;
    ASSERT_TRUE(Run(runner, {"restart", "wait 2"}));
    ASSERT_TRUE(Ostrello::FirebaseAccountManager::IsLoggedIn());
    EXPECT_EQ(runner.App().Cloud()->Auth().CurrentUser()->id, player);
}

// A hosted backend that cannot be reached leaves the player signed out, and the garden plays on with
// nothing in the log at error level.
TEST_F(Game, WithTheBackendOutOfReachPlayGoesOn) {
    const std::vector<std::pair<const char*, const char*>> unreachable{
        {"AMBERGROVE_FIREBASE_API_KEY", "test-key"},
        {"AMBERGROVE_FUNCTIONS_URL", "http://127.0.0.1:9/functions"},
        {"FIREBASE_AUTH_EMULATOR_HOST", "127.0.0.1:9"}};
    for (const auto& [name, value] : unreachable) setenv(name, value, 1);
    Testing::LogCapture log;
    {
        Playtest::Runner runner(Options(), out_);
        EXPECT_TRUE(Run(runner, {"wait 5", "tap Next", "wait 2", "restart", "wait 2"}));
        ASSERT_NE(runner.App().Cloud(), nullptr);
        EXPECT_FALSE(runner.App().Cloud()->IsLocal());
        EXPECT_FALSE(Ostrello::FirebaseAccountManager::IsLoggedIn());
    }
    for (const auto& [name, value] : unreachable) unsetenv(name);
    for (const std::string& message : log.Messages(Level::Error)) ADD_FAILURE() << message;
}

// When the cloud save is newer than the device's, the dialog asks which garden to keep; the device's,
// once chosen, goes up over the cloud's.
TEST_F(Game, TheConflictDialogKeepsTheChosenGarden) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"wait 2"}));
    EXPECT_EQ(Shown(runner).find("Which garden"), std::string::npos);
    Ostrello::FirebasePlayerDataManager::OnDataConflict().Raise();
    ASSERT_TRUE(Run(runner, {"until Which garden 1", "tap Keep"}));
    EXPECT_NE(Shown(runner).find("Which garden"), std::string::npos) << "nothing is chosen yet";
    ASSERT_TRUE(Run(runner, {"tap This device", "tap Keep", "wait 2"}));
    EXPECT_EQ(Shown(runner).find("Which garden"), std::string::npos) << out_.str();
    const auto& profile = Ostrello::FirebasePlayerDataManager::PlayerGameProfile();
    ASSERT_TRUE(profile.has_value());
    EXPECT_TRUE(profile->ExtraData.contains("PlayerData"));
    EXPECT_EQ(Ostrello::FirebasePlayerDataManager::LocalPlayerDataVersion(), profile->VersionNumber);
}

// The dialog takes the taps from the frame it shows in: a press at once, where the garden's Plant is
// under it, reaches neither the garden nor a choice.
TEST_F(Game, TheConflictDialogTakesATapInItsFirstFrame) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 2", "until Plant 2"}));
    for (const char* size : {"size 540x960", "size 1280x720"}) {
        ASSERT_TRUE(Run(runner, {size, "wait 1"}));
        Ostrello::FirebasePlayerDataManager::OnDataConflict().Raise();
        ASSERT_TRUE(Run(runner, {"tap This device", "tap Keep", "wait 2", "gone Which garden 2"})) << size;
        Ostrello::FirebasePlayerDataManager::OnDataConflict().Raise();
        ASSERT_TRUE(Run(runner, {"tap Plant", "wait 1"}));
        const std::string shown = Shown(runner);
        EXPECT_EQ(shown.find("Choose a seed"), std::string::npos) << size << ": the press reached the garden";
        EXPECT_NE(shown.find("Which garden"), std::string::npos) << size;
        ASSERT_TRUE(Run(runner, {"tap This device", "tap Keep", "wait 2", "gone Which garden 2"}));
    }
}

/// The loudest sample of what the game has played since the mix was last taken.
float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The soundtrack's layers join as the played tree grows, and the settings' volumes, set by dragging
// their sliders, are what the mix plays at, then and after a restart; a press is an effect.
TEST_F(Game, MusicAndEffectsFollowTheTreeAndTheVolumeSettings) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials"}));  // it starts the game again: the device comes after
    Engine::AudioDevice& device = Engine::AudioDevice::Of(runner.App().GetWorld());
    auto heard = [&](const char* seconds) {
        device.TakeMix();
        EXPECT_TRUE(Run(runner, {(std::string("wait ") + seconds).c_str()}));
        return Peak(device.TakeMix());
    };
    auto layers = [&] {
        std::vector<float> volumes;
        auto* music = runner.App().GetWorld().FindObjectOfType<MusicController>();
        if (music)
            for (const auto& layer : music->audios) volumes.push_back(layer ? layer->Volume() : -1);
        return volumes;
    };
    ASSERT_TRUE(Run(runner, {"wait 20"}));
    EXPECT_EQ(layers(), (std::vector<float>{0.5f, 0, 0, 0})) << "the garden plays the first layer";
    const float oneLayer = heard("2");
    EXPECT_GT(oneLayer, 0.01f);
    ASSERT_TRUE(Run(runner, {"complete-garden 1", "tap Tend", "wait 20"}));
    EXPECT_EQ(layers(), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f})) << "a grown tree plays them all";
    EXPECT_GT(heard("2"), oneLayer);

    const std::string music = "/Settings/Settings Screen/Card/Music/Volume";
    const std::string effects = "/Settings/Settings Screen/Card/Effects/Volume";
    ASSERT_TRUE(Run(runner, {"tap /Garden Screen/Tree Screen/Garden Button", "wait 1",
                             "tap /Garden Screen/Garden Controls/Settings", "wait 1"}));
    ASSERT_TRUE(runner.RunLine("drag " + music + " -400 0")) << out_.str();
    heard("1");  // the change glides over one mix
    EXPECT_EQ(heard("2"), 0) << "the music is off";
    ASSERT_TRUE(Run(runner, {"tap Close"}));
    EXPECT_GT(heard("0.3"), 0.01f) << "the press is heard";
    ASSERT_TRUE(Run(runner, {"tap /Garden Screen/Garden Controls/Settings", "wait 1"}));
    ASSERT_TRUE(runner.RunLine("drag " + effects + " -400 0")) << out_.str();
    auto softLight = [] { return Engine::Camera::Main() && Engine::Camera::Main()->postProcessing; };
    EXPECT_TRUE(softLight());
    ASSERT_TRUE(Run(runner, {"tap /Settings/Settings Screen/Card/Battery Saver", "tap Close"}));
    EXPECT_FALSE(softLight()) << "the battery saver switches the soft light off";
    EXPECT_EQ(heard("1"), 0) << "nothing is heard at all";

    ASSERT_TRUE(Run(runner, {"restart", "wait 20"}));
    Engine::AudioDevice& again = Engine::AudioDevice::Of(runner.App().GetWorld());
    again.TakeMix();
    ASSERT_TRUE(Run(runner, {"wait 2"}));
    EXPECT_EQ(Peak(again.TakeMix()), 0) << "the volumes are kept";
    EXPECT_FALSE(softLight()) << "and so is the battery saver";
    ASSERT_TRUE(Run(runner, {"tap /Garden Screen/Garden Controls/Settings", "wait 1"}));
    ASSERT_TRUE(runner.RunLine("drag " + music + " 400 0")) << out_.str();
    ASSERT_TRUE(Run(runner, {"wait 1"}));
    again.TakeMix();
    ASSERT_TRUE(Run(runner, {"wait 2"}));
    EXPECT_GT(Peak(again.TakeMix()), 0.01f) << "the music is back";
}

/// An object in the garden scene whose animator runs the content's controller at `path`.
Engine::Animator& AnimatedObject(Playtest::Runner& runner, const char* name, const char* path) {
    auto* controller = runner.App().Content().Find<Engine::AnimatorController>(path);
    EXPECT_NE(controller, nullptr) << path;
    Engine::SceneObject& object = runner.App().GetWorld().ActiveScene()->CreateObject(name);
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    return animator;
}

// While an upgrade panel fades out, a tap does nothing; once it has faded, the same tap works.
TEST_F(Game, TapsDoNothingWhileAnUpgradePanelFadesOut) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1"}));
    Engine::Animator& panel = AnimatedObject(runner, "Panel", "animation/upgrades/panel");
    panel.SetBool("Showing", true);
    ASSERT_TRUE(Run(runner, {"wait 0.1"}));
    ASSERT_TRUE(Ostrello::InputController::InputEnabled());
    panel.SetBool("Showing", false);
    ASSERT_TRUE(Run(runner, {"wait 0.04"}));
    EXPECT_FALSE(Ostrello::InputController::InputEnabled()) << "the fade has begun";
    Engine::SceneObject* settings = runner.App().GetWorld().FindObject("/Settings/Settings Screen");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(Run(runner, {"tap /Garden Screen/Garden Controls/Settings"}));
    EXPECT_FALSE(settings->ActiveInHierarchy()) << "a tap during the fade opened the settings";
    ASSERT_TRUE(Run(runner, {"wait 0.2"}));
    EXPECT_TRUE(Ostrello::InputController::InputEnabled());
    ASSERT_TRUE(Run(runner, {"tap /Garden Screen/Garden Controls/Settings", "wait 0.5"}));
    EXPECT_TRUE(settings->ActiveInHierarchy()) << out_.str();
}

// The nutrients' taps burst into one shared system each, which draws its sparkles over the tree
// being played, on whichever plot it stands.
TEST_F(Game, ANutrientTapBurstsIntoItsSharedSparklesOverThePlayedTree) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", "tap Next", "wait 2", "tap Plant", "wait 1",
                             "tap Plant Seed", "wait 12"}));
    auto* key = runner.App().Content().Find<Ostrello::Key>("assets/effects/light-sparkles");
    ASSERT_NE(key, nullptr);
    Engine::ParticleSystem* sparkles = Ostrello::GlobalParticleSystem::GetSystem(key);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_EQ(sparkles->ParticleCount(), 0);
    const std::filesystem::path before = data_.Path() / "before.png";
    const std::filesystem::path after = data_.Path() / "after.png";
    ASSERT_TRUE(runner.RunLine("screenshot " + before.string())) << out_.str();
    ASSERT_TRUE(Run(runner, {"tap Light", "wait 0.2"}));
    ASSERT_GE(sparkles->ParticleCount(), 14);
    std::vector<Engine::Particle> particles(static_cast<std::size_t>(sparkles->ParticleCount()));
    sparkles->GetParticles(particles);
    for (const Engine::Particle& particle : particles)
        EXPECT_NEAR(particle.position.x, 14, 3) << "a sparkle away from the second plot's tree";
    ASSERT_TRUE(runner.RunLine("screenshot " + after.string())) << out_.str();
    // Gold over the tree, below the sun and the moon, whatever the hour's tint.
    auto gold = [](const std::filesystem::path& file) {
        Engine::FileResult read = Engine::ReadFile(file);
        EXPECT_TRUE(read.Ok()) << file;
        auto picture = Engine::DecodePicture(
            std::span(reinterpret_cast<const std::uint8_t*>(read.contents.data()), read.contents.size()),
            "shot");
        int count = 0;
        for (int y = picture->height * 45 / 100; y < picture->height * 75 / 100; ++y)
            for (int x = picture->width / 5; x < picture->width * 4 / 5; ++x) {
                Engine::Vector4 pixel = picture->Pixel(x, y);
                count += pixel.x > pixel.z + 0.2f && pixel.y > pixel.z + 0.15f ? 1 : 0;
            }
        return count;
    };
    EXPECT_GT(gold(after), gold(before) + 50);
}

// A visitor's call comes from its animator: entering a state that carries it plays it through the
// garden's calls.
TEST_F(Game, AVisitorsCallIsHeardWhenItsAnimatorEntersTheState) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1"}));
    runner.App().GetWorld().FindObject("/Music")->SetActive(false);
    Engine::AudioDevice& device = Engine::AudioDevice::Of(runner.App().GetWorld());
    Engine::Animator& sparrow = AnimatedObject(runner, "Sparrow", "animation/animals/sparrow/sparrow");
    ASSERT_TRUE(Run(runner, {"wait 1"}));
    device.TakeMix();
    ASSERT_TRUE(Run(runner, {"wait 0.5"}));
    EXPECT_LT(Peak(device.TakeMix()), 0.005f) << "the garden is quiet without its music";
    sparrow.SetTrigger("ChirpLeft");
    ASSERT_TRUE(Run(runner, {"wait 0.5"}));
    EXPECT_GT(Peak(device.TakeMix()), 0.01f) << "the chirp is heard";
}

// Each plot's meadow comes up with its flowers drawn at random from their kinds, so the plots differ.
TEST_F(Game, TheFlowersOfAGrownGardenAreOfSeveralKinds) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", "complete-garden 1", "wait 2"}));
    std::set<const Engine::Sprite*> kinds;
    int flowers = 0;
    runner.App().GetWorld().ForEachActiveObject([&](Engine::SceneObject& object) {
        if (object.name.starts_with("Flower") || object.name.starts_with("Daisy"))
            if (auto* renderer = object.GetComponent<Engine::SpriteRenderer>()) {
                ++flowers;
                kinds.insert(renderer->sprite.Get());
            }
        return true;
    });
    EXPECT_GE(flowers, 30) << "every plot's meadow has come up";
    EXPECT_GE(kinds.size(), 3u);
}

// An album that cannot be written to: the player is told, kindly, and photo mode goes on. It is the
// device's state, not a fault of the game: a warning in the log, never an error.
TEST_F(Game, APhotoThatCannotBeKeptIsToldAndPlayGoesOn) {
    std::filesystem::create_directories(data_.Path() / "Pictures");
    Testing::WriteWhole(data_.Path() / "Pictures" / "Ambergrove Photos", "a file where the album would be");
    Testing::LogCapture log;
    Playtest::Runner runner(Options(), out_);
    const std::string screen = (data_.Path() / "photo-mode.png").string();
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", "tap Photo", "wait 1"}));
    ASSERT_TRUE(runner.RunLine("screenshot " + screen)) << out_.str();
    ASSERT_TRUE(Run(runner, {"tap Shutter"}));
    bool told = false;
    for (int frame = 0; frame < 500 && !told; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(Run(runner, {"wait 0.05"}));
        told = Shown(runner).find("couldn't be saved") != std::string::npos;
    }
    EXPECT_TRUE(told) << out_.str();
    // The notice goes by itself, and the screen answers as before.
    ASSERT_TRUE(Run(runner, {"wait 5"}));
    EXPECT_EQ(Shown(runner).find("couldn't be saved"), std::string::npos);
    EXPECT_TRUE(Run(runner, {"tap Shutter", "wait 1", "tap Close", "wait 1", "tap Photo"}));
    EXPECT_GE(log.Count(Level::Warning), 2);
    for (const std::string& message : log.Messages(Level::Error)) ADD_FAILURE() << message;
}

// Going to the background tells of the rarer animals' next visits to the grown garden; coming back
// takes every notification away.
TEST_F(Game, PausingTellsOfTheComingVisitsAndComingBackTakesThemAway) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"wait 1", "complete-garden 1"}));
    Engine::Notifications& notifications = runner.App().GetNotifications();
    ASSERT_TRUE(notifications.Pending().empty());
    runner.App().SetPaused(true);
    ASSERT_FALSE(notifications.Pending().empty());
    for (const auto& pending : notifications.Pending()) {
        EXPECT_EQ(pending.notification.title, "Animal Visit");
        EXPECT_TRUE(pending.notification.text.ends_with(" has come to visit your tree!"))
            << pending.notification.text;
        EXPECT_EQ(pending.notification.channelId, "visits");
    }
    runner.App().SetPaused(false);
    EXPECT_TRUE(notifications.Pending().empty());
}

// A gift appears beside the played tree after its time and pays its energy once, however fast it
// is tapped, into the tree's own record too; then it goes.
TEST_F(Game, AGiftAppearsBesideThePlayedTreeAndPaysOnce) {
    Playtest::Runner runner(Options(), out_);
    // Every kind may come to a grown tree.
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 1", "complete-garden 1", "tap Tend", "wait 505"}));
    GameplayGift* shown = nullptr;
    for (GameplayGift* gift : runner.App().GetWorld().FindObjectsOfType<GameplayGift>())
        if (gift->GetSceneObject().ActiveInHierarchy()) shown = gift;
    ASSERT_NE(shown, nullptr) << "no gift after its time";
    Ostrello::Score& energy = *shown->energyScore;
    const std::int64_t expected = std::min<std::int64_t>(
        std::int64_t{energy.Value()} + shown->data->GetData<int>("Energy", 0), energy.maxValue);
    const std::string tap = "tap " + shown->GetSceneObject().Path();
    ASSERT_TRUE(Run(runner, {tap.c_str(), tap.c_str(), "wait 0.2"}));
    EXPECT_EQ(energy.Value(), expected);
    HubController* hub = HubController::Existing();
    ASSERT_TRUE(hub && hub->CurrentSeed());
    EXPECT_EQ(hub->CurrentSeed()->energy, energy.Value()) << "the tree keeps what the gift paid";
    ASSERT_TRUE(Run(runner, {"wait 3"}));
    EXPECT_FALSE(shown->GetSceneObject().ActiveInHierarchy());
}

// Leaving a tree uploads the garden. When the cloud's garden is newer than the device's, the dialog
// asks which to keep, and the cloud's, once chosen, is the garden shown: its tree is back on its plot
// and stays there.
TEST_F(Game, LeavingATreeUploadsTheGardenAndTheCloudsGardenCanBeTakenBack) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 2", "tap Next", "wait 1", "tap Plant", "wait 1",
                             "tap Plant Seed", "wait 2", "tap Garden Button", "wait 2"}));
    const std::optional<Ostrello::GameProfile>& profile =
        Ostrello::FirebasePlayerDataManager::PlayerGameProfile();
    ASSERT_TRUE(profile.has_value());
    ASSERT_TRUE(profile->ExtraData.contains("PlayerData")) << profile->ToJson();
    nlohmann::json saved = nlohmann::json::parse(profile->ExtraData.at("PlayerData").get<std::string>());
    ASSERT_TRUE(saved.contains("Tree1")) << saved.dump();
    EXPECT_FALSE(saved["Tree1"]["value"].get<std::string>().empty());
    EXPECT_EQ(saved["Tree0"]["value"], "");
    EXPECT_EQ(saved["SelectedTree"]["value"], 1);
    EXPECT_EQ(saved["TeaserTutrorial"]["value"], 1) << "the teaser has been seen";
    for (const char* unlock : {"Unlocked1001", "Unlocked2001", "Unlocked2101", "Unlocked6001"})
        EXPECT_TRUE(saved.contains(unlock)) << unlock;
    const std::int32_t version = profile->VersionNumber;
    EXPECT_EQ(Ostrello::FirebasePlayerDataManager::LocalPlayerDataVersion(), version);

    // The device goes its own way: the tree is recycled here, and its data falls behind the cloud's.
    HubController* hub = HubController::Existing();
    ASSERT_NE(hub, nullptr);
    hub->KillTree();
    Ostrello::FirebasePlayerDataManager::SetLocalPlayerDataVersion(version - 1);
    Ostrello::FirebaseCloudFunction::AppStart(false);
    ASSERT_TRUE(Run(runner, {"wait 1", "until Which garden 1", "tap Cloud save", "tap Keep", "wait 2"}));
    hub = HubController::Existing();
    ASSERT_NE(hub, nullptr);
    ASSERT_GE(hub->Nodes.size(), 2U);
    EXPECT_TRUE(hub->Nodes[1]->HasTree()) << "the cloud's tree is not shown";
    EXPECT_EQ(Ostrello::FirebasePlayerDataManager::LocalPlayerDataVersion(), version);
    ASSERT_TRUE(Run(runner, {"restart", "wait 2"}));
    hub = HubController::Existing();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->Nodes[1]->HasTree()) << "the cloud's tree was stored over";
}

// The garden offers the account links of its platform, Facebook and Google, and not the other
// platform's Game Center. With a Facebook player set up on this machine, the player is signed in
// through Facebook at start and its switch shows it; switched off, Facebook is unlinked from the
// account, and switched on again, linked.
TEST_F(Game, TheAccountsSwitchUnlinksAndLinksAProvider) {
    setenv("AMBERGROVE_FACEBOOK_ACCESS_TOKEN", "a-facebook-player", 1);
    {
        Playtest::Runner runner(Options(), out_);
        ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 2", "tap Accounts Button",
                                 "until Keep your garden 1", "wait 1"}));
        ASSERT_TRUE(Ostrello::FirebaseAccountManager::IsLoggedIn());
        const std::string sheet = Shown(runner);
        EXPECT_NE(sheet.find("Facebook"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("Google"), std::string::npos) << sheet;
        EXPECT_EQ(sheet.find("Game Center"), std::string::npos) << sheet;
        auto providers = [&runner] { return runner.App().Cloud()->Auth().CurrentUser()->providers; };
        Engine::SceneObject* row = Engine::World::Current().FindObject(
            "/Garden Screen/Garden Controls/Accounts/Sheet/Panel/Facebook");
        ASSERT_NE(row, nullptr);
        auto* facebook = row->GetComponent<Engine::Toggle>();
        ASSERT_NE(facebook, nullptr);
        EXPECT_EQ(providers().size(), 1U);
        EXPECT_TRUE(facebook->IsOn());
        ASSERT_TRUE(Run(runner, {"tap Facebook", "wait 2"}));
        EXPECT_TRUE(providers().empty());
        ASSERT_TRUE(Run(runner, {"tap Facebook", "wait 2"}));
        EXPECT_EQ(providers().size(), 1U);
        EXPECT_TRUE(facebook->IsOn());
        ASSERT_TRUE(Run(runner, {"tap Done", "wait 1"}));
        EXPECT_EQ(Shown(runner).find("Keep your garden"), std::string::npos);
    }
    unsetenv("AMBERGROVE_FACEBOOK_ACCESS_TOKEN");
}

// The backend is started once a run: a scene loaded later through the scene controls starts nothing.
TEST_F(Game, ALaterSceneLoadDoesNotStartTheBackendAgain) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"wait 2"}));
    ASSERT_TRUE(Ostrello::FirebaseManager::IsReady());
    int readies = 0;
    const auto subscription = Ostrello::FirebaseManager::RegisterOnReadyEvent([&readies] { ++readies; });
    ASSERT_EQ(readies, 1);
    Engine::World::Current().LoadScene("garden");
    Ostrello::SceneControls::SceneStart();
    ASSERT_TRUE(Run(runner, {"wait 2"}));
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Ostrello::FirebaseAccountManager::IsLoggedIn());
    Ostrello::FirebaseManager::UnregisterOnReadyEvent(subscription);
}

// A planted seed and a tree that reaches its next level are reported with the plot, the garden's count
// of trees and, for the level, the tree's nutrients.
TEST_F(Game, TheGardenReportsAPlantingAndALevelUp) {
    Playtest::Runner runner(Options(), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 2", "tap Next", "wait 1", "tap Plant", "wait 1",
                             "tap Plant Seed", "wait 1"}));
    HubController* hub = HubController::Existing();
    ASSERT_NE(hub, nullptr);
    TreeData* tree = hub->CurrentSeed();
    ASSERT_NE(tree, nullptr);
    tree->AddNutrient("Light", 2, false);
    tree->GrowToNextOperation();
    ASSERT_TRUE(Run(runner, {"wait 1"}));
    std::vector<nlohmann::json> planted;
    std::vector<nlohmann::json> sent;
    for (const auto& [name, parameters] : runner.App().Cloud()->Local()->AnalyticsLog()) {
        if (name == "plant_seed") planted.push_back(nlohmann::json::parse(parameters));
        if (name == "tree_level_up") sent.push_back(nlohmann::json::parse(parameters));
    }
    ASSERT_EQ(planted.size(), 1U);
    EXPECT_EQ(planted[0]["plot_index"], 1);
    EXPECT_EQ(planted[0]["tree_count"], 1);
    EXPECT_EQ(planted[0]["tree_name"], tree->Name());
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]["plot_index"], 1);
    EXPECT_EQ(sent[0]["tree_count"], 1);
    EXPECT_EQ(sent[0]["tree_name"], tree->Name());
    EXPECT_EQ(sent[0]["light"], 2);
    EXPECT_EQ(sent[0]["love"], 0);
}

}  // namespace

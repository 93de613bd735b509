#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/registration.h"
#include "backend/firebase_player_data_manager.h"
#include "backend/remote_config_analytics_event.h"
#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "platform/clock.h"
#include "platform/cloud/local_backend.h"
#include "platform/temporary_folder.h"
#include "playtest/game_fixture.h"
#include "playtest/garden_tools.h"
#include "playtest/playtest_runner.h"
#include "support/local_backend_route.h"
#include "support/loopback_server.h"

namespace {

// The real game against a hosted backend: the built-in one, served on loopback as a hosted one is,
// with accounts, functions and configuration at the addresses the settings give. Every device of
// the test is the same Facebook player.
class CloudGame : public Testing::GameTest {
public:
    ~CloudGame() override {
        for (const auto& [name, value] : settings_) unsetenv(name.c_str());
    }
    CloudGame(const CloudGame&) = delete;
    CloudGame& operator=(const CloudGame&) = delete;

protected:
    CloudGame() {
        std::string host = server_.Address("");
        settings_ = {{"AMBERGROVE_FIREBASE_API_KEY", "test-key"},
                     {"AMBERGROVE_FUNCTIONS_URL", server_.Address("/functions")},
                     {"FIREBASE_AUTH_EMULATOR_HOST", host.substr(std::string("http://").size())},
                     {"AMBERGROVE_FACEBOOK_ACCESS_TOKEN", "fern"}};
        for (const auto& [name, value] : settings_) setenv(name.c_str(), value.c_str(), 1);
    }
    Playtest::Runner::Options Options(const std::filesystem::path& data) const {
        Playtest::Runner::Options options = OptionsFor(data);
        options.cloud.remoteConfigAddress = server_.Address("/v1/projects/local/namespaces/firebase:fetch");
        return options;
    }

    std::vector<std::pair<std::string, std::string>> settings_;
    Testing::TemporaryFolder serverFolder_;
    Engine::ManualClock serverClock_{
        Engine::DateTime::Create(2026, 6, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::LocalBackend backend_{serverFolder_.Path(), serverClock_};
    Testing::LoopbackServer server_{
        [this](httplib::Server& routes) { Testing::RouteToLocalBackend(routes, backend_); }};
    Testing::TemporaryFolder phone_;
    Testing::TemporaryFolder tablet_;
};

// The player goes through the tutorials on the phone, plants, and leaves the tree, which uploads the
// garden with every tutorial's flag. The tablet, signed in to the same account, is asked which
// garden to keep; with the cloud's, it has the tree and the tutorials done, and shows none again.
TEST_F(CloudGame, TheTutorialsDoneOnOneDeviceAreDoneOnTheNext) {
    std::vector<std::string> keys;
    {
        Playtest::Runner phone(Options(phone_.Path()), out_);
        ASSERT_TRUE(Run(phone, {"skip-tutorials", "wait 2", "tap Next", "wait 1", "tap Plant", "wait 1",
                                "tap Plant Seed", "wait 2", "tap Garden Button", "wait 2"}));
        keys = Playtest::TutorialKeysInScenes();
        ASSERT_FALSE(keys.empty());
        const auto& profile = Ostrello::FirebasePlayerDataManager::PlayerGameProfile();
        ASSERT_TRUE(profile.has_value() && profile->ExtraData.contains("PlayerData"));
        nlohmann::json saved = nlohmann::json::parse(profile->ExtraData.at("PlayerData").get<std::string>());
        for (const std::string& key : keys) {
            ASSERT_TRUE(saved.contains(key)) << key << " is not in the cloud save";
            EXPECT_EQ(saved[key]["value"], 1) << key;
        }
    }
    {
        Playtest::Runner tablet(Options(tablet_.Path()), out_);
        // The dialog is there only once the conflict is, and takes a choice pressed at once.
        ASSERT_TRUE(Run(tablet, {"until Which garden 10", "tap Cloud save", "tap Keep", "wait 2"}));
        for (const std::string& key : keys) EXPECT_EQ(Ostrello::PersistentData::GetInt(key, 0), 1) << key;
        HubController* hub = HubController::Existing();
        ASSERT_NE(hub, nullptr);
        ASSERT_GE(hub->Nodes.size(), 2U);
        EXPECT_TRUE(hub->Nodes[1]->HasTree()) << "the cloud's tree is not shown";
        EXPECT_EQ(Shown(tablet).find("Welcome to Ambergrove"), std::string::npos)
            << "the tutorial goes on once the phone's tutorials are taken";
        ASSERT_TRUE(Run(tablet, {"restart", "wait 3"}));
        EXPECT_EQ(Shown(tablet).find("Welcome to Ambergrove"), std::string::npos)
            << "a tutorial done on the phone shows again";
    }
}

// A value that the backend's configuration sets reaches the game: once the configuration is
// active, the garden reports the server's name for it in place of the built-in one.
TEST_F(CloudGame, TheConfigurationFetchedFromTheServerReachesTheGame) {
    backend_.SetConfiguration("config_version", "spring");
    Playtest::Runner runner(Options(phone_.Path()), out_);
    ASSERT_TRUE(Run(runner, {"skip-tutorials", "wait 2"}));
    std::vector<Ostrello::RemoteConfigAnalyticsEvent*> events =
        runner.App().GetWorld().FindObjectsOfType<Ostrello::RemoteConfigAnalyticsEvent>();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]->configKey, "config_version");
    EXPECT_EQ(events[0]->value, "spring");
}

}  // namespace

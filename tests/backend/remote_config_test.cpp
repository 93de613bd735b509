/*
 * Puts values in the built-in backend's configuration and checks which of them reach the game's
 * tuning dictionary, in which type, and when subscribers hear of it. The fixture's constructor
 * writes both assets and the server's values before a test calls Start; the tests then initialize
 * the manager, call StartBackend and read the results. The last test follows one value further,
 * through an event component into the analytics log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/backend_fixture.h"
#include "backend/firebase_analytics_event_tracker.h"
#include "backend/firebase_remote_config_manager.h"
#include "backend/remote_config_analytics_event.h"
#include "engine/scene/world.h"

namespace {

using Ostrello::DataDictionary;
using Ostrello::FirebaseRemoteConfigManager;

// The game's tunable values with a default of each kind, and a built-in backend that overrides most.
class RemoteConfigTest : public Testing::BackendTest {
protected:
    RemoteConfigTest() {
        // Every value is text here and converts to the type of the dictionary's entry. "count"
        // does not convert, "unused" has no entry in the asset and "height" is missing from this
        // list, so none of the three changes the dictionary.
        cloud_.local.configuration = {{"speed", "0.25"},    {"limit", "4294967297"}, {"open", "yes"},
                                      {"greeting", "hi"},   {"tint", "#000000"},     {"count", "many"},
                                      {"unused", "ignored"}};
        Write("assets/config/tuning.yaml",
              "DataDictionary:\n  id: 40\n  data:\n"
              "    - {key: speed, value: {float: 1}}\n"
              "    - {key: limit, value: {int: 3}}\n"
              "    - {key: open, value: {bool: false}}\n"
              "    - {key: greeting, value: {string: hello}}\n"
              "    - {key: tint, value: {Color: \"#FF0000\"}}\n"
              "    - {key: count, value: {int: 5}}\n"
              "    - {key: height, value: {float: 2.5}}\n");
        // dataDictionary names the tuning asset by its path without the extension; this is the
        // dictionary that activation fills.
        Write("assets/backend/remote-config.yaml",
              "FirebaseRemoteConfigManager: {dataDictionary: assets/config/tuning, debug: true}\n");
    }
    // Takes the first loaded dictionary, which is the right one as long as the fixture writes a
    // single DataDictionary asset.
    DataDictionary& Tuning() { return **Ostrello::AssetManager::LoadAll<DataDictionary>().begin(); }
};

TEST_F(RemoteConfigTest, ActivatedValuesReachTheDictionaryAsItsOwnTypes) {
    Start();
    int early = 0;
    // Registered before Initialize, so this callback has to wait for activation, while the later
    // one runs inside its own registration.
    FirebaseRemoteConfigManager::RegisterOnActivateEvent([&early] { ++early; });
    FirebaseRemoteConfigManager::Instance()->Initialize();
    StartBackend();
    ASSERT_TRUE(FirebaseRemoteConfigManager::IsActivated());
    EXPECT_EQ(early, 1);
    int late = 0;
    FirebaseRemoteConfigManager::RegisterOnActivateEvent([&late] { ++late; });
    EXPECT_EQ(late, 1) << "called at once after activation";

    DataDictionary& tuning = Tuning();
    EXPECT_EQ(tuning.Get<float>("speed", 0), 0.25f);
    // 4294967297 is 2^32 + 1, so its low 32 bits hold 1; the asset's 3 is replaced and nothing is
    // clamped.
    EXPECT_EQ(tuning.Get<int>("limit", 0), 1) << "the low 32 bits";
    EXPECT_TRUE(tuning.Get<bool>("open", false));
    EXPECT_EQ(tuning.Get<std::string>("greeting", {}), "hi");
    EXPECT_EQ(tuning.Get<Engine::Color>("tint", {}), (Engine::Color{1, 0, 0, 1})) << "a colour never changes";
    EXPECT_EQ(tuning.Get<int>("count", 0), 5) << "a value that does not convert is left";
    EXPECT_EQ(tuning.Get<float>("height", 0), 2.5f) << "the server lacks it: its default stays";
    EXPECT_FALSE(tuning.ContainsKey("unused"));
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "\"many\" is not a whole number"));
}

TEST_F(RemoteConfigTest, AFailedFetchStillActivatesAndTellsSubscribers) {
    // Cleared before Start, so the fetch brings no values and speed keeps the asset's 1 instead of
    // becoming 0.25.
    cloud_.local.configuration.clear();
    Start();
    FirebaseRemoteConfigManager::Instance()->Initialize();
    EXPECT_FALSE(FirebaseRemoteConfigManager::IsActivated()) << "nothing before the backend is ready";
    Frames(3);
    EXPECT_FALSE(FirebaseRemoteConfigManager::IsActivated());
    StartBackend();
    EXPECT_TRUE(FirebaseRemoteConfigManager::IsActivated());
    EXPECT_EQ(Tuning().Get<float>("speed", 0), 1.0f) << "no values: every default stays";
}

TEST_F(RemoteConfigTest, AnEventCarriesAConfigurationValueAfterEachSignIn) {
    Start();
    auto& object = Engine::World::Current().ActiveScene()->CreateObject("Config Event");
    auto& tracker = object.AddComponent<Ostrello::FirebaseAnalyticsEventTracker>();
    tracker.eventName = "config_speed";
    auto& event = object.AddComponent<Ostrello::RemoteConfigAnalyticsEvent>();
    event.eventTracker = &tracker;
    event.configKey = "speed";
    Ostrello::AnalyticsTrackableParameter parameter;
    // The parameter points at the event's "value" member by name, so the fetched speed is logged
    // under "value" as the text "0.25", not as a number.
    parameter.parameterName = "value";
    parameter.field.component = &event;
    parameter.field.member = "value";
    tracker.trackableParameters = {parameter};
    FirebaseRemoteConfigManager::Instance()->Initialize();
    StartBackend();
    Frames(3);
    EXPECT_EQ(event.value, "0.25");
    auto log = Cloud().Local()->AnalyticsLog();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0].first, "config_speed");
    EXPECT_EQ(nlohmann::json::parse(log[0].second), (nlohmann::json{{"value", "0.25"}}));
}

}  // namespace

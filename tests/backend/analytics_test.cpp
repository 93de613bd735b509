/*
 * Checks what reaches the backend's analytics log when components send events, report screens or
 * follow entity unlocks. SetUp() starts the game but not the backend, so a test has to call
 * StartBackend() before it can expect an event to arrive. The tests then drive the components
 * directly and compare the log, read through Received(), with the names and parameters they
 * expect. The log grows during a test, so an expected count includes what was sent earlier in it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/backend_fixture.h"
#include "backend/compendium_entry_unlock_tracker.h"
#include "backend/firebase_analytics_event_tracker.h"
#include "backend/firebase_analytics_screen_tracker.h"
#include "backend/reward_prompt_analytics_event.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "foundation/application/application_manager.h"

namespace {

using Ostrello::AnalyticsTrackableParameter;
using Ostrello::FirebaseAnalyticsEventTracker;
using ValueType = AnalyticsTrackableParameter::ValueType;

class AnalyticsTest : public Testing::BackendTest {
protected:
    // The object can only be made after Start(), because the active scene belongs to the running
    // application. The sign-in is left to the test, which lets one test trigger an event before
    // it.
    void SetUp() override {
        Start();
        object_ = &Engine::World::Current().ActiveScene()->CreateObject("Tracker");
        tracker_ = &object_->AddComponent<FirebaseAnalyticsEventTracker>();
        tracker_->debug = true;
        tracker_->eventName = "tree_planted";
    }
    /// What the backend has received, by event name.
    std::vector<std::pair<std::string, nlohmann::json>> Received() {
        // Sending takes frames to complete, so the log is read after three of them. A caller
        // therefore also moves the game clock by a tenth of a second.
        Frames(3);
        std::vector<std::pair<std::string, nlohmann::json>> events;
        // The parameters are logged as JSON text and parsed here, so tests can compare values and
        // number kinds instead of spelling.
        for (const auto& [name, parameters] : Cloud().Local()->AnalyticsLog())
            events.emplace_back(name, nlohmann::json::parse(parameters));
        return events;
    }
    // Fills all three values whatever the type, so that the type alone decides which one is sent.
    // With ValueType::Int the answer must be 7; "oak" or 1.5 would show that the wrong member was
    // read.
    static AnalyticsTrackableParameter Fixed(std::string name, ValueType type) {
        AnalyticsTrackableParameter parameter;
        parameter.parameterName = std::move(name);
        parameter.isStaticValue = true;
        parameter.valueType = type;
        parameter.stringValue = "oak";
        parameter.intValue = 7;
        parameter.floatValue = 1.5f;
        return parameter;
    }
    // Leaves the fixed values at their defaults and names a component's member instead. The
    // component is held by pointer and has to be alive when the event is triggered, since the
    // member is read at that time.
    static AnalyticsTrackableParameter Bound(std::string name, Engine::Component* component,
                                             std::string member) {
        AnalyticsTrackableParameter parameter;
        parameter.parameterName = std::move(name);
        parameter.field.component = component;
        parameter.field.member = std::move(member);
        return parameter;
    }

    Engine::SceneObject* object_ = nullptr;
    FirebaseAnalyticsEventTracker* tracker_ = nullptr;
};

// The first trigger comes before StartBackend() and the second after it. One event in the log then
// shows that the early one was dropped, not queued: a queue would give two.
TEST_F(AnalyticsTest, EventsAreSentOnlyWhileSignedIn) {
    tracker_->TriggerEvent();
    StartBackend();
    EXPECT_TRUE(Received().empty()) << "nothing is kept for later";
    tracker_->TriggerEvent();
    auto events = Received();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].first, "tree_planted");
    EXPECT_TRUE(events[0].second.empty());
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Analytics event tree_planted sent"));
}

TEST_F(AnalyticsTest, ParametersAreFixedOrReadFromTheirFieldWhenSent) {
    StartBackend();
    auto& text = object_->AddComponent<Engine::Text>();
    // 32.5 and 1.5 have exact binary forms, so neither the step from float to double nor the
    // printed "32.5" brings in a rounding difference.
    text.fontSize = 32.5f;
    auto& application = object_->AddComponent<Ostrello::ApplicationManager>();
    application.targetFrameRate = 24;
    // The list has three fixed values, three members of different kinds (float, integer, text) and
    // one binding to nothing. The "name" entry reads the tracker's own eventName, which shows
    // whether the new name is stored before or after the parameters are read.
    tracker_->trackableParameters = {Fixed("kind", ValueType::String),
                                     Fixed("count", ValueType::Int),
                                     Fixed("share", ValueType::Float),
                                     Bound("size", &text, "fontSize"),
                                     Bound("rate", &application, "targetFrameRate"),
                                     Bound("name", tracker_, "eventName"),
                                     Bound("nothing", nullptr, "")};
    tracker_->TriggerEvent("seed_planted");
    auto events = Received();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].first, "seed_planted");
    // The name given to TriggerEvent() replaces the stored one, and does so before the parameters
    // are read: "name" below is "seed_planted", not the "tree_planted" of SetUp().
    EXPECT_EQ(tracker_->eventName, "seed_planted");
    const nlohmann::json& sent = events[0].second;
    EXPECT_EQ(sent["kind"], "oak");
    EXPECT_EQ(sent["count"], 7);
    // The JSON library holds 7 and 7.0 to be equal, so the comparison above would also accept a
    // float. This line pins the number's kind.
    EXPECT_TRUE(sent["count"].is_number_integer());
    EXPECT_DOUBLE_EQ(sent["share"].get<double>(), 1.5);
    EXPECT_DOUBLE_EQ(sent["size"].get<double>(), 32.5);
    EXPECT_EQ(sent["rate"], 24);
    EXPECT_EQ(sent["name"], "seed_planted");
    EXPECT_FALSE(sent.contains("nothing")) << "an empty reading is a text without text";
    // The log line for a fixed parameter has nothing after "Value:", although "oak" is sent. A
    // bound parameter shows its reading, as the next check does for 32.5.
    EXPECT_TRUE(
        log_.Contains(Engine::Log::Level::Info,
                      "Analytics event: seed_planted\nParameter name: kind Value: \nParameter name: count"));
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Parameter name: size Value: 32.5"));

    // A field of another kind fails the whole event.
    tracker_->trackableParameters.push_back(Bound("where", &object_->GetTransform(), "localPosition"));
    // A try block is used instead of EXPECT_THROW because the message is checked too. FAIL()
    // leaves the test by returning, so it is not taken for the expected exception.
    try {
        tracker_->TriggerEvent();
        FAIL() << "a position was sent";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Trackable parameter field type unsupported");
    }
    // The one event is the "seed_planted" from above. The six readable parameters of the second
    // trigger did not go out without the seventh, unsupported one.
    EXPECT_TRUE(Received().size() == 1U) << "nothing partial is sent";
}

// The component is enabled as soon as it is added to the active panel, and that first enabling is
// not reported. Neither is the first disabling. From then on, switching on reports "Garden" and
// switching off goes back to the previous screen, here the empty name, which makes two events.
TEST_F(AnalyticsTest, ScreensAreReportedFromTheSecondTimeOn) {
    StartBackend();
    Engine::SceneObject& panel = Engine::World::Current().ActiveScene()->CreateObject("Garden panel");
    auto& screen = panel.AddComponent<Ostrello::FirebaseAnalyticsScreenTracker>();
    // The fields are set after the component has already been enabled once. That is harmless here
    // because the first enabling sends nothing.
    screen.screenName = "Garden";
    screen.screenClass = "GardenScreen";
    screen.setPreviousOnDisabled = true;
    panel.SetActive(false);
    EXPECT_TRUE(Received().empty()) << "the first enabling and the first disabling are ignored";
    panel.SetActive(true);
    EXPECT_EQ(Ostrello::FirebaseAnalyticsScreenTracker::Screens().CurrentScreenName, "Garden");
    panel.SetActive(false);
    EXPECT_EQ(Ostrello::FirebaseAnalyticsScreenTracker::Screens().CurrentScreenName, "");
    auto events = Received();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].first, "screen_view");
    EXPECT_EQ(events[0].second["screen_name"], "Garden");
    EXPECT_EQ(events[0].second["screen_class"], "GardenScreen");

    auto& reward = panel.AddComponent<Ostrello::RewardPromptAnalyticsEvent>();
    reward.firebaseAnalyticsEventTracker = tracker_;
    reward.RewardedAdsVisibile(false);
    reward.RewardedAdsVisibile(true);
    // The two calls together add one event to the two screen events already in the log: 2 + 1 = 3.
    EXPECT_EQ(Received().size(), 3U);
}

// The compendium's two parents, an entry under each, and an entity under neither.
class CompendiumTrackerTest : public AnalyticsTest {
protected:
    // The files have to exist before SetUp() calls Start(), so they are written in the
    // constructor. A parent is named by its content path without the extension. The three entries
    // start locked, which makes the later Unlock() a real change.
    CompendiumTrackerTest() {
        Write("assets/entities/animals.yaml", "Entity: {id: 600}\n");
        Write("assets/entities/fox.yaml",
              "Entity: {id: 601, parent: assets/entities/animals, unlockedByDefault: false}\n");
        Write("assets/entities/seeds.yaml", "Entity: {id: 602}\n");
        Write("assets/entities/oak.yaml",
              "Entity: {id: 603, parent: assets/entities/seeds, unlockedByDefault: false}\n");
        Write("assets/entities/pebble.yaml", "Entity: {id: 604, unlockedByDefault: false}\n");
    }
};

TEST_F(CompendiumTrackerTest, UnlockedAnimalAndSeedEntriesAreSentByName) {
    StartBackend();
    auto& unlocks = object_->AddComponent<CompendiumEntryUnlockTracker>();
    unlocks.entryUnlockAnalyticsEventTracker = tracker_;
    // The keys are looked up by the ids in the YAML files: 600 is the parent of the fox (601), 602
    // the parent of the oak (603).
    unlocks.animalEntity = Ostrello::Key::GetKey<Ostrello::Entity>(600);
    unlocks.seedEntity = Ostrello::Key::GetKey<Ostrello::Entity>(602);
    tracker_->eventName = "entry_unlocked";
    // The event carries the tracker component's entryName, read at each sending, so one parameter
    // list serves both unlocks.
    tracker_->trackableParameters = {Bound("entry", &unlocks, "entryName")};
    Frames(1);  // it listens from its first frame
    // The pebble (604) is unlocked between the two entries, so the check also shows that skipping
    // it does not disturb the one that follows.
    for (int id : {601, 604, 603}) Ostrello::Key::GetKey<Ostrello::Entity>(id)->Unlock();
    auto events = Received();
    ASSERT_EQ(events.size(), 2U) << "an entity under neither parent is not an entry";
    // The name is that of the asset file, fox.yaml, as the entity's YAML gives no name of its own.
    EXPECT_EQ(events[0].second["entry"], "fox");
    EXPECT_EQ(events[1].second["entry"], "oak");
}

}  // namespace

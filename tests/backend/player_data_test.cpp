/*
 * Checks how the game saved on the device and the one on the server are brought together. The two
 * version numbers decide whether the server's game is taken, refused or put to the player as a
 * conflict; the "Garden" text shows which game won. Most tests work signed out and hand a made-up
 * server profile to the manager; only the upload test signs in. The conflicts_ and loaded_
 * counters record the manager's two events, and the last test follows a conflict through the
 * dialog.
 */
#include <gtest/gtest.h>

#include "backend/backend_fixture.h"
#include "backend/data_conflict_display.h"
#include "engine/scene/world.h"

namespace {

using Ostrello::FirebasePlayerDataManager;
using Ostrello::GameProfile;
using Ostrello::Json;
using Ostrello::PersistentData::GetString;
using Ostrello::PersistentData::SetString;

// Makes a server profile with a version and, if given, a saved garden. With std::nullopt the
// "PlayerData" key is missing altogether, which is a different case from a saved empty text. No
// update time is set.
GameProfile ServerProfile(std::int32_t version, std::optional<std::string> garden) {
    GameProfile profile;
    profile.Id = "player";
    profile.VersionNumber = version;
    profile.ExtraData = Json::object();
    if (garden) {
        Ostrello::SaveDataMap data;
        // Has the same shape as what SavedText writes: filed under its prefsKey, with the asset's
        // name beside the text.
        data.Set("Garden", {"garden", *garden});
        profile.ExtraData["PlayerData"] = FirebasePlayerDataManager::WritePlayerData(data);
    }
    return profile;
}

class PlayerDataTest : public Testing::BackendTest {
protected:
    // Subscribes after Start(), once the application is running, and does not sign in. The dialog
    // is part of every test here, but only the last one looks at it.
    void SetUp() override {
        Start({}, kDialog);
        FirebasePlayerDataManager::OnDataConflict().Subscribe(nullptr, [this] { ++conflicts_; });
        FirebasePlayerDataManager::OnPlayerDataLoaded().Subscribe(nullptr, [this] { ++loaded_; });
    }
    FirebasePlayerDataManager& Manager() { return *FirebasePlayerDataManager::Instance(); }

    // Indented by two spaces so that it becomes a second object beside Root in the first scene.
    // The ./ paths start at the dialog and the toggles' ".." is their group. allowSwitchOff lets
    // the dialog open with neither choice made.
    static constexpr const char* kDialog =
        "  - name: Dialog\n"
        "    components:\n"
        "      - DataConflictDisplay: {localDataTimeText: ./Local, serverDataTimeText: ./Server, "
        "toggleGroup: ./Choice, localToggle: ./Choice/Device, selectButton: ./Select}\n"
        "    children:\n"
        "      - {name: Local, components: [Text: {}]}\n"
        "      - {name: Server, components: [Text: {}]}\n"
        "      - {name: Select, components: [Button: {}]}\n"
        "      - name: Choice\n"
        "        components: [ToggleGroup: {allowSwitchOff: true}]\n"
        "        children:\n"
        "          - {name: Device, components: [Toggle: {group: ..}]}\n"
        "          - {name: Cloud, components: [Toggle: {group: ..}]}\n";

    int conflicts_ = 0;
    int loaded_ = 0;
};

// Each row gives the two versions and what must be left afterwards. Local 3 against server 5
// raises a conflict and changes nothing. Local 5 against 3 keeps the device's garden but takes
// over version 3. With force the server's garden is loaded as well. A profile without a saved game
// changes nothing locally, even when it is newer and forced.
TEST_F(PlayerDataTest, TheVersionsDecideBetweenAdoptingTakingAndAsking) {
    struct Case {
        const char* what;
        std::int32_t local;
        GameProfile server;
        bool force;
        std::int32_t versionAfter;
        const char* gardenAfter;
        int conflicts;
        int loaded;
    } cases[] = {
        {"the server is newer", 3, ServerProfile(5, "cloud oak"), false, 3, "device oak", 1, 0},
        {"the device is newer", 5, ServerProfile(3, "cloud oak"), false, 3, "device oak", 0, 0},
        {"a forced update", 5, ServerProfile(3, "cloud oak"), true, 3, "cloud oak", 0, 1},
        {"no saved game", 3, ServerProfile(5, std::nullopt), true, 3, "device oak", 0, 0},
    };
    for (const Case& c : cases) {
        // Version, text and counters are set again for each row, so no row depends on the one
        // before it.
        FirebasePlayerDataManager::SetLocalPlayerDataVersion(c.local);
        SetString("Garden", "device oak");
        conflicts_ = loaded_ = 0;
        Manager().UpdateLocalPlayerData(c.server, c.force);
        EXPECT_EQ(FirebasePlayerDataManager::LocalPlayerDataVersion(), c.versionAfter) << c.what;
        EXPECT_EQ(GetString("Garden"), c.gardenAfter) << c.what;
        EXPECT_EQ(conflicts_, c.conflicts) << c.what;
        EXPECT_EQ(loaded_, c.loaded) << c.what;
        // The server's profile is remembered in all four cases, including those where its game is
        // not loaded. A later choice in the dialog needs it.
        EXPECT_EQ(FirebasePlayerDataManager::PlayerGameProfile()->VersionNumber, c.server.VersionNumber)
            << c.what;
    }
}

// Tries four unreadable games: a JSON null, a text that is not JSON, a JSON list where an object
// is needed, and an object whose value is a list.
TEST_F(PlayerDataTest, AServerGameThatCannotBeReadChangesNothing) {
    for (const Json& bad :
         {Json(nullptr), Json("not json"), Json("[1, 2]"), Json(R"({"Garden": {"value": [1]}})")}) {
        FirebasePlayerDataManager::SetLocalPlayerDataVersion(3);
        SetString("Garden", "device oak");
        GameProfile server = ServerProfile(5, "cloud oak");
        // Replaces the readable game that ServerProfile() has just written, so the saved game is
        // the only bad part of the profile.
        server.ExtraData["PlayerData"] = bad;
        FirebasePlayerDataManager::SetPlayerGameProfile(server);
        loaded_ = 0;
        // Passing false asks for the server's game, which therefore has to be read. The version
        // must stay at 3, below the server's 5, or the next comparison would no longer see a
        // conflict.
        EXPECT_THROW(Manager().ResolveConflict(false), Ostrello::WireError) << bad.dump();
        EXPECT_EQ(FirebasePlayerDataManager::LocalPlayerDataVersion(), 3) << "the conflict stays open";
        EXPECT_EQ(GetString("Garden"), "device oak");
        EXPECT_EQ(loaded_, 0);
    }
    // With no profile there is nothing to read either, and the call throws the same kind of error.
    FirebasePlayerDataManager::SetPlayerGameProfile(std::nullopt);
    EXPECT_THROW(Manager().ResolveConflict(false), Ostrello::WireError);
}

// Writes a time, checks the stored text and reads it back as the same moment.
TEST_F(PlayerDataTest, TheUpdateTimeIsKeptInOneCultureFreeForm) {
    Engine::DateTime noon = Engine::DateTime::Create(2026, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
    FirebasePlayerDataManager::SetLocalPlayerDataUpdatedTime(noon);
    EXPECT_EQ(GetString("PlayerDataUpdateTime"), "2026-06-01T12:00:00Z");
    EXPECT_EQ(FirebasePlayerDataManager::LocalPlayerDataUpdatedTime(), noon);
    SetString("PlayerDataUpdateTime", "1/6/2026 12:00:00");  // unreadable: as if none were stored
    // Falls back to the current time. The comparison can be exact because the clock does not move
    // between frames.
    EXPECT_EQ(FirebasePlayerDataManager::LocalPlayerDataUpdatedTime(), clock_.UtcNow());
}

// First saves while signed out, where nothing is uploaded, then signs in and uploads for real.
TEST_F(PlayerDataTest, UploadsStampTheTimeAndTakeTheServersVersion) {
    Manager().SavePlayerDataToServer(false);  // signed out: only the stamp
    EXPECT_EQ(GetString("PlayerDataUpdateTime"), Engine::FormatIso8601(clock_.UtcNow()));
    StartBackend();
    SetString("Garden", "device oak");
    int uploaded = 0;
    Manager().SavePlayerDataToServer(
        false, [&uploaded](const auto&) { ++uploaded; }, nullptr);
    Frames(3);
    EXPECT_EQ(uploaded, 1);
    // The version comes from the server's answer: the first upload makes it 1, and the device
    // takes over that number.
    EXPECT_EQ(FirebasePlayerDataManager::LocalPlayerDataVersion(), 1);
    const GameProfile& profile = *FirebasePlayerDataManager::PlayerGameProfile();
    // Reads the game back from the profile, which shows that it was packed in the form
    // ReadPlayerData() understands.
    Ostrello::SaveDataMap stored = FirebasePlayerDataManager::ReadPlayerData(profile.ExtraData["PlayerData"]);
    EXPECT_EQ(std::get<std::string>(stored.Find("Garden")->value), "device oak");
    EXPECT_EQ(stored.Find("Garden")->key, "garden");

    // The next "app_start" finds the same version: nothing to ask.
    Ostrello::FirebaseCloudFunction::AppStart(false);
    // Local 1 against server 1 raises no conflict. Had the device kept its old version, its own
    // upload would have looked like a newer game from elsewhere.
    Frames(3);
    EXPECT_EQ(conflicts_, 0);
}

// Goes through one conflict from its appearance to the choice: version 0 on the device against 4
// on the server opens the dialog, an attempt to choose with nothing marked is refused, and the
// cloud game is then taken. A second conflict checks how the time is shown.
TEST_F(PlayerDataTest, TheDialogAsksAndKeepsTheChosenGame) {
    Frames(1);
    Engine::SceneObject& dialog = *Engine::World::Current().FindObject("/Dialog");
    auto& display = *dialog.GetComponent<DataConflictDisplay>();
    ASSERT_FALSE(dialog.ActiveSelf()) << "hidden from the moment it is made";

    FirebasePlayerDataManager::SetLocalPlayerDataVersion(0);
    GameProfile server = ServerProfile(4, "cloud oak");
    Manager().UpdateLocalPlayerData(server, false);
    ASSERT_TRUE(dialog.ActiveSelf());
    EXPECT_EQ(display.serverDataTimeText->text, "-") << "the profile has no times";
    EXPECT_FALSE(display.localDataTimeText->text.empty());

    // The test calls the toggle handler itself. With neither toggle on, the button stays disabled
    // and even a direct Choose() leaves the dialog open.
    display.OnToggle(false);
    EXPECT_FALSE(display.selectButton->Interactable()) << "nothing chosen yet";
    display.Choose();
    EXPECT_TRUE(dialog.ActiveSelf());
    Engine::Toggle& cloud =
        *Engine::World::Current().FindObject("/Dialog/Choice/Cloud")->GetComponent<Engine::Toggle>();
    // localToggle is the Device toggle, so the Cloud one being on means that the device's game was
    // not chosen.
    cloud.SetIsOn(true);
    display.OnToggle(true);
    EXPECT_TRUE(display.selectButton->Interactable());
    display.Choose();
    EXPECT_FALSE(dialog.ActiveSelf());
    EXPECT_EQ(GetString("Garden"), "cloud oak");
    // The device ends with both the server's text and its version 4, so the same profile would not
    // raise the question again.
    EXPECT_EQ(FirebasePlayerDataManager::LocalPlayerDataVersion(), 4);
    EXPECT_EQ(loaded_, 1);

    // A newer server game that shows its time in the player's local time.
    clock_.SetLocalOffsetMinutes(120);
    server.VersionNumber = 6;
    // 12:00 UTC plus the offset of 120 minutes is 14:00, shown as 2:00:00 PM.
    server.LastUpdatedAt = Engine::ParseIso8601Offset("2026-06-01T12:00:00Z");
    // Version 6 is above the 4 just taken over, so this is a new conflict and the dialog fills in
    // its times again.
    Manager().UpdateLocalPlayerData(server, false);
    EXPECT_EQ(display.serverDataTimeText->text, "6/1/2026 2:00:00 PM");
}

}  // namespace

/*
 * Checks that prizes won on a leaderboard are granted once, even when the connection breaks off
 * midway. Collecting has two phases: the prizes are granted on the device and their ids are
 * uploaded together with the saved game, and after that the server is told to drop them.
 * WinPrizes() brings a test to the point where the prizes are announced but not collected, and
 * PendingOnServer() asks the server what it still holds. The last two tests cover lists of
 * collected ids that cannot be read.
 */
#include <gtest/gtest.h>

#include "backend/backend_fixture.h"

namespace {

using Ostrello::FirebaseLeaderboardManager;
using Ostrello::FirebasePlayerDataManager;

// Seasons of the built-in backend last a week from Monday 2026-01-05.
class PrizesTest : public Testing::BackendTest {
protected:
    // The only player with a score has rank 1, which is within the limit of 3, so the prize is
    // won. It has two items, and each becomes a pending prize of its own.
    PrizesTest() {
        cloud_.local.leaderboards = {
            {.slug = "weekly",
             .statsName = "energy",
             .maxEntries = 10,
             .prizes = {{.text = "Best of the week",
                         .rule = "RANK_LESS_EQUAL",
                         .value = {3},
                         .items = {{"seed-oak", "Oak", 1}, {"seed-elm", "Elm", 1}}}}}};
    }
    /// Signs in, scores and lets the season end, so that the next "app_start" brings two prizes.
    void WinPrizes() {
        // Contains fatal checks, which end only this function, so the test that called it goes on
        // after a failure.
        Start();
        StartBackend();
        ASSERT_TRUE(Ostrello::FirebaseAccountManager::IsLoggedIn());
        int reported = 0;
        // A score has to be in before the season ends. The best values returned show that the
        // server has counted it as a new best.
        FirebaseLeaderboardManager::Instance()->UpdatePlayerStats(
            {{"energy", 500}}, [&reported](const auto&) { ++reported; }, nullptr);
        Frames(3);
        ASSERT_EQ(reported, 1);
        ASSERT_TRUE(FirebaseLeaderboardManager::PlayerBest());
        EXPECT_TRUE(FirebaseLeaderboardManager::PlayerBest()->at(0).IsNewBest);
        // From March 2 this leads to March 10, past the season's end on March 9. Eight days are
        // enough from any day of a seven-day season.
        clock_.SetCalendar(clock_.UtcNow().AddDays(8));
        // Subscribed before the "app_start" that brings the prizes, or the announcement would be
        // missed.
        FirebaseLeaderboardManager::OnPrizeReceived().Subscribe(nullptr, [this] { ++received_; });
        // Keeps the object ids in the order of granting, so a test can check the order as well as
        // the number.
        FirebaseLeaderboardManager::OnProcessingPrize().Subscribe(
            nullptr, [this](const std::string& object) { granted_.push_back(object); });
        Ostrello::FirebaseCloudFunction::AppStart(false);
        Frames(3);
    }
    /// What the server still holds as pending, through a fresh "app_start".
    std::size_t PendingOnServer() {
        // Starts at a number no test expects, so a missing answer cannot pass for an empty list.
        std::size_t pending = 99;
        Ostrello::FirebaseCloudFunction::AppStart(
            [&pending](const Ostrello::AppStartReturnType& answer) {
                pending = answer.PendingPrizes->size();
            },
            nullptr);
        // The callback writes to a local variable by reference, so the answer has to arrive before
        // this function returns.
        Frames(3);
        return pending;
    }

    int received_ = 0;
    std::vector<std::string> granted_;
};

TEST_F(PrizesTest, TwoPhaseCollection) {
    WinPrizes();
    ASSERT_TRUE(FirebaseLeaderboardManager::HasPendingPrize());
    EXPECT_EQ(FirebaseLeaderboardManager::PendingPrizes()->size(), 2U);
    // Both prizes arrive in one announcement.
    EXPECT_EQ(received_, 1);
    EXPECT_TRUE(granted_.empty()) << "nothing is granted while the prizes are only announced";

    // Granting and clearing the pending list happen within the call itself, as the two checks
    // before the next frames show. The frames after it are for the upload and then the
    // acknowledgement, which needs the upload's answer first.
    FirebaseLeaderboardManager::Instance()->AcknowledgePendingPrizes();
    EXPECT_EQ(granted_, (std::vector<std::string>{"seed-oak", "seed-elm"}));
    EXPECT_FALSE(FirebaseLeaderboardManager::HasPendingPrize());
    Frames(4);
    // The upload carried the collected ids beside the game, and then they were acknowledged.
    const Ostrello::GameProfile& profile = *FirebasePlayerDataManager::PlayerGameProfile();
    EXPECT_TRUE(profile.ExtraData.contains("PlayerData"));
    // The ids are stored as JSON text inside the profile, so the string is taken out first and
    // then parsed.
    Ostrello::Json ids = Ostrello::ParseWireJson(profile.ExtraData["AcknowledgedPrizes"].get<std::string>());
    EXPECT_EQ(ids.size(), 2U);
    EXPECT_EQ(PendingOnServer(), 0U);

    // Nothing left to collect: no upload, no grant.
    FirebaseLeaderboardManager::Instance()->AcknowledgePendingPrizes();
    // Still the two from the first call.
    EXPECT_EQ(granted_.size(), 2U);
}

// Breaks off after the upload and before the acknowledgement. The server then still holds both
// prizes as pending, while the saved profile already lists them as collected.
TEST_F(PrizesTest, AConnectionLostBetweenThePhasesNeverGrantsTwice) {
    WinPrizes();
    FirebaseLeaderboardManager::Instance()->AcknowledgePendingPrizes();
    Frames(1);  // the upload has succeeded; its acknowledgement is still on its way
    // Cut off before Stop(), so that the acknowledgement cannot get out while the application
    // closes.
    Cloud().Shutdown();
    Stop();

    // Uses the same data folder again, so this is the same player after a restart.
    Start();
    // Subscribes again for the new run, and before the sign-in, so that a second granting would be
    // counted. granted_ still holds the two from the first run, and more than two would mean a
    // repeat.
    FirebaseLeaderboardManager::OnProcessingPrize().Subscribe(
        nullptr, [this](const std::string& object) { granted_.push_back(object); });
    StartBackend();
    EXPECT_EQ(granted_.size(), 2U) << "the prizes come back, already collected, and are not granted again";
    EXPECT_FALSE(FirebaseLeaderboardManager::HasPendingPrize());
    ASSERT_TRUE(FirebaseLeaderboardManager::AcknowledgedPrizes());
    EXPECT_EQ(FirebaseLeaderboardManager::AcknowledgedPrizes()->size(), 2U);
    EXPECT_EQ(PendingOnServer(), 0U) << "acknowledged again at the new start";
}

// First stores a valid list of two, then tries an object, a list of numbers and a text that is not
// JSON. Each throws and leaves the two ids as they were.
TEST_F(PrizesTest, AcknowledgedPrizesThatAreNoListLeaveTheListAsItWas) {
    Start();
    auto& manager = *FirebaseLeaderboardManager::Instance();
    Ostrello::GameProfile profile;
    profile.ExtraData = Ostrello::Json{{"AcknowledgedPrizes", R"(["a", "b"])"}};
    manager.UpdateAcknowledgedPrizes(profile);
    EXPECT_EQ(*FirebaseLeaderboardManager::AcknowledgedPrizes(), (std::vector<std::string>{"a", "b"}));
    for (const char* bad : {"{\"a\": 1}", "[1]", "nope"}) {
        profile.ExtraData["AcknowledgedPrizes"] = bad;
        EXPECT_THROW(manager.UpdateAcknowledgedPrizes(profile), Ostrello::WireError) << bad;
        EXPECT_EQ(FirebaseLeaderboardManager::AcknowledgedPrizes()->size(), 2U) << bad;
    }
    // Having no profile is not an error: it gives a list that is present and empty, unlike the bad
    // texts above, which keep the old one.
    manager.UpdateAcknowledgedPrizes(std::nullopt);
    EXPECT_TRUE(FirebaseLeaderboardManager::AcknowledgedPrizes()->empty());
}

// The server stores the unreadable text as it was sent, and the next "app_start" brings it back.
// The error raised while applying that answer ends as a warning in the log and does not escape
// from Frames().
TEST_F(PrizesTest, AnAppStartThatCannotBeAppliedIsTold) {
    Start();
    StartBackend();
    Ostrello::FirebaseCloudFunction::Instance()->UpdateGameProfile(
        Ostrello::Json{{"AcknowledgedPrizes", "not a list"}}, 0, true, nullptr, nullptr);
    Frames(3);
    Ostrello::FirebaseCloudFunction::AppStart(false);
    Frames(3);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Warning, "\"app_start\" failed: The text is not JSON"));
}

}  // namespace

/*
 * Checks how a leaderboard asset takes over a season from the backend: its entries, prizes, end
 * time and the player's own entry. The fixture sets up the board on the server side and the
 * matching asset and seed entities on the content side, then signs in. Fetch() asks for the season
 * and waits for the answer, and updates_ counts the times the asset told its listeners. The
 * failure test also hands records straight to SetLeaderboardData(), which shows that a bad record
 * leaves the previous season in place.
 */
#include <gtest/gtest.h>

#include "backend/backend_fixture.h"
#include "backend/firebase_leaderboard_data.h"

namespace {

using Ostrello::FirebaseLeaderboardData;
using Ostrello::FirebaseLeaderboardManager;

// One leaderboard of the built-in backend with a prize of each rule, whose items are the content's
// seed entities.
class LeaderboardDataTest : public Testing::BackendTest {
protected:
    LeaderboardDataTest() {
        // The board's slug has to match leaderboardSlug in weekly.yaml, and its statsName is the
        // statistic the tests report scores under. The last prize has no items, which is the case
        // that must be left out.
        cloud_.local.leaderboards = {
            {.slug = "weekly",
             .statsName = "energy",
             .maxEntries = 10,
             .prizes = {{.text = "Winner", .rule = "RANK", .value = {1}, .items = {{"seed-oak", "Oak", 1}}},
                        {.text = "Top ten",
                         .rule = "RANK_BETWEEN_INCLUSIVE",
                         .value = {4, 10},
                         .items = {{"seed-elm", "Elm", 1}, {"seed-oak", "Oak", 2}}},
                        {.text = "Good",
                         .rule = "SCORE_BETTER_EQUAL",
                         .value = {500},
                         .items = {{"seed-elm", "Elm", 1}}},
                        {.text = "Nothing", .rule = "RANK", .value = {2}, .items = {}}}}};
        // Gives the oak a picture to load. The elm has no Icon entry, so the two cover a prize
        // with an icon and one without.
        Write(
            "art/oak.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
        Write("assets/entities/seed-oak.yaml",
              "Entity: {id: 501, data: [{key: Icon, dynamicValue: {Sprite: art/oak.svg}}]}\n");
        Write("assets/entities/seed-elm.yaml", "Entity: {id: 502}\n");
        Write("assets/leaderboards/weekly.yaml",
              "FirebaseLeaderboardData: {leaderboardSlug: weekly, leaderboardDisplayName: This week, "
              "playerDefaultName: Gardener}\n");
    }
    // The order matters: the asset can only be loaded once the game runs, and the fetch needs a
    // signed-in player. A failed ASSERT here keeps the test body from running with a null board_.
    void SetUp() override {
        Start();
        StartBackend();
        ASSERT_TRUE(Ostrello::FirebaseAccountManager::IsLoggedIn());
        // Takes the first asset of this type without checking that there is one. weekly.yaml
        // supplies it.
        board_ = *Ostrello::AssetManager::LoadAll<FirebaseLeaderboardData>().begin();
        board_->AddOnUpdate([this] { ++updates_; });
    }
    // The answer comes during the frames, so results must not be read before this returns.
    void Fetch() {
        board_->FetchLeaderboardData();
        Frames(3);
    }

    FirebaseLeaderboardData* board_ = nullptr;
    int updates_ = 0;
};

// Reads the season twice, first with no score at all and then after the player has reported one.
// The clock is exactly eight weeks after the first season began, so the running season started at
// midnight that day and ends seven days later, on March 9.
TEST_F(LeaderboardDataTest, TheSeasonIsReadWithPrizesAndThePlayersOwnEntry) {
    EXPECT_EQ(board_->DisplayName(), "This week");
    EXPECT_EQ(board_->DefaultName(), "Gardener");
    Fetch();
    ASSERT_TRUE(board_->UpdateSuccessful());
    EXPECT_EQ(updates_, 1);
    EXPECT_TRUE(board_->LeaderboardEntries().empty());
    ASSERT_TRUE(board_->PlayerHighScore());
    // A player without a score still gets an entry of their own, with rank -1 and the score "0",
    // while the list of entries stays empty.
    EXPECT_EQ(board_->PlayerHighScore()->PlayerRank(), -1) << "not on the board";
    EXPECT_EQ(board_->PlayerHighScore()->PlayerScore(), "0") << "no best yet";
    EXPECT_EQ(board_->PlayerHighScore()->PlayerId(), Auth().CurrentUser()->id);
    // Seasons last a week from Monday 2026-01-05; the clock is at Monday 2026-03-02, 12:00.
    EXPECT_EQ(board_->EndDateTime(),
              Engine::DateTime::Create(2026, 3, 9, 0, 0, 0, 0, Engine::DateTimeKind::Unspecified));

    auto prizes = board_->LeaderboardPrizes();
    // Four prizes are configured and three come through.
    ASSERT_EQ(prizes.size(), 3U) << "a prize that gives nothing is left out";
    EXPECT_EQ(prizes[0]->PrizeCriteria(), "Rank 1");
    // The rule covers ranks 4 to 10, but only the upper end appears in the text.
    EXPECT_EQ(prizes[1]->PrizeCriteria(), "Top 10");
    EXPECT_EQ(prizes[2]->PrizeCriteria(), "Score greater than 500");
    // The name comes from the item's object id, "seed-oak", not from its label "Oak".
    EXPECT_EQ(prizes[0]->PrizeName(), "seed-oak");
    EXPECT_EQ(prizes[1]->PrizeName(), "seed-elm") << "the first item names the prize";
    // The oak's entity has an Icon and the elm's has none, so the second prize simply has no
    // picture.
    EXPECT_TRUE(prizes[0]->PrizeIcon());
    EXPECT_FALSE(prizes[1]->PrizeIcon());

    // "energy" is the board's statsName, which is how the score of 640 reaches it. The asset does
    // not follow by itself: the score shows after the second Fetch(), and updates_ goes from 1 to
    // 2.
    FirebaseLeaderboardManager::Instance()->UpdatePlayerStats({{"energy", 640}}, nullptr, nullptr);
    Frames(3);
    Fetch();
    EXPECT_EQ(updates_, 2);
    ASSERT_EQ(board_->LeaderboardEntries().size(), 1U);
    EXPECT_EQ(board_->PlayerHighScore()->PlayerRank(), 1);
    EXPECT_EQ(board_->PlayerHighScore()->PlayerScore(), "640");
}

// First a fetch for a slug the server does not have, then four records with one thing wrong in
// each. After each of the four, the prizes, the player's entry and the end time must be those of
// the first fetch.
TEST_F(LeaderboardDataTest, AFailedFetchOrRecordKeepsTheLastSeasonWhole) {
    Fetch();
    // Taken before anything goes wrong, to compare with after each failure.
    const auto prizes = board_->LeaderboardPrizes();
    const auto own = board_->PlayerHighScore();

    board_->leaderboardSlug = "monthly";
    Fetch();
    EXPECT_FALSE(board_->UpdateSuccessful()) << "the slug is not in the answer";
    // Listeners are not told of a failed fetch, so the count stays at the one from the first
    // Fetch().
    EXPECT_EQ(updates_, 1);
    board_->leaderboardSlug = "weekly";

    Ostrello::Leaderboard good;
    // A list that is present but empty is valid; one that is absent is not. The cases below depend
    // on that difference.
    good.Entries.emplace();
    good.Prizes.emplace();
    // In UTC this is 22:00 on March 31. The date expected at the end of the test is April 1,
    // 00:00, so the offset must not be applied.
    good.SeasonEndsAt = Engine::ParseIso8601Offset("2026-04-01T00:00:00+02:00");
    // Makes a prize with one item, which carries only an object id.
    auto prize = [](const std::string& objectId) {
        Ostrello::PrizeConfig config;
        config.Items.emplace(1);
        config.Items->front().ObjectId = objectId;
        return config;
    };
    // No entity file is called seed-ash, so this item cannot be resolved.
    Ostrello::PrizeConfig unknown = prize("seed-ash");
    // Uses an entity that exists, so that the range is the only thing wrong: the rule needs two
    // ranks and gets just the 4.
    Ostrello::PrizeConfig shortRange = prize("seed-oak");
    shortRange.Criteria.emplace();
    shortRange.Criteria->Rule = Ostrello::Rule::RankBetweenInclusive;
    shortRange.Criteria->Value = std::vector<std::int64_t>{4};
    struct Case {
        const char* what;
        Ostrello::Leaderboard record;
    };
    // Each copy starts from the good record and then gets one change, so a failure can be traced
    // to that change.
    Ostrello::Leaderboard noEntries = good, noPrizes = good, unknownPrize = good, shortPrize = good;
    noEntries.Entries.reset();
    noPrizes.Prizes.reset();
    unknownPrize.Prizes = {unknown};
    shortPrize.Prizes = {shortRange};
    for (const Case& bad :
         {Case{"no entries", noEntries}, Case{"no prizes", noPrizes},
          Case{"a prize of no entity", unknownPrize}, Case{"a range of one rank", shortPrize}}) {
        // SetLeaderboardData() throws before it has replaced anything, which the three comparisons
        // after it check.
        EXPECT_THROW(board_->SetLeaderboardData(bad.record), Ostrello::WireError) << bad.what;
        EXPECT_EQ(board_->LeaderboardPrizes(), prizes) << bad.what;
        EXPECT_EQ(board_->PlayerHighScore(), own) << bad.what;
        EXPECT_EQ(board_->EndDateTime(),
                  Engine::DateTime::Create(2026, 3, 9, 0, 0, 0, 0, Engine::DateTimeKind::Unspecified))
            << bad.what;
    }
    // The unchanged record is accepted, so the failures above came from the changes and not from
    // the base record. Its empty list replaces the three prizes.
    board_->SetLeaderboardData(good);
    EXPECT_TRUE(board_->LeaderboardPrizes().empty());
    EXPECT_EQ(board_->EndDateTime(),
              Engine::DateTime::Create(2026, 4, 1, 0, 0, 0, 0, Engine::DateTimeKind::Unspecified))
        << "as written at its own offset";
}

// The asset keeps the name it read when it fetched. After the change it still shows the empty
// name, and RefreshPlayerInfo() brings in "Fern" at once, with no new fetch and no frames in
// between.
TEST_F(LeaderboardDataTest, ThePlayersNameIsReadAgainOnRequest) {
    Fetch();
    bool renamed = false;
    // The name is given to the player data manager, not to the board, so nothing here tells the
    // asset of the change.
    Ostrello::FirebasePlayerDataManager::Instance()->UpdatePlayerNickname(
        "Fern", false, [&renamed](const auto&) { renamed = true; }, nullptr);
    Frames(3);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(board_->PlayerHighScore()->PlayerNickname(), "");
    board_->RefreshPlayerInfo();
    EXPECT_EQ(board_->PlayerHighScore()->PlayerNickname(), "Fern");
}

}  // namespace

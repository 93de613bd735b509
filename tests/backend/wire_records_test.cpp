/*
 * Checks how backend records turn into JSON text and back: which members are written, what null
 * and absent members become, and which input fails with WireError. All records share the
 * descriptions registered once by the initializer below, before any test body runs, so the tests
 * need no fixture and no order. FromJson reads text into a record, ToJson writes it, and
 * DictionaryExtensions goes between records and JSON maps by the same rules.
 */
#include <gtest/gtest.h>

#include "backend/dictionary_extensions.h"
#include "backend/wire_records.h"

namespace {

using Ostrello::Json;
using Ostrello::WireError;

// The records read and write through their descriptions, which the backend registers at start.
[[maybe_unused]] const bool registered = (Ostrello::RegisterWireRecords(), true);

// Compares exact text, so the order of members matters as well as their names: a full record
// writes six, and one with only the slug writes a single member instead of empty ones.
TEST(WireRecords, ClientInfoWritesOnlyWhatIsSet) {
    Ostrello::ClientInfo full;
    full.AppBundleId = "garden.ambergrove";
    full.AppVersion = "1.2";
    full.DeviceId = "abc";
    full.DeviceOsVersion = "Linux 6.1";
    full.DevicePlatform = Ostrello::DevicePlatform::Google;
    full.GameSlug = "ambergrove";
    EXPECT_EQ(full.ToJson(),
              R"({"app_bundle_id":"garden.ambergrove","app_version":"1.2","device_id":"abc",)"
              R"("device_os_version":"Linux 6.1","device_platform":"GOOGLE","game_slug":"ambergrove"})");

    Ostrello::ClientInfo slugOnly;
    slugOnly.GameSlug = "ambergrove";
    EXPECT_EQ(slugOnly.ToJson(), R"({"game_slug":"ambergrove"})");
    // The platform is written as "GOOGLE", and reading that text gives the enumerator back.
    EXPECT_EQ(Ostrello::ClientInfo::FromJson(full.ToJson()).DevicePlatform, Ostrello::DevicePlatform::Google);

    Ostrello::ClientInfo bad;
    // 7 stands for no enumerator; writing it has to fail, since the server would have no name to
    // read.
    bad.DevicePlatform = static_cast<Ostrello::DevicePlatform>(7);
    // Catches by hand because the message is checked too; FAIL covers the case where nothing is
    // thrown.
    try {
        (void)bad.ToJson();
        FAIL() << "an unknown platform was written";
    } catch (const WireError& error) {
        EXPECT_STREQ(error.what(), "Cannot marshal type DevicePlatform");
    }
}

TEST(WireRecords, NullsAndAbsentMembersFollowTheirMember) {
    EXPECT_EQ(Ostrello::GameProfile::FromJson("{}").VersionNumber, 0);
    EXPECT_EQ(Ostrello::GameProfile::FromJson(R"({"version_number": null})").VersionNumber, 0);
    EXPECT_EQ(Ostrello::GameProfile::FromJson(R"({"VERSION_number": 4})").VersionNumber, 4);  // any case

    // The string "{}" inside extra_data is itself JSON text and stays a string, and the null
    // nickname reads as an empty one.
    auto profile = Ostrello::GameProfile::FromJson(
        R"({"id": "u1", "extra_data": {"PlayerData": "{}", "At": "2026-01-01T00:00:00Z"}, "nickname": null,
            "created_at": "2026-06-01T14:00:00+02:00"})");
    EXPECT_EQ(profile.Id, "u1");
    EXPECT_EQ(profile.Nickname, "");
    EXPECT_EQ(profile.ExtraData.begin().key(), "PlayerData");  // member order kept
    EXPECT_TRUE(profile.ExtraData["At"].is_string());          // date-like texts in maps stay texts
    ASSERT_TRUE(profile.CreatedAt);
    // +02:00 is 2 * 60 = 120 minutes. The offset is kept beside the time instead of being folded
    // into universal time, so writing and reading again gives 120 once more.
    EXPECT_EQ(profile.CreatedAt->offsetMinutes, 120);
    EXPECT_EQ(Ostrello::GameProfile::FromJson(profile.ToJson()).CreatedAt->offsetMinutes, 120);

    // A null in a member that must hold a value fails the whole record.
    const char* failing[] = {
        R"({"is_new_best": null, "leaderboard_slug": "a", "scored_at": "2026-01-01T00:00:00Z",
            "stats_name": "s", "stats_value": 1})",
        R"({"is_new_best": true, "stats_value": null})",
        R"({"is_new_best": true, "scored_at": null})",
        R"({"is_new_best": "yes"})",
    };
    for (const char* text : failing)
        EXPECT_THROW(Ostrello::BestStatsResult::FromJson(text), WireError) << text;
    // A null slug is accepted where a null number, flag or time is not, because text can be left
    // without a value.
    auto best = Ostrello::BestStatsResult::FromJson(
        R"({"is_new_best": true, "leaderboard_slug": null, "scored_at": "2026-01-01T00:00:00",
            "stats_value": 12})");
    EXPECT_TRUE(best.IsNewBest);
    EXPECT_EQ(best.StatsValue, 12);
    EXPECT_TRUE(best.ScoredAt.utc.kind == Engine::DateTimeKind::Utc);  // no offset: universal time

    // Absent and null lists have no value; an empty list is a value.
    auto board = Ostrello::Leaderboard::FromJson(R"({"entries": [], "prizes": null})");
    EXPECT_TRUE(board.Entries && board.Entries->empty());
    EXPECT_FALSE(board.Prizes);
    EXPECT_FALSE(Ostrello::Leaderboard::FromJson("{}").Entries);
}

TEST(WireRecords, PrizeCriteriaReadThroughTheirConverters) {
    // A case names either the value it expects, as a number or as a list, or the message of its
    // failure; a null failure means that reading must succeed.
    struct Case {
        const char* text;
        std::optional<std::int64_t> integer;
        std::optional<std::vector<std::int64_t>> array;
        const char* failure;
    } cases[] = {
        {R"({"rule": "RANK_BETWEEN_INCLUSIVE", "value": [3, 10]})", std::nullopt,
         std::vector<std::int64_t>{3, 10}, nullptr},
        {R"({"Rule": "RANK", "VALUE": 5})", 5, std::nullopt, nullptr},
        {R"({"rule": "RANK", "value": "5"})", std::nullopt, std::nullopt, "Cannot unmarshal type Value"},
        {R"({"rule": "RANK", "value": null})", std::nullopt, std::nullopt, "Cannot unmarshal type Value"},
        {R"({"rule": "RANK", "value": 2.5})", std::nullopt, std::nullopt, "Cannot unmarshal type Value"},
        {R"({"rule": "RANK_ABOVE", "value": 1})", std::nullopt, std::nullopt, "Cannot unmarshal type Rule"},
    };
    for (const Case& c : cases) {
        try {
            Ostrello::PrizeCriteria criteria = Ostrello::PrizeCriteria::FromJson(c.text);
            // Reached only when nothing was thrown, so a case that names a failure is reported
            // here.
            EXPECT_EQ(c.failure, nullptr) << c.text;
            EXPECT_EQ(criteria.Value.Integer, c.integer) << c.text;
            EXPECT_EQ(criteria.Value.IntegerArray, c.array) << c.text;
        } catch (const WireError& error) {
            // Stops before the comparison when no failure was expected, since the expected text is
            // then null.
            ASSERT_NE(c.failure, nullptr) << c.text << ": " << error.what();
            EXPECT_STREQ(error.what(), c.failure);
        }
    }
    Ostrello::PrizeCriteria range =
        Ostrello::PrizeCriteria::FromJson(R"({"rule": "RANK_LESS_EQUAL", "value": 10})");
    EXPECT_EQ(range.Rule, Ostrello::Rule::RankLessEqual);
    // Names are matched in any case when read, but written with capitals here, so this record does
    // not give back the lower-case text it came from.
    EXPECT_EQ(range.ToJson(), R"({"Rule":"RANK_LESS_EQUAL","Value":10})");
    EXPECT_THROW((void)Ostrello::PrizeCriteria{}.ToJson(), WireError);  // a value with neither member

    // A converter failure deep inside an answer fails the whole answer.
    EXPECT_THROW(Ostrello::GetLeaderboardReturnData::FromJson(
                     R"({"current": {"weekly": {"prizes": [{"criteria": {"rule": "BEST"}}]}}})"),
                 WireError);
}

TEST(WireRecords, LeaderboardEntryAsScreensSeeIt) {
    // Screens get the score as text, without padding: 1234.5 becomes "1234.5".
    auto ranked = Ostrello::LeaderboardEntry::FromJson(
        R"({"rank": 3, "stats_value": 1234.5, "user_id": "u", "user_nickname": "Fern"})");
    EXPECT_EQ(ranked.PlayerRank(), 3);
    EXPECT_EQ(ranked.PlayerScore(), "1234.5");
    EXPECT_EQ(ranked.PlayerId(), "u");
    EXPECT_EQ(ranked.PlayerNickname(), "Fern");
    auto unranked = Ostrello::LeaderboardEntry::FromJson(R"({"user_id": "u"})");
    // A missing rank shows as -1, which cannot be mistaken for a real place, while a missing score
    // shows as "0".
    EXPECT_EQ(unranked.PlayerRank(), -1);
    EXPECT_EQ(unranked.PlayerScore(), "0");
}

TEST(WireRecords, ErrorRecordsAndBadText) {
    // Only the message is given, so Details stays null and Status stays None; a failed call's code
    // is not part of this text.
    auto error = Ostrello::HttpsCallableError::FromJson(R"({"message": "The profile is old"})");
    EXPECT_EQ(error.ToString(), "The profile is old");
    EXPECT_TRUE(error.Details.is_null());
    EXPECT_EQ(error.Status, Engine::FunctionsError::None);
    auto detailed =
        Ostrello::HttpsCallableError::FromJson(R"({"message": "m", "details": {"version_number": 4}})");
    EXPECT_EQ(detailed.Details["version_number"], 4);

    // A record must be a JSON object. Empty and cut-off text fail, and so do a list, a string and
    // null, although those three are valid JSON.
    for (const char* text : {"", "[1, 2", "[]", "\"text\"", "null"})
        EXPECT_THROW(Ostrello::HttpsCallableError::FromJson(text), WireError) << text;
    // A thousand nested lists must end in the same WireError as any other bad text, not in
    // exhausted stack space.
    EXPECT_THROW(Ostrello::AppStartReturnType::FromJson(std::string(1000, '[') + std::string(1000, ']')),
                 WireError);
}

TEST(WireRecords, MapsAndRecordsConvertThroughTheirText) {
    Json map{{"id", "u"}, {"version_number", 3}};
    EXPECT_EQ(Ostrello::DictionaryExtensions::ToObject<Ostrello::GameProfile>(map).VersionNumber, 3);
    // Going through the text means the map is held to the same rules, so a null flag fails here as
    // it does in FromJson.
    EXPECT_THROW(
        Ostrello::DictionaryExtensions::ToObject<Ostrello::BestStatsResult>(Json{{"is_new_best", nullptr}}),
        WireError);
    Ostrello::PrizeItem item;
    item.ObjectId = "seed-oak";
    item.Value = 2;
    // The members that were not set are missing from the map too, and the value 2 comes back as
    // the floating-point number 2.0.
    EXPECT_EQ(Ostrello::DictionaryExtensions::AsDictionary(item),
              (Json{{"object_id", "seed-oak"}, {"value", 2.0}}));
}

TEST(WireRecords, AnswersRoundTrip) {
    // The text has to list members in the order the records write them and leave out unset ones,
    // because the last check compares it character by character. The false in is_new_best must
    // survive as a value, and 0.1 must not grow extra digits.
    const char* text =
        R"({"pending_prizes":[{"id":"p1","object_id":"seed-oak","season_number":3,"value":1.5,)"
        R"("leaderboard_entry":{"rank":1,"user_id":"u"}}],)"
        R"("player_best":[{"is_new_best":false,"leaderboard_slug":"weekly","scored_at":"2026-01-01T00:00:00Z",)"
        R"("stats_name":"energy","stats_value":0.1}],"profile":{"id":"u","version_number":2}})";
    auto answer = Ostrello::AppStartReturnType::FromJson(text);
    ASSERT_TRUE(answer.PendingPrizes && answer.PendingPrizes->size() == 1);
    EXPECT_EQ((*answer.PendingPrizes)[0].SeasonNumber, 3);
    EXPECT_EQ((*answer.PendingPrizes)[0].LeaderboardEntry->PlayerRank(), 1);
    EXPECT_EQ(answer.ToJson(), text);
}

}  // namespace

#include "backend/wire_records.h"

#include "base/text_format.h"

namespace Ostrello {

ClientInfo ClientInfo::Read(const Json& value) {
    WireReader reader(value, "ClientInfo");
    ClientInfo info;
    reader.Text("app_bundle_id", info.AppBundleId);
    reader.Text("app_version", info.AppVersion);
    reader.Text("device_id", info.DeviceId);
    reader.Text("device_os_version", info.DeviceOsVersion);
    if (const Json* platform = reader.Find("device_platform"))
        info.DevicePlatform = DevicePlatformConverter::Instance.Read(*platform);
    reader.Text("game_slug", info.GameSlug);
    return info;
}

Json ClientInfo::Write() const {
    WireWriter writer;
    writer.Text("app_bundle_id", AppBundleId, true);
    writer.Text("app_version", AppVersion, true);
    writer.Text("device_id", DeviceId, true);
    writer.Text("device_os_version", DeviceOsVersion, true);
    if (DevicePlatform)
        writer.Value("device_platform", DevicePlatformConverter::Instance.Write(DevicePlatform));
    writer.Text("game_slug", GameSlug, true);
    return writer.Take();
}

int LeaderboardEntry::PlayerRank() const { return Rank ? static_cast<int>(*Rank) : -1; }

std::string LeaderboardEntry::PlayerScore() const {
    return StatsValue ? Engine::Format("{0}", *StatsValue).text : std::string("0");
}

LeaderboardEntry LeaderboardEntry::Read(const Json& value) {
    WireReader reader(value, "LeaderboardEntry");
    LeaderboardEntry entry;
    reader.OptionalInt64("rank", entry.Rank);
    reader.OptionalDateTime("scored_at", entry.ScoredAt);
    reader.OptionalDouble("stats_value", entry.StatsValue);
    reader.Text("user_id", entry.UserId);
    reader.Text("user_nickname", entry.UserNickname);
    return entry;
}

Json LeaderboardEntry::Write() const {
    WireWriter writer;
    writer.Optional("rank", Rank, true);
    writer.OptionalDateTime("scored_at", ScoredAt, true);
    writer.Optional("stats_value", StatsValue, true);
    writer.Text("user_id", UserId, true);
    writer.Text("user_nickname", UserNickname, true);
    return writer.Take();
}

GameProfile GameProfile::Read(const Json& value) {
    WireReader reader(value, "GameProfile");
    GameProfile profile;
    reader.OptionalDateTime("created_at", profile.CreatedAt);
    reader.Map("extra_data", profile.ExtraData);
    reader.Text("id", profile.Id);
    reader.OptionalDateTime("last_updated_at", profile.LastUpdatedAt);
    reader.Text("nickname", profile.Nickname);
    reader.Int32("version_number", profile.VersionNumber, true);
    return profile;
}

Json GameProfile::Write() const {
    WireWriter writer;
    writer.OptionalDateTime("created_at", CreatedAt, true);
    writer.Map("extra_data", ExtraData, true);
    writer.Text("id", Id, true);
    writer.OptionalDateTime("last_updated_at", LastUpdatedAt, true);
    writer.Text("nickname", Nickname, true);
    writer.Value("version_number", VersionNumber);
    return writer.Take();
}

GameProfilePrizeItem GameProfilePrizeItem::Read(const Json& value) {
    WireReader reader(value, "GameProfilePrizeItem");
    GameProfilePrizeItem item;
    reader.OptionalDateTime("created_at", item.CreatedAt);
    reader.Text("id", item.Id);
    reader.OptionalDateTime("last_updated_at", item.LastUpdatedAt);
    reader.Text("leaderboard_slug", item.LeaderboardSlug);
    reader.Text("object_id", item.ObjectId);
    reader.Text("object_name", item.ObjectName);
    reader.OptionalInt64("season_number", item.SeasonNumber);
    reader.OptionalDouble("value", item.Value);
    reader.Record("leaderboard_entry", item.LeaderboardEntry);
    return item;
}

Json GameProfilePrizeItem::Write() const {
    WireWriter writer;
    writer.OptionalDateTime("created_at", CreatedAt, true);
    writer.Text("id", Id, true);
    writer.OptionalDateTime("last_updated_at", LastUpdatedAt, true);
    writer.Text("leaderboard_slug", LeaderboardSlug, true);
    writer.Text("object_id", ObjectId, true);
    writer.Text("object_name", ObjectName, true);
    writer.Optional("season_number", SeasonNumber, true);
    writer.Optional("value", Value, true);
    writer.Record("leaderboard_entry", LeaderboardEntry, true);
    return writer.Take();
}

BestStatsResult BestStatsResult::Read(const Json& value) {
    WireReader reader(value, "BestStatsResult");
    BestStatsResult best;
    reader.Bool("is_new_best", best.IsNewBest);
    reader.Text("leaderboard_slug", best.LeaderboardSlug);
    reader.DateTime("scored_at", best.ScoredAt);
    reader.Text("stats_name", best.StatsName);
    reader.Double("stats_value", best.StatsValue);
    return best;
}

Json BestStatsResult::Write() const {
    WireWriter writer;
    writer.Value("is_new_best", IsNewBest);
    writer.Text("leaderboard_slug", LeaderboardSlug, false);
    writer.DateTime("scored_at", ScoredAt);
    writer.Text("stats_name", StatsName, false);
    writer.Value("stats_value", StatsValue);
    return writer.Take();
}

PrizeCriteria PrizeCriteria::Read(const Json& value) {
    WireReader reader(value, "PrizeCriteria");
    PrizeCriteria criteria;
    if (const Json* rule = reader.Find("Rule")) {
        std::optional<Ostrello::Rule> read = RuleConverter::Instance.Read(*rule);
        // A rule is never optional: no value does not fit the member.
        if (!read) throw WireError("Cannot unmarshal type Rule");
        criteria.Rule = *read;
    }
    if (const Json* number = reader.Find("Value")) criteria.Value = ValueConverter::Instance.Read(*number);
    return criteria;
}

Json PrizeCriteria::Write() const {
    WireWriter writer;
    writer.Value("Rule", RuleConverter::Instance.Write(Rule));
    writer.Value("Value", ValueConverter::Instance.Write(Value));
    return writer.Take();
}

PrizeItem PrizeItem::Read(const Json& value) {
    WireReader reader(value, "PrizeItem");
    PrizeItem item;
    reader.Text("object_id", item.ObjectId);
    reader.Text("object_name", item.ObjectName);
    reader.Double("value", item.Value);
    return item;
}

Json PrizeItem::Write() const {
    WireWriter writer;
    writer.Text("object_id", ObjectId, false);
    writer.Text("object_name", ObjectName, true);
    writer.Value("value", Value);
    return writer.Take();
}

PrizeConfig PrizeConfig::Read(const Json& value) {
    WireReader reader(value, "PrizeConfig");
    PrizeConfig config;
    reader.Text("prize_text", config.PrizeText);
    reader.List("items", config.Items);
    reader.Record("criteria", config.Criteria);
    return config;
}

Json PrizeConfig::Write() const {
    WireWriter writer;
    writer.Text("prize_text", PrizeText, false);
    writer.List("items", Items, false);
    writer.Record("criteria", Criteria, false);
    return writer.Take();
}

Leaderboard Leaderboard::Read(const Json& value) {
    WireReader reader(value, "Leaderboard");
    Leaderboard board;
    reader.OptionalDateTime("entries_generated_at", board.EntriesGeneratedAt);
    reader.OptionalBool("is_finalised", board.IsFinalised);
    reader.OptionalInt64("leaderboard_max_entries", board.LeaderboardMaxEntries);
    reader.Text("leaderboard_slug", board.LeaderboardSlug);
    reader.OptionalDateTime("season_ends_at", board.SeasonEndsAt);
    reader.OptionalInt64("season_number", board.SeasonNumber);
    reader.OptionalDateTime("season_starts_at", board.SeasonStartsAt);
    reader.Text("stats_name", board.StatsName);
    reader.List("entries", board.Entries);
    reader.List("prizes", board.Prizes);
    return board;
}

Json Leaderboard::Write() const {
    WireWriter writer;
    writer.OptionalDateTime("entries_generated_at", EntriesGeneratedAt, true);
    writer.Optional("is_finalised", IsFinalised, true);
    writer.Optional("leaderboard_max_entries", LeaderboardMaxEntries, true);
    writer.Text("leaderboard_slug", LeaderboardSlug, true);
    writer.OptionalDateTime("season_ends_at", SeasonEndsAt, true);
    writer.Optional("season_number", SeasonNumber, true);
    writer.OptionalDateTime("season_starts_at", SeasonStartsAt, true);
    writer.Text("stats_name", StatsName, true);
    writer.List("entries", Entries, true);
    writer.List("prizes", Prizes, true);
    return writer.Take();
}

HttpsCallableError HttpsCallableError::Read(const Json& value) {
    WireReader reader(value, "HttpsCallableError");
    HttpsCallableError error;
    reader.Map("details", error.Details);
    reader.Text("message", error.Message);
    return error;
}

Json HttpsCallableError::Write() const {
    WireWriter writer;
    writer.Map("details", Details, true);
    writer.Text("message", Message, false);
    return writer.Take();
}

AppStartReturnType AppStartReturnType::Read(const Json& value) {
    WireReader reader(value, "AppStartReturnType");
    AppStartReturnType answer;
    reader.List("pending_prizes", answer.PendingPrizes);
    reader.List("player_best", answer.PlayerBest);
    reader.Record("profile", answer.Profile);
    return answer;
}

Json AppStartReturnType::Write() const {
    WireWriter writer;
    writer.List("pending_prizes", PendingPrizes, false);
    writer.List("player_best", PlayerBest, true);
    writer.Record("profile", Profile, false);
    return writer.Take();
}

ReturnGameProfile ReturnGameProfile::Read(const Json& value) {
    WireReader reader(value, "ReturnGameProfile");
    ReturnGameProfile answer;
    reader.Record("profile", answer.Profile);
    return answer;
}

Json ReturnGameProfile::Write() const {
    WireWriter writer;
    writer.Record("profile", Profile, false);
    return writer.Take();
}

UpdatePlayerStatsReturnData UpdatePlayerStatsReturnData::Read(const Json& value) {
    WireReader reader(value, "UpdatePlayerStatsReturnData");
    UpdatePlayerStatsReturnData answer;
    reader.List("player_best", answer.PlayerBest);
    return answer;
}

Json UpdatePlayerStatsReturnData::Write() const {
    WireWriter writer;
    writer.List("player_best", PlayerBest, false);
    return writer.Take();
}

GetLeaderboardReturnData GetLeaderboardReturnData::Read(const Json& value) {
    WireReader reader(value, "GetLeaderboardReturnData");
    GetLeaderboardReturnData answer;
    reader.Dictionary("current", answer.Current);
    reader.Dictionary("previous", answer.Previous);
    return answer;
}

Json GetLeaderboardReturnData::Write() const {
    WireWriter writer;
    writer.Dictionary("current", Current);
    writer.Dictionary("previous", Previous);
    return writer.Take();
}

GetAcknowledgePrizesReturnType GetAcknowledgePrizesReturnType::Read(const Json& value) {
    WireReader reader(value, "GetAcknowledgePrizesReturnType");
    GetAcknowledgePrizesReturnType answer;
    reader.OptionalBool("success", answer.Success);
    return answer;
}

Json GetAcknowledgePrizesReturnType::Write() const {
    WireWriter writer;
    writer.Optional("success", Success, true);
    return writer.Take();
}

}  // namespace Ostrello

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/leaderboard_interfaces.h"
#include "backend/wire_converters.h"
#include "backend/wire_json.h"
#include "engine/object/type_registry.h"
#include "platform/cloud/cloud_outcome.h"

// The JSON records of the game's callable functions. Each describes its members under their JSON
// names, which is all it takes to read it from a JSON object (`Read`, matching member names without
// regard to case) and write it (`Write`); `FromJson` and `ToJson` do the same with text. A failure is a
// `WireError`.

namespace Ostrello {

/// Registers the wire records' descriptions, which reading and writing them needs.
void RegisterWireRecords();

/// Reads and writes a described wire record, also as text.
template <class T>
struct WireRecord {
    static T Read(const Json& value) {
        T record;
        ReadWireRecord(Engine::TypeRegistry::Of<T>(), &record, value);
        return record;
    }
    Json Write() const { return WriteWireRecord(Engine::TypeRegistry::Of<T>(), static_cast<const T*>(this)); }
    static T FromJson(std::string_view text) { return Read(ParseWireJson(text)); }
    std::string ToJson() const { return DumpWireJson(Write()); }
};

/// What the client tells the backend about itself, sent with every call as "client_info".
struct ClientInfo : WireRecord<ClientInfo> {
    std::string AppBundleId;
    std::string AppVersion;
    std::string DeviceId;
    std::string DeviceOsVersion;
    std::optional<Ostrello::DevicePlatform> DevicePlatform;
    std::string GameSlug;

    static void Describe(Engine::TypeBuilder<ClientInfo>& type);
};

/// One player's entry on a leaderboard; the player's own entry on the client is one too.
class LeaderboardEntry : public ILeaderboardEntry, public WireRecord<LeaderboardEntry> {
public:
    std::optional<std::int64_t> Rank;
    std::optional<Engine::DateTimeOffset> ScoredAt;
    std::optional<double> StatsValue;
    std::string UserId;
    std::string UserNickname;

    std::string PlayerId() const override { return UserId; }
    /// -1 for an entry without a rank, as for a player not on the board.
    int PlayerRank() const override;
    std::string PlayerNickname() const override { return UserNickname; }
    /// "0" without a score, else the number's text in the game's culture.
    std::string PlayerScore() const override;

    static void Describe(Engine::TypeBuilder<LeaderboardEntry>& type);
};

/// The backend's profile of a player: the cloud save lives in its extra data.
struct GameProfile : WireRecord<GameProfile> {
    std::optional<Engine::DateTimeOffset> CreatedAt;
    Json ExtraData;  // a map, or null
    std::string Id;
    std::optional<Engine::DateTimeOffset> LastUpdatedAt;
    std::string Nickname;
    std::int32_t VersionNumber = 0;

    static void Describe(Engine::TypeBuilder<GameProfile>& type);
};

/// A prize that the player has won.
struct GameProfilePrizeItem : WireRecord<GameProfilePrizeItem> {
    std::optional<Engine::DateTimeOffset> CreatedAt;
    std::string Id;
    std::optional<Engine::DateTimeOffset> LastUpdatedAt;
    std::string LeaderboardSlug;
    std::string ObjectId;
    std::string ObjectName;
    std::optional<std::int64_t> SeasonNumber;
    std::optional<double> Value;
    std::optional<Ostrello::LeaderboardEntry> LeaderboardEntry;

    static void Describe(Engine::TypeBuilder<GameProfilePrizeItem>& type);
};

/// The player's best of one leaderboard.
struct BestStatsResult : WireRecord<BestStatsResult> {
    bool IsNewBest = false;
    std::string LeaderboardSlug;
    Engine::DateTimeOffset ScoredAt;
    std::string StatsName;
    double StatsValue = 0;

    static void Describe(Engine::TypeBuilder<BestStatsResult>& type);
};

/// How a prize is won: a rule and its number or range, under the member names "Rule" and "Value".
struct PrizeCriteria : WireRecord<PrizeCriteria> {
    Ostrello::Rule Rule = Ostrello::Rule::Rank;
    Ostrello::Value Value;

    static void Describe(Engine::TypeBuilder<PrizeCriteria>& type);
};

/// One thing a prize gives.
struct PrizeItem : WireRecord<PrizeItem> {
    std::string ObjectId;
    std::string ObjectName;
    double Value = 0;

    static void Describe(Engine::TypeBuilder<PrizeItem>& type);
};

/// A prize of a leaderboard's season.
struct PrizeConfig : WireRecord<PrizeConfig> {
    std::string PrizeText;
    std::optional<std::vector<PrizeItem>> Items;
    std::optional<PrizeCriteria> Criteria;

    static void Describe(Engine::TypeBuilder<PrizeConfig>& type);
};

/// One season of a leaderboard.
struct Leaderboard : WireRecord<Leaderboard> {
    std::optional<Engine::DateTimeOffset> EntriesGeneratedAt;
    std::optional<bool> IsFinalised;
    std::optional<std::int64_t> LeaderboardMaxEntries;
    std::string LeaderboardSlug;
    std::optional<Engine::DateTimeOffset> SeasonEndsAt;
    std::optional<std::int64_t> SeasonNumber;
    std::optional<Engine::DateTimeOffset> SeasonStartsAt;
    std::string StatsName;
    std::optional<std::vector<LeaderboardEntry>> Entries;
    std::optional<std::vector<PrizeConfig>> Prizes;

    static void Describe(Engine::TypeBuilder<Leaderboard>& type);
};

/// The failure record a function puts into its error message when asked for "error_as_json"; its
/// text form is its message.
struct HttpsCallableError : WireRecord<HttpsCallableError> {
    Json Details;  // a map, or null
    std::string Message;
    Engine::FunctionsError Status = Engine::FunctionsError::None;  // from the call, not the wire

    const std::string& ToString() const { return Message; }

    static void Describe(Engine::TypeBuilder<HttpsCallableError>& type);
};

/// The answer of "app_start".
struct AppStartReturnType : WireRecord<AppStartReturnType> {
    std::optional<std::vector<GameProfilePrizeItem>> PendingPrizes;
    std::optional<std::vector<BestStatsResult>> PlayerBest;
    std::optional<GameProfile> Profile;

    static void Describe(Engine::TypeBuilder<AppStartReturnType>& type);
};

/// The answer of "get_game_profile" and "update_game_profile".
struct ReturnGameProfile : WireRecord<ReturnGameProfile> {
    std::optional<GameProfile> Profile;

    static void Describe(Engine::TypeBuilder<ReturnGameProfile>& type);
};

/// The answer of "update_player_stats".
struct UpdatePlayerStatsReturnData : WireRecord<UpdatePlayerStatsReturnData> {
    std::optional<std::vector<BestStatsResult>> PlayerBest;

    static void Describe(Engine::TypeBuilder<UpdatePlayerStatsReturnData>& type);
};

/// The answer of "get_leaderboard": this season's and the last season's boards by slug.
struct GetLeaderboardReturnData : WireRecord<GetLeaderboardReturnData> {
    std::optional<std::map<std::string, Leaderboard>> Current;
    std::optional<std::map<std::string, Leaderboard>> Previous;

    static void Describe(Engine::TypeBuilder<GetLeaderboardReturnData>& type);
};

/// The answer of "acknowledge_prizes".
struct GetAcknowledgePrizesReturnType : WireRecord<GetAcknowledgePrizesReturnType> {
    std::optional<bool> Success;

    static void Describe(Engine::TypeBuilder<GetAcknowledgePrizesReturnType>& type);
};

}  // namespace Ostrello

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
#include "platform/cloud/cloud_outcome.h"

// The JSON records of the game's callable functions. Each reads itself from a JSON object (`Read`,
// matching member names without regard to case) and writes itself (`Write`); `FromJson` and `ToJson` do
// the same with text. A failure is a `WireError`.

namespace Ostrello {

/// Gives a record with `Read` and `Write` its text forms.
template <class T>
struct WireRecord {
    static T FromJson(std::string_view text) { return T::Read(ParseWireJson(text)); }
    std::string ToJson() const { return DumpWireJson(static_cast<const T&>(*this).Write()); }
};

/// What the client tells the backend about itself, sent with every call as "client_info".
struct ClientInfo : WireRecord<ClientInfo> {
    std::string AppBundleId;
    std::string AppVersion;
    std::string DeviceId;
    std::string DeviceOsVersion;
    std::optional<Ostrello::DevicePlatform> DevicePlatform;
    std::string GameSlug;

    static ClientInfo Read(const Json& value);
    Json Write() const;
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

    static LeaderboardEntry Read(const Json& value);
    Json Write() const;
};

/// The backend's profile of a player: the cloud save lives in its extra data.
struct GameProfile : WireRecord<GameProfile> {
    std::optional<Engine::DateTimeOffset> CreatedAt;
    Json ExtraData;  // a map, or null
    std::string Id;
    std::optional<Engine::DateTimeOffset> LastUpdatedAt;
    std::string Nickname;
    std::int32_t VersionNumber = 0;

    static GameProfile Read(const Json& value);
    Json Write() const;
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

    static GameProfilePrizeItem Read(const Json& value);
    Json Write() const;
};

/// The player's best of one leaderboard.
struct BestStatsResult : WireRecord<BestStatsResult> {
    bool IsNewBest = false;
    std::string LeaderboardSlug;
    Engine::DateTimeOffset ScoredAt;
    std::string StatsName;
    double StatsValue = 0;

    static BestStatsResult Read(const Json& value);
    Json Write() const;
};

/// How a prize is won: a rule and its number or range, under the member names "Rule" and "Value".
struct PrizeCriteria : WireRecord<PrizeCriteria> {
    Ostrello::Rule Rule = Ostrello::Rule::Rank;
    Ostrello::Value Value;

    static PrizeCriteria Read(const Json& value);
    Json Write() const;
};

/// One thing a prize gives.
struct PrizeItem : WireRecord<PrizeItem> {
    std::string ObjectId;
    std::string ObjectName;
    double Value = 0;

    static PrizeItem Read(const Json& value);
    Json Write() const;
};

/// A prize of a leaderboard's season.
struct PrizeConfig : WireRecord<PrizeConfig> {
    std::string PrizeText;
    std::optional<std::vector<PrizeItem>> Items;
    std::optional<PrizeCriteria> Criteria;

    static PrizeConfig Read(const Json& value);
    Json Write() const;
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

    static Leaderboard Read(const Json& value);
    Json Write() const;
};

/// The failure record a function puts into its error message when asked for "error_as_json"; its
/// text form is its message.
struct HttpsCallableError : WireRecord<HttpsCallableError> {
    Json Details;  // a map, or null
    std::string Message;
    Engine::FunctionsError Status = Engine::FunctionsError::None;  // from the call, not the wire

    const std::string& ToString() const { return Message; }

    static HttpsCallableError Read(const Json& value);
    Json Write() const;
};

/// The answer of "app_start".
struct AppStartReturnType : WireRecord<AppStartReturnType> {
    std::optional<std::vector<GameProfilePrizeItem>> PendingPrizes;
    std::optional<std::vector<BestStatsResult>> PlayerBest;
    std::optional<GameProfile> Profile;

    static AppStartReturnType Read(const Json& value);
    Json Write() const;
};

/// The answer of "get_game_profile" and "update_game_profile".
struct ReturnGameProfile : WireRecord<ReturnGameProfile> {
    std::optional<GameProfile> Profile;

    static ReturnGameProfile Read(const Json& value);
    Json Write() const;
};

/// The answer of "update_player_stats".
struct UpdatePlayerStatsReturnData : WireRecord<UpdatePlayerStatsReturnData> {
    std::optional<std::vector<BestStatsResult>> PlayerBest;

    static UpdatePlayerStatsReturnData Read(const Json& value);
    Json Write() const;
};

/// The answer of "get_leaderboard": this season's and the last season's boards by slug.
struct GetLeaderboardReturnData : WireRecord<GetLeaderboardReturnData> {
    std::optional<std::map<std::string, Leaderboard>> Current;
    std::optional<std::map<std::string, Leaderboard>> Previous;

    static GetLeaderboardReturnData Read(const Json& value);
    Json Write() const;
};

/// The answer of "acknowledge_prizes".
struct GetAcknowledgePrizesReturnType : WireRecord<GetAcknowledgePrizesReturnType> {
    std::optional<bool> Success;

    static GetAcknowledgePrizesReturnType Read(const Json& value);
    Json Write() const;
};

}  // namespace Ostrello

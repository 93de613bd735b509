/*
 * Describes the backend's records field by field, so that ReadWireRecord and WriteWireRecord can
 * handle them without code of their own for each. Each Describe ties a wire name to a C++ member
 * and adds notes where the member departs from the plain rules of its kind. Three members travel
 * through conversions that hand over to the converter classes. RegisterWireRecords has to run
 * before records that contain other records are read or written, because nested types are looked
 * up in the registry.
 */
#include "backend/wire_records.h"

#include "base/text_format.h"

namespace Ostrello {
namespace {

// Affects writing only; when reading, an absent member keeps its default with or without this
// note.
constexpr WireRule Omit = WireRule::OmitWhenEmpty;

// The descriptions keep a pointer to this object, so it lives at namespace scope for the whole
// run. The member behind the void pointer must be exactly a std::optional<DevicePlatform>, as
// nothing checks the cast.
const WireConversion PlatformConversion{[](const Json& token, void* member) {
                                            *static_cast<std::optional<DevicePlatform>*>(member) =
                                                DevicePlatformConverter::Instance.Read(token);
                                        },
                                        [](const void* member) {
                                            return DevicePlatformConverter::Instance.Write(
                                                *static_cast<const std::optional<DevicePlatform>*>(member));
                                        }};

const WireConversion RuleConversion{
    [](const Json& token, void* member) {
        // The converter answers a null with no value, which a plain Rule cannot hold, so it is
        // read into a local first. The member stays untouched when the read fails.
        std::optional<Rule> read = RuleConverter::Instance.Read(token);
        // A rule is never optional: no value does not fit the member.
        if (!read) throw WireError("Cannot unmarshal type Rule");
        *static_cast<Rule*>(member) = *read;
    },
    [](const void* member) { return RuleConverter::Instance.Write(*static_cast<const Rule*>(member)); }};

// Reading assigns a whole new Value, so a number and a list from two reads cannot end up side by
// side: 10 sets Integer and leaves IntegerArray empty, and [1,3] does the opposite.
const WireConversion ValueConversion{
    [](const Json& token, void* member) {
        *static_cast<Value*>(member) = ValueConverter::Instance.Read(token);
    },
    [](const void* member) { return ValueConverter::Instance.Write(*static_cast<const Value*>(member)); }};

}  // namespace

// A new record type needs a line here besides its Describe; without it, RecordOf throws
// std::logic_error the first time the type turns up inside another record.
void RegisterWireRecords() {
    using Engine::TypeRegistry;
    TypeRegistry::AddRecord<ClientInfo>("ClientInfo");
    TypeRegistry::AddRecord<LeaderboardEntry>("LeaderboardEntry");
    TypeRegistry::AddRecord<GameProfile>("GameProfile");
    TypeRegistry::AddRecord<GameProfilePrizeItem>("GameProfilePrizeItem");
    TypeRegistry::AddRecord<BestStatsResult>("BestStatsResult");
    TypeRegistry::AddRecord<PrizeCriteria>("PrizeCriteria");
    TypeRegistry::AddRecord<PrizeItem>("PrizeItem");
    TypeRegistry::AddRecord<PrizeConfig>("PrizeConfig");
    TypeRegistry::AddRecord<Leaderboard>("Leaderboard");
    TypeRegistry::AddRecord<HttpsCallableError>("HttpsCallableError");
    TypeRegistry::AddRecord<AppStartReturnType>("AppStartReturnType");
    TypeRegistry::AddRecord<ReturnGameProfile>("ReturnGameProfile");
    TypeRegistry::AddRecord<UpdatePlayerStatsReturnData>("UpdatePlayerStatsReturnData");
    TypeRegistry::AddRecord<GetLeaderboardReturnData>("GetLeaderboardReturnData");
    TypeRegistry::AddRecord<GetAcknowledgePrizesReturnType>("GetAcknowledgePrizesReturnType");
}

// The order of the fields is the order of the members in the JSON, and the quoted names are what
// the backend sees, so a C++ member can be renamed without changing the wire. The platform carries
// two notes, one for leaving it out and one for its form.
void ClientInfo::Describe(Engine::TypeBuilder<ClientInfo>& type) {
    type.Field("app_bundle_id", &ClientInfo::AppBundleId)
        .Annotate(Omit)
        .Field("app_version", &ClientInfo::AppVersion)
        .Annotate(Omit)
        .Field("device_id", &ClientInfo::DeviceId)
        .Annotate(Omit)
        .Field("device_os_version", &ClientInfo::DeviceOsVersion)
        .Annotate(Omit)
        .Field("device_platform", &ClientInfo::DevicePlatform)
        .Annotate(Omit)
        .Annotate(&PlatformConversion)
        .Field("game_slug", &ClientInfo::GameSlug)
        .Annotate(Omit);
}

// An entry without a rank gives -1, so callers must test for that before using the result as a
// position.
int LeaderboardEntry::PlayerRank() const { return Rank ? static_cast<int>(*Rank) : -1; }

// Falls back to the text "0" when there is no score, so the result is not empty for such an entry.
std::string LeaderboardEntry::PlayerScore() const {
    return StatsValue ? Engine::Format("{0}", *StatsValue).text : std::string("0");
}

// An entry without a rank is written with no "rank" member at all, not with a null. Reading that
// back leaves Rank at its default.
void LeaderboardEntry::Describe(Engine::TypeBuilder<LeaderboardEntry>& type) {
    type.Field("rank", &LeaderboardEntry::Rank)
        .Annotate(Omit)
        .Field("scored_at", &LeaderboardEntry::ScoredAt)
        .Annotate(Omit)
        .Field("stats_value", &LeaderboardEntry::StatsValue)
        .Annotate(Omit)
        .Field("user_id", &LeaderboardEntry::UserId)
        .Annotate(Omit)
        .Field("user_nickname", &LeaderboardEntry::UserNickname)
        .Annotate(Omit);
}

// The version number differs from the rest: it is written whatever its value, and a null from the
// server leaves the default in place, where the plain rule for a whole number would fail the whole
// profile.
void GameProfile::Describe(Engine::TypeBuilder<GameProfile>& type) {
    type.Field("created_at", &GameProfile::CreatedAt)
        .Annotate(Omit)
        .Field("extra_data", &GameProfile::ExtraData)
        .Annotate(Omit)
        .Field("id", &GameProfile::Id)
        .Annotate(Omit)
        .Field("last_updated_at", &GameProfile::LastUpdatedAt)
        .Annotate(Omit)
        .Field("nickname", &GameProfile::Nickname)
        .Annotate(Omit)
        .Field("version_number", &GameProfile::VersionNumber)
        .Annotate(WireRule::NullKeepsDefault);
}

// Omit works on texts, optionals and null maps. A plain number or truth value carrying it would
// still be written, so a member that may be missing has to be an optional.
void GameProfilePrizeItem::Describe(Engine::TypeBuilder<GameProfilePrizeItem>& type) {
    type.Field("created_at", &GameProfilePrizeItem::CreatedAt)
        .Annotate(Omit)
        .Field("id", &GameProfilePrizeItem::Id)
        .Annotate(Omit)
        .Field("last_updated_at", &GameProfilePrizeItem::LastUpdatedAt)
        .Annotate(Omit)
        .Field("leaderboard_slug", &GameProfilePrizeItem::LeaderboardSlug)
        .Annotate(Omit)
        .Field("object_id", &GameProfilePrizeItem::ObjectId)
        .Annotate(Omit)
        .Field("object_name", &GameProfilePrizeItem::ObjectName)
        .Annotate(Omit)
        .Field("season_number", &GameProfilePrizeItem::SeasonNumber)
        .Annotate(Omit)
        .Field("value", &GameProfilePrizeItem::Value)
        .Annotate(Omit)
        .Field("leaderboard_entry", &GameProfilePrizeItem::LeaderboardEntry)
        .Annotate(Omit);
}

// Without Omit, all these names appear in the written object, and an optional that has no value
// shows as null.
void BestStatsResult::Describe(Engine::TypeBuilder<BestStatsResult>& type) {
    type.Field("is_new_best", &BestStatsResult::IsNewBest)
        .Field("leaderboard_slug", &BestStatsResult::LeaderboardSlug)
        .Field("scored_at", &BestStatsResult::ScoredAt)
        .Field("stats_name", &BestStatsResult::StatsName)
        .Field("stats_value", &BestStatsResult::StatsValue);
}

// These two wire names are capitalised, unlike the others here. Reading also accepts "rule" and
// "value" through the search that ignores case, but writing uses the capitals. For
// {"Rule":"RANK_BETWEEN_INCLUSIVE","Value":[1,3]} the rule comes from its text and the value holds
// the list 1, 3.
void PrizeCriteria::Describe(Engine::TypeBuilder<PrizeCriteria>& type) {
    type.Field("Rule", &PrizeCriteria::Rule)
        .Annotate(&RuleConversion)
        .Field("Value", &PrizeCriteria::Value)
        .Annotate(&ValueConversion);
}

// Only the object's name may be missing from the written item; the id and the value are written
// even when empty.
void PrizeItem::Describe(Engine::TypeBuilder<PrizeItem>& type) {
    type.Field("object_id", &PrizeItem::ObjectId)
        .Field("object_name", &PrizeItem::ObjectName)
        .Annotate(Omit)
        .Field("value", &PrizeItem::Value);
}

void PrizeConfig::Describe(Engine::TypeBuilder<PrizeConfig>& type) {
    type.Field("prize_text", &PrizeConfig::PrizeText)
        .Field("items", &PrizeConfig::Items)
        .Field("criteria", &PrizeConfig::Criteria);
}

// Omit drops an optional list only when it has no value. One that is present with no elements is
// still written as [], so the two states stay distinct on the wire.
void Leaderboard::Describe(Engine::TypeBuilder<Leaderboard>& type) {
    type.Field("entries_generated_at", &Leaderboard::EntriesGeneratedAt)
        .Annotate(Omit)
        .Field("is_finalised", &Leaderboard::IsFinalised)
        .Annotate(Omit)
        .Field("leaderboard_max_entries", &Leaderboard::LeaderboardMaxEntries)
        .Annotate(Omit)
        .Field("leaderboard_slug", &Leaderboard::LeaderboardSlug)
        .Annotate(Omit)
        .Field("season_ends_at", &Leaderboard::SeasonEndsAt)
        .Annotate(Omit)
        .Field("season_number", &Leaderboard::SeasonNumber)
        .Annotate(Omit)
        .Field("season_starts_at", &Leaderboard::SeasonStartsAt)
        .Annotate(Omit)
        .Field("stats_name", &Leaderboard::StatsName)
        .Annotate(Omit)
        .Field("entries", &Leaderboard::Entries)
        .Annotate(Omit)
        .Field("prizes", &Leaderboard::Prizes)
        .Annotate(Omit);
}

// The message is written even when it is empty, while empty details are left out.
void HttpsCallableError::Describe(Engine::TypeBuilder<HttpsCallableError>& type) {
    type.Field("details", &HttpsCallableError::Details)
        .Annotate(Omit)
        .Field("message", &HttpsCallableError::Message);
}

// The two members without Omit keep their names in the output, as null if they are optionals
// without a value; the player's best disappears instead.
void AppStartReturnType::Describe(Engine::TypeBuilder<AppStartReturnType>& type) {
    type.Field("pending_prizes", &AppStartReturnType::PendingPrizes)
        .Field("player_best", &AppStartReturnType::PlayerBest)
        .Annotate(Omit)
        .Field("profile", &AppStartReturnType::Profile);
}

void ReturnGameProfile::Describe(Engine::TypeBuilder<ReturnGameProfile>& type) {
    type.Field("profile", &ReturnGameProfile::Profile);
}

void UpdatePlayerStatsReturnData::Describe(Engine::TypeBuilder<UpdatePlayerStatsReturnData>& type) {
    type.Field("player_best", &UpdatePlayerStatsReturnData::PlayerBest);
}

// Both names are written in any case, so a missing season shows as null and not as an absent
// member.
void GetLeaderboardReturnData::Describe(Engine::TypeBuilder<GetLeaderboardReturnData>& type) {
    type.Field("current", &GetLeaderboardReturnData::Current)
        .Field("previous", &GetLeaderboardReturnData::Previous);
}

// A false is still written, since only an optional without a value counts as empty here.
void GetAcknowledgePrizesReturnType::Describe(Engine::TypeBuilder<GetAcknowledgePrizesReturnType>& type) {
    type.Field("success", &GetAcknowledgePrizesReturnType::Success).Annotate(Omit);
}

}  // namespace Ostrello

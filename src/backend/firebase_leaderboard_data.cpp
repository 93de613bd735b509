/*
 * Turns a leaderboard record from the backend into the entries, prizes and own score that screens
 * read through `ILeaderboardData`. A fetch picks this asset's board by its slug, applies it, marks
 * the fetch as successful and then raises the update event. The own entry is put together from
 * three sources: the best results held by `FirebaseLeaderboardManager`, the profile held by
 * `FirebasePlayerDataManager`, and the rank found among the fetched entries. Malformed records are
 * reported by throwing `WireError`, which during a fetch ends in the error callback.
 */
#include "backend/firebase_leaderboard_data.h"

#include <string>

#include "backend/firebase_cloud_function.h"
#include "backend/firebase_leaderboard_manager.h"
#include "backend/firebase_player_data_manager.h"
#include "foundation/entities/entity.h"

namespace Ostrello {
namespace {

// An absent number gives empty text, so a rank rule without its integer reads "Rank " and nothing
// more.
std::string NumberText(const std::optional<std::int64_t>& number) {
    return number ? std::to_string(*number) : std::string();
}

/// The system's own wording of how a prize is won.
std::string CriteriaText(const std::optional<PrizeCriteria>& criteria) {
    if (!criteria) return {};
    const Value& value = criteria->Value;
    // The rule decides which member of the value is read: the range rule reads the array, the
    // others the single integer. An integer of 1 under `Rank` gives "Rank 1", and 3 under
    // `RankLessEqual` gives "Top 3".
    switch (criteria->Rule) {
        case Rule::Rank:
            return "Rank " + NumberText(value.Integer);
        case Rule::RankBetweenInclusive:
            // The range's upper rank.
            if (!value.IntegerArray || value.IntegerArray->size() < 2)
                throw WireError("A rank range of a prize does not hold two ranks");
            // Only the second rank is shown: the range [4, 10] reads "Top 10".
            return "Top " + std::to_string((*value.IntegerArray)[1]);
        case Rule::RankLessEqual:
            return "Top " + NumberText(value.Integer);
        case Rule::ScoreBetterEqual:
            return "Score greater than " + NumberText(value.Integer);
    }
    // Reached only by a rule value that has no case above.
    return {};
}

/// The player's id and nickname as the backend's profile has them; empty without one.
void FillPlayer(LeaderboardEntry& entry) {
    const std::optional<GameProfile>& profile = FirebasePlayerDataManager::PlayerGameProfile();
    entry.UserId = profile ? profile->Id : std::string();
    entry.UserNickname = profile ? profile->Nickname : std::string();
}

// The result points into `boards`, so it is valid only while that map lives; null means there is
// no such slug.
const Leaderboard* FindIn(const std::map<std::string, Leaderboard>& boards, const std::string& slug) {
    auto found = boards.find(slug);
    return found == boards.end() ? nullptr : &found->second;
}

}  // namespace

void FirebaseLeaderboardData::Describe(Engine::TypeBuilder<FirebaseLeaderboardData>& type) {
    type.Field("leaderboardSlug", &FirebaseLeaderboardData::leaderboardSlug)
        .Field("leaderboardDisplayName", &FirebaseLeaderboardData::leaderboardDisplayName)
        .Field("playerDefaultName", &FirebaseLeaderboardData::playerDefaultName)
        .Method("FetchLeaderboardData", &FirebaseLeaderboardData::FetchLeaderboardData)
        .Method("RefreshPlayerInfo", &FirebaseLeaderboardData::RefreshPlayerInfo)
        .Method("OnDataUpdated", &FirebaseLeaderboardData::OnDataUpdated);
}

ILeaderboardData::UpdateId FirebaseLeaderboardData::AddOnUpdate(std::function<void()> callback) {
    // Subscribed without an owner, so the returned id is the caller's means of ending the
    // subscription through `RemoveOnUpdate`.
    return static_cast<UpdateId>(onUpdate.Subscribe(nullptr, std::move(callback)));
}

// Returns before the answer is there; listeners learn of new data through the update event. If no
// call is made, the data and the success flag stay as they were.
void FirebaseLeaderboardData::FetchLeaderboardData() {
    FirebaseCloudFunction* functions = FirebaseCloudFunction::Instance();
    if (!functions) return;
    Engine::Ref<FirebaseLeaderboardData> self(this);
    // A failure thrown here reaches the error callback of the same call.
    functions->GetLeaderboard(
        [self](const GetLeaderboardReturnData& answer) {
            // This asset may have been destroyed while the call was under way.
            if (!self) return;
            const auto* found = answer.Current ? FindIn(*answer.Current, self->leaderboardSlug) : nullptr;
            if (!found)
                throw WireError("The leaderboard \"" + self->leaderboardSlug + "\" is not in the answer");
            self->SetLeaderboardData(*found);
            // Set before the listeners run, so that they already see the new state when they ask
            // `UpdateSuccessful`.
            self->updateSuccessful_ = true;
            self->OnDataUpdated();
        },
        [self](const std::optional<HttpsCallableError>&) {
            // Only the flag changes; the update event is not raised for a failed fetch.
            if (self) self->updateSuccessful_ = false;
        });
}

void FirebaseLeaderboardData::SetLeaderboardData(const Leaderboard& leaderboard) {
    if (!leaderboard.Entries) throw WireError("The leaderboard has no \"entries\"");
    if (!leaderboard.Prizes) throw WireError("The leaderboard has no \"prizes\"");
    // Everything is built before anything is kept, so that a failure leaves the last season whole.
    std::vector<std::shared_ptr<ILeaderboardEntry>> entries;
    entries.reserve(leaderboard.Entries->size());
    for (const LeaderboardEntry& entry : *leaderboard.Entries)
        entries.push_back(std::make_shared<LeaderboardEntry>(entry));
    // May throw on a prize that names no entity, which is why it runs before the first member is
    // assigned.
    std::vector<std::shared_ptr<ILeaderboardPrize>> prizes = BuildPrizes(leaderboard.Prizes);

    auto own = std::make_shared<LeaderboardEntry>();
    if (const auto& best = FirebaseLeaderboardManager::PlayerBest()) {
        // The first result with this board's slug supplies the score; without one the entry keeps
        // its default value.
        for (const BestStatsResult& result : *best) {
            if (result.LeaderboardSlug != leaderboardSlug) continue;
            own->StatsValue = result.StatsValue;
            break;
        }
    }
    FillPlayer(*own);
    // A rank of -1 means that the player is not among the fetched entries. If the own id belongs
    // to an entry of rank 12, the loop below replaces -1 with 12.
    own->Rank = -1;
    for (const LeaderboardEntry& entry : *leaderboard.Entries)
        if (entry.PlayerId() == own->UserId) own->Rank = entry.PlayerRank();

    leaderboardEntries_ = std::move(entries);
    endDateTime_ =
        leaderboard.SeasonEndsAt ? std::optional(leaderboard.SeasonEndsAt->AsWritten()) : std::nullopt;
    leaderboardPrizes_ = std::move(prizes);
    // A new object takes the place of the old one, so a screen still holding the former entry
    // keeps the former season's values.
    playerHighScore_ = std::move(own);
}

void FirebaseLeaderboardData::SetPrizes(const std::optional<std::vector<PrizeConfig>>& prizes) {
    // An absent list clears the prizes.
    leaderboardPrizes_ = BuildPrizes(prizes);
}

std::vector<std::shared_ptr<ILeaderboardPrize>> FirebaseLeaderboardData::BuildPrizes(
    const std::optional<std::vector<PrizeConfig>>& prizes) {
    std::vector<std::shared_ptr<ILeaderboardPrize>> built;
    if (!prizes) return built;
    for (const PrizeConfig& config : *prizes) {
        // A configuration without items is left out instead of failing the whole list, so the
        // result can be shorter than the input and indexes need not match.
        if (config.Items && !config.Items->empty()) built.push_back(CreatePrize(config));
    }
    return built;
}

std::shared_ptr<FirebaseLeaderboardPrize> FirebaseLeaderboardData::CreatePrize(const PrizeConfig& config) {
    // Checked again although `BuildPrizes` filters such configurations, because this method is
    // public and can be called directly.
    if (!config.Items || config.Items->empty()) throw WireError("A prize gives nothing");
    const std::string& objectId = config.Items->front().ObjectId;
    // The cast gives null for a null key as well as for a key that is not an `Entity`; both are
    // reported the same way.
    auto* entity = dynamic_cast<Entity*>(Key::GetKey(objectId));
    if (!entity) throw WireError("The prize \"" + objectId + "\" names no entity");
    auto prize = std::make_shared<FirebaseLeaderboardPrize>();
    // An entity without "Icon" data still makes a prize, with a null icon.
    prize->prizeIcon = entity->GetData<Engine::Sprite*>("Icon", nullptr);
    prize->prizeName = entity->Name();
    prize->prizeCriteria = CriteriaText(config.Criteria);
    return prize;
}

void FirebaseLeaderboardData::RefreshPlayerInfo() {
    // Changes the shared entry in place, so whoever holds it sees the new name. Score and rank
    // stay, no event is raised, and before the first season there is nothing to change.
    if (playerHighScore_) FillPlayer(*playerHighScore_);
}

}  // namespace Ostrello

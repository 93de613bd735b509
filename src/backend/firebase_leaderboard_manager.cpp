/*
 * Tracks which prizes the player has been granted and which of them were already collected, and
 * keeps the player's best results. `Initialize` fills this per-run state from the start-up answer
 * and drops pending prizes that were collected before. `AcknowledgePendingPrizes` collects the
 * rest in two phases: the ids are first saved in the profile's extra data, and the server is told
 * of the collection only after that save has succeeded. `PopulateSaveData` writes the id list in
 * the same form in which `UpdateAcknowledgedPrizes` reads it.
 */
#include "backend/firebase_leaderboard_manager.h"

#include <algorithm>

#include "backend/firebase_player_data_manager.h"

namespace Ostrello {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void FirebaseLeaderboardManager::Describe(Engine::TypeBuilder<FirebaseLeaderboardManager>& type) {
    DescribeBase(type);
    type.Method("CheckPendingPrizes", &FirebaseLeaderboardManager::CheckPendingPrizes)
        .Method("AcknowledgePendingPrizes", &FirebaseLeaderboardManager::AcknowledgePendingPrizes);
}

// An absent list and an empty one both count as nothing pending.
bool FirebaseLeaderboardManager::HasPendingPrize() {
    const auto& pending = State().pendingPrizes;
    return pending && !pending->empty();
}

CallbackList::Id FirebaseLeaderboardManager::RegisterOnPrizeReceivedEvent(
    const std::function<void()>& callback, const Engine::Object* owner) {
    // The present pending state is passed along for the sake of subscribers that arrive after
    // `Initialize` has raised the event.
    return State().onPrizeReceived.SubscribeAndCallIf(HasPendingPrize(), owner, callback);
}

void FirebaseLeaderboardManager::Initialize(
    const std::optional<GameProfile>& profile, const std::optional<std::vector<BestStatsResult>>& playerBest,
    const std::optional<std::vector<GameProfilePrizeItem>>& pendingPrizes) {
    // The order matters: the collected ids must be read before the pending list can be filtered by
    // them, and the event comes last so that it is raised only for prizes still left. If reading
    // the ids throws, neither the filtering nor the event takes place.
    State().playerBest = playerBest;
    State().pendingPrizes = pendingPrizes;
    UpdateAcknowledgedPrizes(profile);
    RemoveAcknowledgedPendingPrize();
    if (HasPendingPrize()) State().onPrizeReceived.Raise();
}

void FirebaseLeaderboardManager::UpdateAcknowledgedPrizes(const std::optional<GameProfile>& profile) {
    const std::string entry(AcknowledgedPrizesEntry);
    if (!profile || !profile->ExtraData.is_object() || !profile->ExtraData.contains(entry) ||
        profile->ExtraData[entry].is_null()) {
        // Sets an empty list, not an absent one: `AcknowledgePendingPrizes` refuses to work while
        // the list is absent, so a new player without the entry could otherwise never collect.
        State().acknowledgedPrizes.emplace();
        return;
    }
    // Read in full first: an entry that is not a list of texts leaves the list as it was.
    const Json& text = profile->ExtraData[entry];
    if (!text.is_string()) throw WireError("\"AcknowledgedPrizes\" is not a JSON text");
    // The entry is JSON stored as text inside the JSON profile, so it needs a parse of its own:
    // the text ["p1","p2"] becomes two ids.
    Json list = ParseWireJson(text.get<std::string>());
    if (!list.is_array()) throw WireError("\"AcknowledgedPrizes\" is not a list");
    std::vector<std::string> ids;
    for (const Json& id : list) {
        if (!id.is_string()) throw WireError("\"AcknowledgedPrizes\" holds something else than prize ids");
        ids.push_back(id.get<std::string>());
    }
    State().acknowledgedPrizes = std::move(ids);
}

// With p1, p2 and p3 pending and p2 already collected, p2 is picked and sent, and p1 and p3 stay
// pending.
void FirebaseLeaderboardManager::RemoveAcknowledgedPendingPrize() {
    std::vector<std::string> picked;
    auto& pending = State().pendingPrizes;
    const auto& acknowledged = State().acknowledgedPrizes;
    if (pending && !pending->empty() && acknowledged) {
        for (const GameProfilePrizeItem& prize : *pending)
            if (Contains(*acknowledged, prize.Id)) picked.push_back(prize.Id);
        // Removal goes by the picked ids, so duplicates of a collected prize disappear together.
        std::erase_if(*pending,
                      [&picked](const GameProfilePrizeItem& prize) { return Contains(picked, prize.Id); });
    }
    // Sent even when empty: the server learns that the client has read its prizes.
    Acknowledge(picked);
}

void FirebaseLeaderboardManager::Acknowledge(const std::vector<std::string>& prizeIds) {
    // No callbacks are given, so the outcome of this call is not followed up here.
    if (FirebaseCloudFunction* functions = FirebaseCloudFunction::Instance())
        functions->AcknowledgePrizes(prizeIds, nullptr, nullptr);
}

void FirebaseLeaderboardManager::UpdatePlayerStats(const std::map<std::string, std::int32_t>& stats,
                                                   StatsCallback onComplete,
                                                   FirebaseCloudFunction::ErrorCallback onError) {
    FirebaseCloudFunction* functions = FirebaseCloudFunction::Instance();
    if (!functions) return;
    Engine::Ref<FirebaseLeaderboardManager> self(this);
    functions->UpdatePlayerStats(
        stats,
        [self, onComplete = std::move(onComplete)](const UpdatePlayerStatsReturnData& answer) {
            if (self) self->Log("UpdatePlayerStatsSuccess");
            // Stored before the caller's callback runs, so that it can already read the new
            // results, and stored even when the manager itself is gone.
            State().playerBest = answer.PlayerBest;
            if (onComplete) onComplete(answer);
        },
        [self, onError = std::move(onError)](const std::optional<HttpsCallableError>& error) {
            if (self) self->Log("UpdatePlayerStats: " + (error ? error->Message : std::string()));
            if (onError) onError(error);
        });
}

void FirebaseLeaderboardManager::CheckPendingPrizes() {
    const auto& pending = State().pendingPrizes;
    const auto& acknowledged = State().acknowledgedPrizes;
    if (!pending) return;
    // A prize counts as uncollected when its id is not in the acknowledged list, or when there is
    // no such list yet. An empty pending list gives false, so nothing is raised.
    bool uncollected =
        std::any_of(pending->begin(), pending->end(), [&acknowledged](const GameProfilePrizeItem& prize) {
            return !acknowledged || !Contains(*acknowledged, prize.Id);
        });
    if (uncollected) State().onPrizeReceived.Raise();
}

void FirebaseLeaderboardManager::AcknowledgePendingPrizes() {
    RunState& state = State();
    // Both lists must be present: one names the prizes to collect, the other prevents collecting
    // them twice.
    if (!HasPendingPrize() || !state.acknowledgedPrizes) return;
    // Listeners may collect again or change the lists: walk a copy of the pending prizes.
    const std::vector<GameProfilePrizeItem> pending = *state.pendingPrizes;
    std::vector<std::string> ids;
    bool anyNew = false;
    for (const GameProfilePrizeItem& prize : pending) {
        // Takes the id of every pending prize, while only new ones are processed below. With p1
        // and p2 pending and p1 already in the list, both ids are acknowledged but only the object
        // of p2 is raised.
        ids.push_back(prize.Id);
        if (state.acknowledgedPrizes && !Contains(*state.acknowledgedPrizes, prize.Id)) {
            // Recorded before the event is raised, so that a listener which collects again finds
            // this prize already taken and does not process it a second time.
            state.acknowledgedPrizes->push_back(prize.Id);
            anyNew = true;
            state.onProcessingPrize.Raise(prize.ObjectId);
        }
    }
    if (state.pendingPrizes) state.pendingPrizes->clear();
    // Nothing was added to the list, so there is no new content to upload and the acknowledgement
    // goes out without a save.
    if (!anyNew) {
        if (!ids.empty()) Acknowledge(ids);
        return;
    }
    FirebasePlayerDataManager* playerData = FirebasePlayerDataManager::Instance();
    if (!playerData) throw std::runtime_error("No FirebasePlayerDataManager is loaded to upload the prizes");
    Engine::Ref<FirebaseLeaderboardManager> self(this);
    // Zero means that no save handler is subscribed. A second collection before the first save has
    // been answered reuses the handler, and since the handler stays after a failed save, a later
    // save still carries the ids.
    if (state.populating == 0) {
        state.populating =
            FirebasePlayerDataManager::OnPrepareSave().Subscribe(nullptr, [self](Json& extraData) {
                if (self) self->PopulateSaveData(extraData);
            });
    }
    // Phase two: only once the server holds the collected ids is the collection acknowledged.
    playerData->SavePlayerDataToServer(
        true,
        [self, ids](const ReturnGameProfile& answer) {
            // The state is fetched anew when the answer comes, instead of keeping a reference
            // across the call.
            RunState& now = State();
            FirebasePlayerDataManager::OnPrepareSave().Unsubscribe(now.populating);
            now.populating = 0;
            // The server's profile replaces the local list. If its entry cannot be read, this
            // throws and the acknowledgement below is not sent.
            if (self) self->UpdateAcknowledgedPrizes(answer.Profile);
            Acknowledge(ids);
        },
        nullptr);
}

void FirebaseLeaderboardManager::PopulateSaveData(Json& extraData) {
    const auto& acknowledged = State().acknowledgedPrizes;
    // The list is read at the time of the save, so ids collected since the subscription are
    // included; an absent list is written as an empty one.
    Json ids = acknowledged ? Json(*acknowledged) : Json::array();
    // Stored as text and not as a JSON array, because `UpdateAcknowledgedPrizes` rejects an entry
    // that is not a string.
    extraData[std::string(AcknowledgedPrizesEntry)] = DumpWireJson(ids);
}

}  // namespace Ostrello

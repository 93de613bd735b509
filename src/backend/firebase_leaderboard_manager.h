#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/firebase_cloud_function.h"
#include "foundation/application/callback_list.h"

namespace Ostrello {

/// The player's side of the seasonal leaderboards: bests, prizes won and not yet collected, and the
/// ids of those collected, which travel in the profile as "AcknowledgedPrizes". A prize is collected in
/// two phases: it is granted and its id uploaded with the player's game, and only once that upload has
/// succeeded is it acknowledged to the server.
class FirebaseLeaderboardManager : public BaseFirebaseAsset<FirebaseLeaderboardManager> {
public:
    static constexpr std::string_view FullName = "Ostrello.Firebase.FirebaseLeaderboardManager";
    static void Describe(Engine::TypeBuilder<FirebaseLeaderboardManager>& type);

    static constexpr std::string_view AcknowledgedPrizesEntry = "AcknowledgedPrizes";

    using StatsCallback = FirebaseCloudFunction::CompleteCallback<UpdatePlayerStatsReturnData>;

    static std::optional<std::vector<BestStatsResult>>& PlayerBest() { return State().playerBest; }
    static std::optional<std::vector<GameProfilePrizeItem>>& PendingPrizes() { return State().pendingPrizes; }
    static std::optional<std::vector<std::string>>& AcknowledgedPrizes() {
        return State().acknowledgedPrizes;
    }
    static bool HasPendingPrize();

    /// Subscribes `callback`, and calls it at once while a prize is pending.
    static CallbackList::Id RegisterOnPrizeReceivedEvent(const std::function<void()>& callback,
                                                         const Engine::Object* owner = nullptr);
    static void UnregisterOnPrizeReceivedEvent(CallbackList::Id id) {
        State().onPrizeReceived.Unsubscribe(id);
    }
    static CallbackList& OnPrizeReceived() { return State().onPrizeReceived; }
    /// A prize is being collected now: the game grants the object of this id.
    static CallbackListOf<const std::string&>& OnProcessingPrize() { return State().onProcessingPrize; }

    /// After every "app_start".
    void Initialize(const std::optional<GameProfile>& profile,
                    const std::optional<std::vector<BestStatsResult>>& playerBest,
                    const std::optional<std::vector<GameProfilePrizeItem>>& pendingPrizes);
    /// Takes the profile's list of collected prizes; an empty one without it. Throws `WireError` when
    /// its entry is not a JSON list of texts.
    void UpdateAcknowledgedPrizes(const std::optional<GameProfile>& profile);
    /// Drops the pending prizes already collected, and acknowledges them again.
    void RemoveAcknowledgedPendingPrize();
    void UpdatePlayerStats(const std::map<std::string, std::int32_t>& stats, StatsCallback onComplete,
                           FirebaseCloudFunction::ErrorCallback onError);
    /// Raises `OnPrizeReceived` when a pending prize is not yet collected.
    void CheckPendingPrizes();
    /// Collects every pending prize.
    void AcknowledgePendingPrizes();
    /// Puts the collected ids into the extra data of an upload.
    void PopulateSaveData(Json& extraData);

private:
    struct RunState {
        std::optional<std::vector<BestStatsResult>> playerBest;
        std::optional<std::vector<GameProfilePrizeItem>> pendingPrizes;
        std::optional<std::vector<std::string>> acknowledgedPrizes;
        CallbackList onPrizeReceived;
        CallbackListOf<const std::string&> onProcessingPrize;
        CallbackListOf<Json&>::Id populating = 0;  // the subscription to the player data's uploads
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }
    static void Acknowledge(const std::vector<std::string>& prizeIds);
};

}  // namespace Ostrello

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/firebase_asset.h"
#include "backend/wire_records.h"
#include "foundation/application/callback_list.h"

namespace Ostrello {

/// The client of the game's six callable functions. Every call carries the client's description and
/// asks for failures as JSON records; its answer reaches `onComplete` as a typed record, or `onError`
/// with the failure's record (absent when there is none). While no account is signed in a call is
/// dropped and neither callback runs.
class FirebaseCloudFunction : public BaseFirebaseAsset<FirebaseCloudFunction> {
public:
    static constexpr std::string_view FullName = "Ostrello.Firebase.FirebaseCloudFunction";
    static void Describe(Engine::TypeBuilder<FirebaseCloudFunction>& type);

    template <class T>
    using CompleteCallback = std::function<void(const T&)>;
    using ErrorCallback = std::function<void(const std::optional<HttpsCallableError>&)>;

    static void AppStart(CompleteCallback<AppStartReturnType> onComplete, ErrorCallback onError);
    /// "app_start", handing the answer to the player data and the leaderboards.
    static void AppStart(bool forceUpdate);
    void GetGameProfile(CompleteCallback<ReturnGameProfile> onComplete, ErrorCallback onError);
    void UpdatePlayerNickname(const std::string& nickname, std::int32_t versionNumber, bool forceUpdate,
                              CompleteCallback<ReturnGameProfile> onComplete, ErrorCallback onError);
    /// `extraData` is a map of what changes in the profile's extra data.
    void UpdateGameProfile(const Json& extraData, std::int32_t versionNumber, bool forceUpdate,
                           CompleteCallback<ReturnGameProfile> onComplete, ErrorCallback onError);
    void UpdatePlayerStats(const std::map<std::string, std::int32_t>& stats,
                           CompleteCallback<UpdatePlayerStatsReturnData> onComplete, ErrorCallback onError);
    void GetLeaderboard(CompleteCallback<GetLeaderboardReturnData> onComplete, ErrorCallback onError);
    void AcknowledgePrizes(const std::vector<std::string>& prizeIds,
                           CompleteCallback<GetAcknowledgePrizesReturnType> onComplete,
                           ErrorCallback onError);

    /// The description of this client, made on first use and kept for the run.
    static const Json& ClientInfo();
    /// The start-up hook: once the content has loaded, "app_start" follows every sign-in.
    static void Initialize();
    /// Raised by nothing; for subscribers that want every failure.
    static CallbackListOf<const HttpsCallableError&>& OnFunctionError() { return State().onFunctionError; }

    std::string gameSlug;

private:
    struct RunState {
        Json clientInfo;  // null until first used
        CallbackListOf<const HttpsCallableError&> onFunctionError;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }

    template <class T>
    void Invoke(std::string_view functionName, Json fields, CompleteCallback<T> onComplete,
                ErrorCallback onError);
    /// `self` may be gone by the time the answer comes; only its log lines go with it.
    template <class T>
    static void Complete(const Engine::Ref<FirebaseCloudFunction>& self,
                         const Engine::CloudOutcome<std::string>& task, const CompleteCallback<T>& onComplete,
                         const ErrorCallback& onError);
};

}  // namespace Ostrello

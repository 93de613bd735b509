/*
 * Turns typed requests into calls of named cloud functions and turns their JSON answers back into
 * records. The public methods differ only in the function name and the fields they build; `Invoke`
 * adds the shared fields and sends, and `Complete` decodes the answer and picks the callback. The
 * start-up hook ties the sign-in event to `AppStart(bool)`, which feeds the player data first and
 * the leaderboards second. The client description lives in the per-run state, so it is shared by
 * all calls.
 */
#include "backend/firebase_cloud_function.h"

#include "backend/backend_client.h"
#include "backend/firebase_account_manager.h"
#include "backend/firebase_leaderboard_manager.h"
#include "backend/firebase_player_data_manager.h"
#include "base/log.h"
#include "engine/application.h"
#include "platform/cloud/cloud_client.h"
#include "platform/device_identity.h"

namespace Ostrello {

void FirebaseCloudFunction::Describe(Engine::TypeBuilder<FirebaseCloudFunction>& type) {
    // Adds the inherited `debug` field, which would otherwise not be described for this class.
    DescribeBase(type);
    type.Field("gameSlug", &FirebaseCloudFunction::gameSlug);
}

const Json& FirebaseCloudFunction::ClientInfo() {
    Json& cached = State().clientInfo;
    // Null marks a description that has not been built yet; afterwards the same object is
    // returned, so later changes of its sources do not show up in it.
    if (!cached.is_null()) return cached;
    // The qualified name is needed because inside this method plain `ClientInfo` finds the method,
    // not the record type.
    Ostrello::ClientInfo info;
    // Without a current application the four device fields keep their defaults, and the
    // description is kept in that form too.
    if (Engine::Application* application = Engine::Application::CurrentOrNull()) {
        const Engine::DeviceIdentity& identity = application->Identity();
        info.DeviceOsVersion = identity.operatingSystem;
        info.AppBundleId = identity.applicationId;
        info.AppVersion = identity.version;
        info.DeviceId = identity.deviceId;
    }
    // The slug comes from the loaded asset, since this method is static and has no object of its
    // own.
    if (FirebaseCloudFunction* functions = Instance()) info.GameSlug = functions->gameSlug;
    info.DevicePlatform = DevicePlatform::Google;
    cached = ParseWireJson(info.ToJson());
    return cached;
}

// Defined here and not in the header, so it can be instantiated only in this file; each public
// method below names its answer type explicitly.
template <class T>
void FirebaseCloudFunction::Invoke(std::string_view functionName, Json fields, CompleteCallback<T> onComplete,
                                   ErrorCallback onError) {
    Engine::CloudClient* client = BackendClient();
    // Returns before anything is sent, so a caller must not wait for a callback as proof that the
    // call was made.
    if (!FirebaseAccountManager::IsLoggedIn() || !client) return;
    // A caller without arguments may pass null; the two shared fields are then the whole payload.
    if (fields.is_null()) fields = Json::object();
    // Written after the caller's fields, so these two names are reserved: a caller's own value
    // under either of them is overwritten.
    fields["client_info"] = ClientInfo();
    fields["error_as_json"] = true;
    // The answer may arrive after the asset is gone, so the handler keeps a weak handle and goes
    // through the static `Complete`, which needs no live object.
    Engine::Ref<FirebaseCloudFunction> self(this);
    client->Functions().Call(
        functionName, DumpWireJson(fields),
        [self, onComplete = std::move(onComplete), onError = std::move(onError)](
            const Engine::CloudOutcome<std::string>& task) { Complete<T>(self, task, onComplete, onError); });
}

// Exactly one of three paths is taken: cancelled, failed or answered. Both callbacks may be empty
// functions, so each is tested before it is called.
template <class T>
void FirebaseCloudFunction::Complete(const Engine::Ref<FirebaseCloudFunction>& self,
                                     const Engine::CloudOutcome<std::string>& task,
                                     const CompleteCallback<T>& onComplete, const ErrorCallback& onError) {
    if (task.IsCancelled()) {
        // A cancelled call has no failure to tell, but its caller still hears that it ended.
        if (onError) onError(std::nullopt);
        return;
    }
    if (task.IsFailed()) {
        // The error callback runs once for each inner failure, so one failed call with two inner
        // failures reports twice. Callers should keep their error handling repeatable.
        for (const Engine::CloudFailure& failure : task.InnerFailures()) {
            std::optional<HttpsCallableError> record;
            // Only a failure of the functions service is read as a record; one from another
            // service reaches the caller as an empty optional.
            if (failure.service == Engine::CloudService::Functions) {
                try {
                    Json message = ParseWireJson(failure.message);
                    // A message that is JSON null leaves the record absent, which is different
                    // from the unreadable message handled below.
                    if (!message.is_null()) record = HttpsCallableError::Read(message);
                } catch (const WireError&) {
                    // A message that is not a record (a transport failure) still reaches the caller.
                    record = HttpsCallableError{};
                    record->Message = failure.message;
                }
                if (record) {
                    // The status is taken from the failure itself and replaces whatever the
                    // message held, so it is set for parsed and plain messages alike.
                    record->Status = failure.FunctionsCode();
                    if (self) self->LogError(record->Message);
                }
            }
            if (onError) onError(record);
        }
        return;
    }
    // The try block covers decoding as well as the caller's own callback. An exception thrown
    // inside `onComplete` therefore arrives at `onError` of the same call, after `onComplete` has
    // already begun.
    try {
        Json result = ParseWireJson(task.Value());
        // The function may answer with an object or with a string that itself contains JSON. For
        // the string "{\"a\":1}" the first parse yields text and the second yields the object with
        // a = 1.
        if (result.is_string()) {
            if (self) self->Log(result.get<std::string>());
            result = ParseWireJson(result.get<std::string>());
        } else if (self) {
            self->Log(DumpWireJson(result));
        }
        T record = T::Read(result);
        if (onComplete) onComplete(record);
    } catch (const std::exception& error) {
        // Only the message is filled in here, as there is no failure from the service to take a
        // status from.
        HttpsCallableError failure;
        failure.Message = error.what();
        if (onError) onError(failure);
    }
}

void FirebaseCloudFunction::AppStart(CompleteCallback<AppStartReturnType> onComplete, ErrorCallback onError) {
    // Static, so it has to find the asset itself; when none is loaded neither callback runs and
    // only the log tells of it.
    FirebaseCloudFunction* functions = Instance();
    if (!functions) {
        Engine::Log::Error("No FirebaseCloudFunction is loaded, so \"app_start\" is not called");
        return;
    }
    functions->Invoke<AppStartReturnType>("app_start", Json::object(), std::move(onComplete),
                                          std::move(onError));
}

void FirebaseCloudFunction::AppStart(bool forceUpdate) {
    // Two arguments select the overload above, which does the actual call.
    AppStart(
        [forceUpdate](const AppStartReturnType& answer) {
            // Each manager is looked up when the answer arrives, not when the call is made. A
            // missing one does not stop the other, but an exception from the first step skips the
            // second and goes to the error handler below.
            if (FirebasePlayerDataManager* playerData = FirebasePlayerDataManager::Instance()) {
                playerData->UpdateLocalPlayerData(answer.Profile, forceUpdate);
            } else {
                Engine::Log::Error(
                    "No FirebasePlayerDataManager is loaded, so the cloud save is not applied");
            }
            if (FirebaseLeaderboardManager* leaderboards = FirebaseLeaderboardManager::Instance()) {
                leaderboards->Initialize(answer.Profile, answer.PlayerBest, answer.PendingPrizes);
            } else {
                Engine::Log::Error("No FirebaseLeaderboardManager is loaded, so prizes are not handled");
            }
        },
        // Nobody waits for this answer, so a failure, also one of applying it, is only told.
        [](const std::optional<HttpsCallableError>& error) {
            Engine::Log::Warning("\"app_start\" failed: {}",
                                 error ? error->Message : std::string("no answer"));
        });
}

void FirebaseCloudFunction::GetGameProfile(CompleteCallback<ReturnGameProfile> onComplete,
                                           ErrorCallback onError) {
    Invoke<ReturnGameProfile>("get_game_profile", Json::object(), std::move(onComplete), std::move(onError));
}

void FirebaseCloudFunction::UpdatePlayerNickname(const std::string& nickname, std::int32_t versionNumber,
                                                 bool forceUpdate,
                                                 CompleteCallback<ReturnGameProfile> onComplete,
                                                 ErrorCallback onError) {
    // Calls the same cloud function as `UpdateGameProfile`, but sends "nickname" and leaves out
    // "extra_data".
    Json fields{{"nickname", nickname},
                {"partial_update", true},
                {"version_number", versionNumber},
                {"force_update", forceUpdate}};
    Invoke<ReturnGameProfile>("update_game_profile", std::move(fields), std::move(onComplete),
                              std::move(onError));
}

void FirebaseCloudFunction::UpdateGameProfile(const Json& extraData, std::int32_t versionNumber,
                                              bool forceUpdate,
                                              CompleteCallback<ReturnGameProfile> onComplete,
                                              ErrorCallback onError) {
    // The counterpart of the nickname update: "extra_data" is sent and "nickname" is left out.
    Json fields{{"extra_data", extraData},
                {"partial_update", true},
                {"version_number", versionNumber},
                {"force_update", forceUpdate}};
    Invoke<ReturnGameProfile>("update_game_profile", std::move(fields), std::move(onComplete),
                              std::move(onError));
}

void FirebaseCloudFunction::UpdatePlayerStats(const std::map<std::string, std::int32_t>& stats,
                                              CompleteCallback<UpdatePlayerStatsReturnData> onComplete,
                                              ErrorCallback onError) {
    // Starts as an object so that an empty map is sent as {} and not as null. The map with wins =
    // 3 becomes {"stats": {"wins": 3}}.
    Json values = Json::object();
    for (const auto& [statName, value] : stats) values[statName] = value;
    Invoke<UpdatePlayerStatsReturnData>("update_player_stats", Json{{"stats", std::move(values)}},
                                        std::move(onComplete), std::move(onError));
}

void FirebaseCloudFunction::GetLeaderboard(CompleteCallback<GetLeaderboardReturnData> onComplete,
                                           ErrorCallback onError) {
    Invoke<GetLeaderboardReturnData>("get_leaderboard", Json::object(), std::move(onComplete),
                                     std::move(onError));
}

void FirebaseCloudFunction::AcknowledgePrizes(const std::vector<std::string>& prizeIds,
                                              CompleteCallback<GetAcknowledgePrizesReturnType> onComplete,
                                              ErrorCallback onError) {
    // The list is sent as it is, also when empty; the leaderboard manager relies on that.
    Invoke<GetAcknowledgePrizesReturnType>("acknowledge_prizes", Json{{"prize_id_list", prizeIds}},
                                           std::move(onComplete), std::move(onError));
}

void FirebaseCloudFunction::Initialize() {
    // Registration waits for the content because `AppStart` needs a loaded asset; a sign-in
    // handled earlier could find none and make no call.
    AssetManager::InvokeOnAssetsLoaded([] {
        FirebaseAccountManager::RegisterOnAccountLoginEvent([](bool forceUpdate) { AppStart(forceUpdate); });
    });
}

}  // namespace Ostrello

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/firebase_cloud_function.h"
#include "foundation/application/callback_list.h"
#include "foundation/entities/save_data.h"

namespace Ostrello {

/// Keeps the player's game in the cloud: the save data of its assets travels as one JSON text under
/// "PlayerData" in the profile's extra data, and a version kept on both sides tells when the server
/// holds a newer game than the device, which the player then settles.
class FirebasePlayerDataManager : public BaseFirebaseAsset<FirebasePlayerDataManager> {
public:
    static constexpr std::string_view FullName = "Ostrello.Firebase.FirebasePlayerDataManager";
    static void Describe(Engine::TypeBuilder<FirebasePlayerDataManager>& type);

    static constexpr std::string_view VersionKey = "PlayerDataVersion";
    static constexpr std::string_view UpdateTimeKey = "PlayerDataUpdateTime";
    static constexpr std::string_view PlayerDataEntry = "PlayerData";

    using CompleteCallback = FirebaseCloudFunction::CompleteCallback<ReturnGameProfile>;
    using ErrorCallback = FirebaseCloudFunction::ErrorCallback;

    /// The profile version the device's game is based on.
    static std::int32_t LocalPlayerDataVersion();
    static void SetLocalPlayerDataVersion(std::int32_t version);
    /// The universal time of the last upload attempt; now when none is stored or it is unreadable.
    static Engine::DateTime LocalPlayerDataUpdatedTime();
    static void SetLocalPlayerDataUpdatedTime(Engine::DateTime utc);
    /// The last profile the backend gave.
    static const std::optional<GameProfile>& PlayerGameProfile() { return State().playerGameProfile; }
    static void SetPlayerGameProfile(std::optional<GameProfile> profile) {
        State().playerGameProfile = std::move(profile);
    }

    /// The save-data view of `saveableAssets`, made on first use and kept.
    const std::vector<Engine::Ref<ISaveData>>& SaveDataInterfaces();
    SaveDataMap GetLocalSaveData();

    void SavePlayerDataToServer(bool forceUpdate);
    void SavePlayerDataToServer(bool forceUpdate, CompleteCallback onComplete, ErrorCallback onError);
    /// Uploads a prepared extra-data map.
    void SavePlayerDataToServer(const Json& extraData, bool forceUpdate, CompleteCallback onComplete,
                                ErrorCallback onError);
    void GetPlayerDataFromServer(bool forceUpdateLocal);
    /// Adopts the server's version, takes its game (`forceUpdate`), or reports a conflict.
    void UpdateLocalPlayerData(const std::optional<GameProfile>& profile, bool forceUpdate);
    void UpdatePlayerNickname(const std::string& nickname, bool forceUpdate, CompleteCallback onComplete,
                              ErrorCallback onError);
    /// Keeps the device's game (uploading it over the server's) or takes the server's. Throws when the
    /// server's game cannot be read, and then nothing on the device changes.
    void ResolveConflict(bool useLocalData);

    static CallbackList& OnDataConflict() { return State().onDataConflict; }
    static CallbackList& OnPlayerDataLoaded() { return State().onPlayerDataLoaded; }
    /// Subscribers may add entries to the extra data about to be uploaded.
    static CallbackListOf<Json&>& OnPrepareSave() { return State().onPrepareSave; }

    /// "PlayerData" text of a save, and back; reading throws `WireError` for text that is not one.
    static std::string WritePlayerData(const SaveDataMap& data);
    static SaveDataMap ReadPlayerData(const Json& text);

    std::vector<Engine::Ref<Engine::Asset>> saveableAssets;

private:
    struct RunState {
        std::optional<GameProfile> playerGameProfile;
        CallbackList onDataConflict;
        CallbackList onPlayerDataLoaded;
        CallbackListOf<Json&> onPrepareSave;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }
    /// Takes the returned profile and its version, as an upload or a nickname change does.
    static void TakeProfile(const ReturnGameProfile& answer);

    std::optional<std::vector<Engine::Ref<ISaveData>>> saveDataInterfaces_;
};

}  // namespace Ostrello

/*
 * Gathers the save data of the assets into one JSON text, uploads it with the version the device
 * last adopted, and applies the server's text back to the same assets. Each answer lands in the
 * shared profile first, and the decisions about versions and conflicts read it from there. A newer
 * server version does not overwrite the device by itself: unless the caller forces it, a conflict
 * is raised and stays open until ResolveConflict picks a side. The local version therefore moves
 * only after an answer has been accepted or a game applied.
 */
#include "backend/firebase_player_data_manager.h"

#include "backend/firebase_account_manager.h"
#include "base/log.h"
#include "foundation/application/persistent_data.h"
#include "platform/clock.h"

namespace Ostrello {
namespace {

Engine::DateTime UtcNow() { return Engine::World::Current().GetClock().UtcNow(); }

std::string ErrorText(const std::optional<HttpsCallableError>& error) {
    return error ? error->Message : std::string();
}

bool HasPlayerData(const std::optional<GameProfile>& profile) {
    return profile && profile->ExtraData.is_object() &&
           profile->ExtraData.contains(std::string(FirebasePlayerDataManager::PlayerDataEntry));
}

// An empty value becomes JSON null, which ValueOf turns back into an empty value, so an entry
// without content survives the round trip.
Json ValueJson(const SaveDataValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return nullptr;
}

// Truth values, lists and maps are refused by the final throw, which makes the whole read fail
// instead of dropping one entry.
SaveDataValue ValueOf(const Json& value) {
    // The JSON library counts unsigned numbers as integers too, so this narrower test has to come
    // first to have any effect.
    if (value.is_number_unsigned()) return static_cast<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return std::monostate{};
    throw WireError("A value of the saved game is neither a number nor a text");
}

}  // namespace

void FirebasePlayerDataManager::Describe(Engine::TypeBuilder<FirebasePlayerDataManager>& type) {
    DescribeBase(type);
    type.Field("saveableAssets", &FirebasePlayerDataManager::saveableAssets)
        .Method("SavePlayerDataToServer", static_cast<void (FirebasePlayerDataManager::*)(bool)>(
                                              &FirebasePlayerDataManager::SavePlayerDataToServer))
        .Method("GetPlayerDataFromServer", &FirebasePlayerDataManager::GetPlayerDataFromServer)
        .Method("ResolveConflict", &FirebasePlayerDataManager::ResolveConflict);
}

std::int32_t FirebasePlayerDataManager::LocalPlayerDataVersion() {
    return PersistentData::GetInt(VersionKey, 0);
}

void FirebasePlayerDataManager::SetLocalPlayerDataVersion(std::int32_t version) {
    PersistentData::SetInt(VersionKey, version);
}

Engine::DateTime FirebasePlayerDataManager::LocalPlayerDataUpdatedTime() {
    // Kept as ISO 8601 universal time, so that no change of the device's language can misread it.
    if (PersistentData::HasKey(UpdateTimeKey)) {
        if (std::optional<Engine::DateTime> stored =
                Engine::ParseIso8601(PersistentData::GetString(UpdateTimeKey)))
            return Engine::DateTime{stored->ticks, Engine::DateTimeKind::Utc};
    }
    // The fallback is not stored, so until a time is saved each call gives the moment of that
    // call.
    return UtcNow();
}

void FirebasePlayerDataManager::SetLocalPlayerDataUpdatedTime(Engine::DateTime utc) {
    PersistentData::SetString(UpdateTimeKey, Engine::FormatIso8601(utc));
}

// The list is built once: assets added to saveableAssets after the first call are not picked up.
// An empty result counts as built too, because the optional is filled before the loop. Null
// entries are skipped silently, while an asset without save data is named in a warning.
const std::vector<Engine::Ref<ISaveData>>& FirebasePlayerDataManager::SaveDataInterfaces() {
    if (!saveDataInterfaces_) {
        saveDataInterfaces_.emplace();
        for (const Engine::Ref<Engine::Asset>& asset : saveableAssets) {
            if (auto* saveData = dynamic_cast<ISaveData*>(asset.Get())) {
                saveDataInterfaces_->emplace_back(saveData);
            } else if (asset) {
                Engine::Log::Warning("{} keeps no save data, so it is left out of the cloud save",
                                     asset->name);
            }
        }
    }
    return *saveDataInterfaces_;
}

// The assets write one after another into the same map, in the order of saveableAssets.
SaveDataMap FirebasePlayerDataManager::GetLocalSaveData() {
    SaveDataMap data;
    for (const Engine::Ref<ISaveData>& saveData : SaveDataInterfaces()) {
        if (saveData) saveData->GetSaveData(data);
    }
    return data;
}

std::string FirebasePlayerDataManager::WritePlayerData(const SaveDataMap& data) {
    Json map = Json::object();
    // The map key and the pair's own key are kept separately: an entry "a" holding key "k" and
    // value 5 is written as {"a":{"key":"k","value":5}}.
    for (const auto& [entryKey, pair] : data)
        map[entryKey] = Json{{"key", pair.key}, {"value", ValueJson(pair.value)}};
    return DumpWireJson(map);
}

SaveDataMap FirebasePlayerDataManager::ReadPlayerData(const Json& text) {
    // The game is a JSON text inside the JSON profile, so it arrives as a string and needs a
    // second parse of its own.
    if (!text.is_string()) throw WireError("The saved game is not a JSON text");
    Json map = ParseWireJson(text.get<std::string>());
    if (!map.is_object()) throw WireError("The saved game is not a map");
    SaveDataMap data;
    for (const auto& [entryKey, entry] : map.items()) {
        WireReader reader(entry, "saved game entry");
        SaveDataKeyValuePair pair;
        reader.Text("key", pair.key);
        // A missing "value" is accepted and leaves the pair's value as it was constructed.
        if (const Json* value = reader.Find("value")) pair.value = ValueOf(*value);
        data.Set(entryKey, std::move(pair));
    }
    return data;
}

void FirebasePlayerDataManager::SavePlayerDataToServer(bool forceUpdate) {
    SavePlayerDataToServer(forceUpdate, nullptr, nullptr);
}

void FirebasePlayerDataManager::SavePlayerDataToServer(bool forceUpdate, CompleteCallback onComplete,
                                                       ErrorCallback onError) {
    // The time is noted before the login test, so an attempt by a player who is not logged in
    // counts as well. In that case neither callback is called.
    SetLocalPlayerDataUpdatedTime(UtcNow());
    if (!FirebaseAccountManager::IsLoggedIn()) return;
    Json extraData{{std::string(PlayerDataEntry), WritePlayerData(GetLocalSaveData())}};
    // Subscribers receive the map by reference and add their entries to it, so this must come
    // before the upload. Callers that pass a prepared map to the other overload skip this step.
    State().onPrepareSave.Raise(extraData);
    SavePlayerDataToServer(extraData, forceUpdate, std::move(onComplete), std::move(onError));
}

void FirebasePlayerDataManager::SavePlayerDataToServer(const Json& extraData, bool forceUpdate,
                                                       CompleteCallback onComplete, ErrorCallback onError) {
    // Repeated here because this overload can also be called directly.
    SetLocalPlayerDataUpdatedTime(UtcNow());
    FirebaseCloudFunction* functions = FirebaseCloudFunction::Instance();
    if (!FirebaseAccountManager::IsLoggedIn() || !functions) return;
    // The reference is needed only for logging. The profile and version live in static state, so
    // the answer is taken even if this object is gone by then.
    Engine::Ref<FirebasePlayerDataManager> self(this);
    functions->UpdateGameProfile(
        extraData, LocalPlayerDataVersion(), forceUpdate,
        [self, onComplete = std::move(onComplete)](const ReturnGameProfile& answer) {
            if (self) self->Log("UpdateUserDataSuccess");
            // Taken before onComplete, so the callback already sees the new profile and version.
            TakeProfile(answer);
            if (onComplete) onComplete(answer);
        },
        [self, onError = std::move(onError)](const std::optional<HttpsCallableError>& error) {
            if (self) self->Log("UpdateUserDataError: " + ErrorText(error));
            if (onError) onError(error);
        });
}

void FirebasePlayerDataManager::TakeProfile(const ReturnGameProfile& answer) {
    // Thrown before anything is stored: the old profile and version stay, and the caller's
    // onComplete is not reached.
    if (!answer.Profile) throw WireError("The backend's answer holds no profile");
    State().playerGameProfile = answer.Profile;
    SetLocalPlayerDataVersion(answer.Profile->VersionNumber);
}

void FirebasePlayerDataManager::GetPlayerDataFromServer(bool forceUpdateLocal) {
    FirebaseCloudFunction* functions = FirebaseCloudFunction::Instance();
    if (!functions) return;
    Engine::Ref<FirebasePlayerDataManager> self(this);
    functions->GetGameProfile(
        [self, forceUpdateLocal](const ReturnGameProfile& answer) {
            // Unlike an upload's answer, this one is dropped without the object, since applying a
            // game needs its saveableAssets.
            if (!self) return;
            self->Log("GetUserDataSuccess");
            self->UpdateLocalPlayerData(answer.Profile, forceUpdateLocal);
        },
        [self](const std::optional<HttpsCallableError>& error) {
            if (self) self->Log("GetUserDataError: " + ErrorText(error));
        });
}

void FirebasePlayerDataManager::UpdateLocalPlayerData(const std::optional<GameProfile>& profile,
                                                      bool forceUpdate) {
    // Stored before any branch, because ResolveConflict takes the server's game from this state,
    // now or when the player decides later.
    State().playerGameProfile = profile;
    // A profile without a saved game has nothing to take or to conflict with, so the local version
    // stays as it is.
    if (!HasPlayerData(profile)) return;
    if (forceUpdate) {
        ResolveConflict(false);
    } else if (LocalPlayerDataVersion() < profile->VersionNumber) {
        State().onDataConflict.Raise();
    } else {
        SetLocalPlayerDataVersion(profile->VersionNumber);
    }
}

void FirebasePlayerDataManager::UpdatePlayerNickname(const std::string& nickname, bool forceUpdate,
                                                     CompleteCallback onComplete, ErrorCallback onError) {
    FirebaseCloudFunction* functions = FirebaseCloudFunction::Instance();
    if (!functions) return;
    Engine::Ref<FirebasePlayerDataManager> self(this);
    functions->UpdatePlayerNickname(
        nickname, LocalPlayerDataVersion(), forceUpdate,
        [self, onComplete = std::move(onComplete)](const ReturnGameProfile& answer) {
            if (self) self->Log("UpdatePlayerNicknameSuccess");
            // A nickname change returns a whole profile, whose version must be adopted like that
            // of an upload; otherwise the next fetch could report a conflict over it.
            TakeProfile(answer);
            if (onComplete) onComplete(answer);
        },
        [self, onError = std::move(onError)](const std::optional<HttpsCallableError>& error) {
            if (self) self->Log("UpdatePlayerNickname: " + ErrorText(error));
            if (onError) onError(error);
        });
}

void FirebasePlayerDataManager::ResolveConflict(bool useLocalData) {
    if (useLocalData) {
        // The local version does not move here but when the upload's answer arrives, so a failed
        // upload leaves it unchanged.
        SavePlayerDataToServer(true);
        return;
    }
    const std::optional<GameProfile>& profile = State().playerGameProfile;
    if (!HasPlayerData(profile)) throw WireError("There is no saved game of the server to take");
    // The server's game is read in full before anything on the device changes, and the version moves
    // only once it has been applied: a failure leaves the conflict open.
    SaveDataMap data = ReadPlayerData(profile->ExtraData[std::string(PlayerDataEntry)]);
    // Copied because `profile` refers to the shared state, which could be replaced while the
    // assets take their data.
    std::int32_t version = profile->VersionNumber;
    for (const Engine::Ref<ISaveData>& saveData : SaveDataInterfaces()) {
        if (saveData) saveData->SetSaveData(data);
    }
    SetLocalPlayerDataVersion(version);
    // Raised last, so subscribers find both the assets and the version updated.
    State().onPlayerDataLoaded.Raise();
}

}  // namespace Ostrello

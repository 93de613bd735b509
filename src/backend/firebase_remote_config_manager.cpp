/*
 * Offers the dictionary's current values to the remote configuration as defaults, fetches and
 * activates the backend's values, then writes the active ones back into the same dictionary. The
 * work starts when the backend reports ready, or at once if it already is. The activated flag and
 * its subscribers are shared by the whole run, so they are served even if the manager object has
 * gone, though the dictionary is then not updated.
 */
#include "backend/firebase_remote_config_manager.h"

#include <cstdint>
#include <exception>
#include <typeindex>

#include <fmt/format.h>

#include "backend/backend_client.h"
#include "backend/firebase_manager.h"
#include "base/log.h"
#include "platform/cloud/cloud_client.h"

namespace Ostrello {
namespace {

/// The text of a dictionary value as the configuration holds it; none for a type it cannot hold.
std::optional<std::string> DefaultText(DataDictionary& dictionary, const std::string& key) {
    const std::type_index type = dictionary.GetType(key).CppType();
    // The formatter gives the shortest text that reads back as the same number, so 0.1f becomes
    // "0.1" without extra digits.
    if (type == typeid(float)) return fmt::format("{}", dictionary.Get<float>(key, 0));
    if (type == typeid(double)) return fmt::format("{}", dictionary.Get<double>(key, 0));
    if (type == typeid(int)) return std::to_string(dictionary.Get<int>(key, 0));
    if (type == typeid(std::int64_t)) return std::to_string(dictionary.Get<std::int64_t>(key, 0));
    if (type == typeid(bool)) return dictionary.Get<bool>(key, false) ? "true" : "false";
    if (type == typeid(std::string)) return dictionary.Get<std::string>(key, {});
    return std::nullopt;
}

/// Stores the remote value under `key` as the type of the entry's current value; an entry of another
/// type keeps its value.
void CopyValue(DataDictionary& dictionary, const std::string& key, const Engine::CloudConfigValue& value) {
    // The entry's present type decides the conversion, so a remote value cannot change it. Doubles
    // and 64-bit integers are offered as defaults but not copied back.
    const std::type_index type = dictionary.GetType(key).CppType();
    if (type == typeid(float)) {
        dictionary.Set(key, static_cast<float>(value.DoubleValue()));
    } else if (type == typeid(int)) {
        // The low 32 bits, as a narrowing of the 64-bit value.
        auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value.LongValue()));
        // For example, 4294967297 is stored as 1 and 4294967295 as -1.
        dictionary.Set(key, static_cast<int>(low));
    } else if (type == typeid(bool)) {
        dictionary.Set(key, value.BooleanValue());
    } else if (type == typeid(std::string)) {
        dictionary.Set(key, value.StringValue());
    }
}

}  // namespace

void FirebaseRemoteConfigManager::Describe(Engine::TypeBuilder<FirebaseRemoteConfigManager>& type) {
    DescribeBase(type);
    type.Field("dataDictionary", &FirebaseRemoteConfigManager::dataDictionary)
        .Method("Initialize", &FirebaseRemoteConfigManager::Initialize)
        .Method("UpdateDataDictionary", &FirebaseRemoteConfigManager::UpdateDataDictionary);
}

CallbackList::Id FirebaseRemoteConfigManager::RegisterOnActivateEvent(const std::function<void()>& callback,
                                                                      const Engine::Object* owner) {
    return State().onActivate.SubscribeAndCallIf(IsActivated(), owner, callback);
}

void FirebaseRemoteConfigManager::Initialize() {
    Engine::Ref<FirebaseRemoteConfigManager> self(this);
    FirebaseManager::RegisterOnReadyEvent([self] {
        if (self) self->FetchAndActivate();
    });
}

void FirebaseRemoteConfigManager::FetchAndActivate() {
    Engine::CloudClient* client = BackendClient();
    if (!client) return;
    Engine::CloudRemoteConfig::Values defaults;
    if (dataDictionary) {
        for (const std::string& key : dataDictionary->Keys()) {
            // A key whose type has no text form is left out of the defaults.
            if (std::optional<std::string> text = DefaultText(*dataDictionary, key))
                defaults.insert_or_assign(key, std::move(*text));
        }
    }
    Engine::CloudRemoteConfig& config = client->RemoteConfig();
    // Set before the fetch, so a key the backend does not define resolves to the dictionary's own
    // value.
    config.SetDefaults(std::move(defaults));
    Engine::Ref<FirebaseRemoteConfigManager> self(this);
    // `config` is captured by reference, so the client must outlive the fetch.
    config.Fetch([self, &config](const Engine::CloudOutcome<Engine::CloudRemoteConfig::Values>& task) {
        if (self) self->Log(task, "FetchAsync");
        // Activated whatever the fetch gave, so that values kept from before apply.
        config.Activate([self](const Engine::CloudOutcome<bool>&) {
            // Neither outcome is examined: a failed fetch still ends here. The dictionary is
            // filled before the raise, so subscribers read the new values.
            State().isActivated = true;
            if (self) self->UpdateDataDictionary();
            State().onActivate.Raise();
        });
    });
}

void FirebaseRemoteConfigManager::UpdateDataDictionary() {
    Engine::CloudClient* client = BackendClient();
    if (!dataDictionary || !client) return;
    for (const std::string& key : dataDictionary->Keys()) {
        // The guard sits inside the loop, so one value that fails to convert does not stop the
        // keys after it.
        try {
            CopyValue(*dataDictionary, key, client->RemoteConfig().GetValue(key));
        } catch (const std::exception& failure) {
            Engine::Log::Error("{}", failure.what());
        }
    }
    // Readers see the dictionary through its lookup, which is built from the entries.
    dataDictionary->OnAfterDeserialize();
}

}  // namespace Ostrello

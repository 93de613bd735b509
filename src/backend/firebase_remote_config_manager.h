#pragma once

#include <functional>
#include <string_view>

#include "backend/firebase_asset.h"
#include "foundation/application/callback_list.h"
#include "foundation/entities/data_dictionary.h"

namespace Ostrello {

/// Lets the backend override the game's tunable values: the values and their defaults are one data
/// dictionary, whose entries are the defaults of the configuration; once the backend's values are
/// fetched and activated they are written back into it, each as the type its entry holds.
class FirebaseRemoteConfigManager : public BaseFirebaseAsset<FirebaseRemoteConfigManager> {
public:
    static constexpr std::string_view FullName = "Ostrello.Firebase.FirebaseRemoteConfigManager";
    static void Describe(Engine::TypeBuilder<FirebaseRemoteConfigManager>& type);

    /// Fetches and activates the configuration once the backend is ready; bound in a start-up scene.
    void Initialize();
    /// Copies the active values into `dataDictionary`: floats, ints, truth values and texts only. A value
    /// that does not convert is logged and leaves its entry alone.
    void UpdateDataDictionary();

    static bool IsActivated() { return State().isActivated; }
    /// Subscribes `callback`, and calls it at once when the values are already activated.
    static CallbackList::Id RegisterOnActivateEvent(const std::function<void()>& callback,
                                                    const Engine::Object* owner = nullptr);
    static void UnregisterOnActivateEvent(CallbackList::Id id) { State().onActivate.Unsubscribe(id); }
    static CallbackList& OnActivate() { return State().onActivate; }

    Engine::Ref<DataDictionary> dataDictionary;

private:
    struct RunState {
        bool isActivated = false;
        CallbackList onActivate;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }

    void FetchAndActivate();
};

}  // namespace Ostrello

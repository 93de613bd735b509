#pragma once

#include <functional>
#include <string_view>

#include "backend/firebase_asset.h"
#include "foundation/application/callback_list.h"

namespace Engine {
class CloudAuth;
class CloudClient;
}  // namespace Engine

namespace Ostrello {

/// Starts the backend client: checks that it can reach a backend, then keeps the client and its
/// account service and announces, once and for good, that the backend is ready.
class FirebaseManager : public BaseFirebaseAsset<FirebaseManager> {
public:
    static constexpr std::string_view FullName = "Ostrello.Firebase.FirebaseManager";
    static void Describe(Engine::TypeBuilder<FirebaseManager>& type);

    /// Begins the check; bound in a start-up scene.
    void Initialize();

    static bool IsReady() { return State().isReady; }
    /// Subscribes `callback` to `OnReady`, and calls it at once when the backend is already ready, so
    /// that it runs exactly once either way. An empty callback is ignored.
    static CallbackList::Id RegisterOnReadyEvent(const std::function<void()>& callback,
                                                 const Engine::Object* owner = nullptr);
    static void UnregisterOnReadyEvent(CallbackList::Id id) { State().onReady.Unsubscribe(id); }
    static CallbackList& OnReady() { return State().onReady; }

    /// The client and its account service once ready; null before.
    static Engine::CloudClient* app() { return State().app; }
    static Engine::CloudAuth* auth() { return State().auth; }

private:
    struct RunState {
        bool isReady = false;
        CallbackList onReady;
        Engine::CloudClient* app = nullptr;
        Engine::CloudAuth* auth = nullptr;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }
};

}  // namespace Ostrello

/*
 * Checks that the backend client's services are available and, on success, publishes the client
 * and its account service in state shared by the whole run. Until then app() and auth() give null,
 * and callbacks registered early wait; later ones are called as they register. A missing client or
 * failed check ends the start-up with at most a log line.
 */
#include "backend/firebase_manager.h"

#include "base/log.h"
#include "engine/application.h"
#include "platform/cloud/cloud_client.h"

namespace Ostrello {

void FirebaseManager::Describe(Engine::TypeBuilder<FirebaseManager>& type) {
    DescribeBase(type);
    type.Method("Initialize", &FirebaseManager::Initialize);
}

void FirebaseManager::Initialize() {
    Engine::Application* application = Engine::Application::CurrentOrNull();
    Engine::CloudClient* client = application ? application->Cloud() : nullptr;
    if (!client) {
        if (debug) Engine::Log::Error("Could not resolve all Firebase dependencies: {}", "Unavailable");
        return;
    }
    client->SetLogLevel(Engine::Log::Level::Error);
    Engine::Ref<FirebaseManager> self(this);
    client->CheckDependencies([self, client](Engine::CloudDependencyStatus status) {
        bool logs = self && self->debug;
        if (status != Engine::CloudDependencyStatus::Available) {
            if (logs)
                Engine::Log::Error("Could not resolve all Firebase dependencies: {}",
                                   Engine::CloudDependencyStatusName(status));
            return;
        }
        // The pointers and the flag are stored before the raise, so a subscriber already finds
        // app(), auth() and IsReady() settled.
        RunState& state = State();
        state.app = client;
        state.auth = &client->Auth();
        state.isReady = true;
        state.onReady.Raise();
        if (logs) self->Log("Firebase is ready to use.");
    });
}

CallbackList::Id FirebaseManager::RegisterOnReadyEvent(const std::function<void()>& callback,
                                                       const Engine::Object* owner) {
    return State().onReady.SubscribeAndCallIf(IsReady(), owner, callback);
}

}  // namespace Ostrello

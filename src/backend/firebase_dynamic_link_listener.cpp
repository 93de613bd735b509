#include "backend/firebase_dynamic_link_listener.h"

#include "backend/backend_client.h"
#include "platform/cloud/cloud_client.h"

namespace Ostrello {

void FirebaseDynamicLinkListener::Describe(Engine::TypeBuilder<FirebaseDynamicLinkListener>& type) {
    type.Method("OnDynamicLink", &FirebaseDynamicLinkListener::OnDynamicLink);
}

void FirebaseDynamicLinkListener::OnStarted() {
    Engine::CloudClient* client = BackendClient();
    if (!client) return;
    // Never removed: the handler outlives this component, so it holds only a weak handle.
    Engine::Ref<FirebaseDynamicLinkListener> self(this);
    client->DynamicLinkReceived().Subscribe([self](const std::string& link) {
        if (self) self->OnDynamicLink(link);
    });
}

void FirebaseDynamicLinkListener::OnDynamicLink(const std::string& /*link*/) {}

}  // namespace Ostrello

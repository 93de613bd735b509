/*
 * Chains two events, an account login and then an activation of the remote configuration, and
 * answers the second by copying one configuration value into `value` and triggering the tracker.
 */
#include "backend/remote_config_analytics_event.h"

#include "backend/backend_client.h"
#include "backend/firebase_account_manager.h"
#include "backend/firebase_remote_config_manager.h"
#include "platform/cloud/cloud_client.h"

namespace Ostrello {

void RemoteConfigAnalyticsEvent::Describe(Engine::TypeBuilder<RemoteConfigAnalyticsEvent>& type) {
    type.Field("eventTracker", &RemoteConfigAnalyticsEvent::eventTracker)
        .Field("configKey", &RemoteConfigAnalyticsEvent::configKey)
        .Field("value", &RemoteConfigAnalyticsEvent::value);
}

void RemoteConfigAnalyticsEvent::OnStarted() {
    Component::OnStarted();
    // Both subscriptions end with this component.
    FirebaseAccountManager::RegisterOnAccountLoginEvent(
        [this](bool) {
            FirebaseRemoteConfigManager::RegisterOnActivateEvent([this] { OnActivate(); }, this);
        },
        this);
}

void RemoteConfigAnalyticsEvent::OnActivate() {
    // The value must be stored before the trigger, since the tracker's parameters read it from
    // here. Without a client the last value stays and the event is still sent.
    if (Engine::CloudClient* client = BackendClient())
        value = client->RemoteConfig().GetValue(configKey).StringValue();
    if (eventTracker) eventTracker->TriggerEvent();
}

}  // namespace Ostrello

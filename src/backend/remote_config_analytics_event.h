#pragma once

#include <string>

#include "backend/firebase_analytics_event_tracker.h"

namespace Ostrello {

/// Sends one event carrying a configuration value once the configuration is active, after every
/// sign-in; the tracker's parameters read the value from `value`.
class RemoteConfigAnalyticsEvent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RemoteConfigAnalyticsEvent>& type);

    Engine::Ref<FirebaseAnalyticsEventTracker> eventTracker;
    std::string configKey;
    /// The last value read.
    std::string value;

protected:
    void OnStarted() override;

private:
    void OnActivate();
};

}  // namespace Ostrello

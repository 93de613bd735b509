#pragma once

#include "backend/firebase_analytics_event_tracker.h"

namespace Ostrello {

/// Sends its event when the reward prompt becomes visible.
class RewardPromptAnalyticsEvent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RewardPromptAnalyticsEvent>& type);

    void RewardedAdsVisibile(bool isVisible);

    Engine::Ref<FirebaseAnalyticsEventTracker> firebaseAnalyticsEventTracker;
};

}  // namespace Ostrello

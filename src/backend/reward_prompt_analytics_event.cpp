/*
 * Passes a visibility change of the reward prompt on to an analytics tracker.
 */
#include "backend/reward_prompt_analytics_event.h"

namespace Ostrello {

void RewardPromptAnalyticsEvent::Describe(Engine::TypeBuilder<RewardPromptAnalyticsEvent>& type) {
    type.Field("firebaseAnalyticsEventTracker", &RewardPromptAnalyticsEvent::firebaseAnalyticsEventTracker)
        .Method("RewardedAdsVisibile", &RewardPromptAnalyticsEvent::RewardedAdsVisibile);
}

void RewardPromptAnalyticsEvent::RewardedAdsVisibile(bool isVisible) {
    // Hiding sends nothing and an unset tracker is ignored; each call with true sends the event
    // again.
    if (isVisible && firebaseAnalyticsEventTracker) firebaseAnalyticsEventTracker->TriggerEvent();
}

}  // namespace Ostrello

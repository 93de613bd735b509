/*
 * Turns tutorial keys into analytics events and keeps a running total of tutorial time in
 * persistent storage. A shown key and a completed step reach the same handler, which also adds and
 * reports the time when the key is the home button's. Each tracker loads the stored total when it
 * starts and writes it back through `AddRunTime`, while the mark of what has been counted belongs
 * to the run and is shared.
 */
#include "extras/tutorials/tutorial_analytics_tracker.h"

#include "backend/firebase_analytics_event_tracker.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "extras/tutorials/base_tutorial.h"
#include "extras/tutorials/guided_tutorial_manager.h"
#include "foundation/application/persistent_data.h"

namespace {

// The game time up to which this run's tutorial time has been added: every tracker of the run adds
// only what came after it, so no second counts twice.
struct CountedTime {
    double until = 0;
};

}  // namespace

void TutorialAnalyticsTracker::Describe(Engine::TypeBuilder<TutorialAnalyticsTracker>& type) {
    type.Field("tutorialAnalyticsEventTracker", &TutorialAnalyticsTracker::tutorialAnalyticsEventTracker)
        .Field("tutorialTimeAnalyticsEventTracker",
               &TutorialAnalyticsTracker::tutorialTimeAnalyticsEventTracker)
        .Field("gardenTutorial", &TutorialAnalyticsTracker::gardenTutorial)
        .Field("totalTutorialTime", &TutorialAnalyticsTracker::totalTutorialTime)
        .Method("OnShowTutorial", &TutorialAnalyticsTracker::OnShowTutorial);
}

void TutorialAnalyticsTracker::OnStarted() {
    Component::OnStarted();
    // The subscriptions end with this component.
    const auto show = [this](const std::string& key) { OnShowTutorial(key); };
    GuidedTutorialManager::onShowTutorial().Subscribe(this, show);
    GuidedTutorialManager::onTutorialStepComplete().Subscribe(this, show);
    totalTutorialTime = Ostrello::PersistentData::GetFloat(TutorialTimeKey, 0);
}

void TutorialAnalyticsTracker::OnShowTutorial(const std::string& tutorialKey) {
    if (!tutorialKey.empty() && tutorialAnalyticsEventTracker)
        tutorialAnalyticsEventTracker->TriggerEvent("Onboarding_" + tutorialKey);
    if (tutorialKey != HomeButtonKey) return;
    // The total is stored before the event goes out, so whatever reads it then finds the time up
    // to now.
    AddRunTime();
    if (tutorialTimeAnalyticsEventTracker) tutorialTimeAnalyticsEventTracker->TriggerEvent();
}

void TutorialAnalyticsTracker::OnDestroyed() {
    // Once the garden tutorial is complete, later play is no longer tutorial time. With no garden
    // tutorial set, the time is added regardless.
    if (!gardenTutorial || !gardenTutorial->TutorialCompleted()) AddRunTime();
    Component::OnDestroyed();
}

void TutorialAnalyticsTracker::AddRunTime() {
    double& counted = Engine::World::Current().RunStatic<CountedTime>().until;
    const double now = Engine::Time::GameTime();
    // If one tracker counted up to 40 s and the next gets here at 65 s, only 25 s are added.
    if (now > counted) {
        totalTutorialTime += static_cast<float>(now - counted);
        counted = now;
    }
    Ostrello::PersistentData::SetFloat(TutorialTimeKey, totalTutorialTime);
}

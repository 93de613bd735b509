#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Ostrello {
class FirebaseAnalyticsEventTracker;
}
class BaseTutorial;

/// Sends an event for every tutorial key shown and every chain completed, and keeps the time the
/// player has spent in the tutorials under "TutorialTime", sent once the garden's home button is
/// reached.
class TutorialAnalyticsTracker : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TutorialAnalyticsTracker>& type);

    static constexpr const char* TutorialTimeKey = "TutorialTime";
    static constexpr const char* HomeButtonKey = "HomeButton";

    void OnShowTutorial(const std::string& tutorialKey);

    Engine::Ref<Ostrello::FirebaseAnalyticsEventTracker> tutorialAnalyticsEventTracker;
    Engine::Ref<Ostrello::FirebaseAnalyticsEventTracker> tutorialTimeAnalyticsEventTracker;
    Engine::Ref<BaseTutorial> gardenTutorial;
    float totalTutorialTime = 0;  // seconds

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void AddRunTime();
};

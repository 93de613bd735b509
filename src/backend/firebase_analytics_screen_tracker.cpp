/*
 * Tells analytics which screen is showing as panels are enabled and disabled. Trackers share one
 * history in the world's run state, so a panel that closes can report the screen another tracker
 * recorded. The history changes even when nobody is signed in; only the report is held back.
 */
#include "backend/firebase_analytics_screen_tracker.h"

#include "backend/backend_client.h"
#include "backend/firebase_account_manager.h"
#include "platform/cloud/cloud_client.h"

namespace Ostrello {

void FirebaseAnalyticsScreenTracker::Describe(Engine::TypeBuilder<FirebaseAnalyticsScreenTracker>& type) {
    type.Field("screenName", &FirebaseAnalyticsScreenTracker::screenName)
        .Field("screenClass", &FirebaseAnalyticsScreenTracker::screenClass)
        .Field("ignoreFirstOnEnabled", &FirebaseAnalyticsScreenTracker::ignoreFirstOnEnabled)
        .Field("ignoreFirstOnDisabled", &FirebaseAnalyticsScreenTracker::ignoreFirstOnDisabled)
        .Field("setScreenOnEnabled", &FirebaseAnalyticsScreenTracker::setScreenOnEnabled)
        .Field("setPreviousOnDisabled", &FirebaseAnalyticsScreenTracker::setPreviousOnDisabled)
        .Field("cacheScreen", &FirebaseAnalyticsScreenTracker::cacheScreen)
        .Method("SetCurrentScreen", &FirebaseAnalyticsScreenTracker::SetCurrentScreen)
        .Method("SetPreviousScreen", &FirebaseAnalyticsScreenTracker::SetPreviousScreen);
}

void FirebaseAnalyticsScreenTracker::OnEnabled() {
    // The first enabling is swallowed once in the component's life; the flag is never reset, so
    // later ones report. `OnDisabled` works alike with its own flag.
    if (ignoreFirstOnEnabled && !ignoredOnEnabled_) {
        ignoredOnEnabled_ = true;
    } else if (setScreenOnEnabled) {
        SetCurrentScreen();
    }
}

void FirebaseAnalyticsScreenTracker::OnDisabled() {
    if (ignoreFirstOnDisabled && !ignoredOnDisabled_) {
        ignoredOnDisabled_ = true;
    } else if (setPreviousOnDisabled) {
        SetPreviousScreen();
    }
}

void FirebaseAnalyticsScreenTracker::SetCurrentScreen() {
    History& screens = Screens();
    if (cacheScreen) {
        // The current screen must be copied before it is overwritten. With "Map" current, a "Shop"
        // tracker leaves "Map" as previous and "Shop" as current.
        screens.PreviousScreenName = screens.CurrentScreenName;
        screens.PreviousScreenClass = screens.CurrentScreenClass;
        screens.CurrentScreenName = screenName;
        screens.CurrentScreenClass = screenClass;
    }
    Report(screenName, screenClass);
}

void FirebaseAnalyticsScreenTracker::SetPreviousScreen() {
    History& screens = Screens();
    if (cacheScreen) {
        // Going back from "Shop" makes "Map" current and empties the previous entry, so a second
        // step back in a row reports empty names.
        screens.CurrentScreenName = screens.PreviousScreenName;
        screens.CurrentScreenClass = screens.PreviousScreenClass;
        screens.PreviousScreenName.clear();
        screens.PreviousScreenClass.clear();
    }
    // Without `cacheScreen` the history is untouched, so this reports the screen last recorded
    // there.
    Report(screens.CurrentScreenName, screens.CurrentScreenClass);
}

void FirebaseAnalyticsScreenTracker::Report(const std::string& name, const std::string& className) {
    Engine::CloudClient* client = BackendClient();
    if (FirebaseAccountManager::IsLoggedIn() && client) client->Analytics().SetCurrentScreen(name, className);
}

}  // namespace Ostrello

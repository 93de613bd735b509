#pragma once

#include <string>

#include "backend/firebase_analytics_event_tracker.h"
#include "foundation/entities/entity.h"

/// Sends an event for every animal or seed entry of the compendium that the player unlocks; the
/// tracker's parameters read the entry's name from `entryName`.
class CompendiumEntryUnlockTracker : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CompendiumEntryUnlockTracker>& type);

    void OnEntryUnlock(Ostrello::Entity& entity);

    Engine::Ref<Ostrello::FirebaseAnalyticsEventTracker> entryUnlockAnalyticsEventTracker;
    Engine::Ref<Ostrello::Entity> animalEntity;
    Engine::Ref<Ostrello::Entity> seedEntity;
    /// The name of the entry unlocked last.
    std::string entryName;

protected:
    void OnStarted() override;
};

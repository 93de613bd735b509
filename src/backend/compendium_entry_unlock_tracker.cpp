/*
 * Listens for unlocked entities and, for those that match the animal or seed reference, fires the
 * analytics tracker with the entry's name.
 */
#include "backend/compendium_entry_unlock_tracker.h"

void CompendiumEntryUnlockTracker::Describe(Engine::TypeBuilder<CompendiumEntryUnlockTracker>& type) {
    type.Field("entryUnlockAnalyticsEventTracker",
               &CompendiumEntryUnlockTracker::entryUnlockAnalyticsEventTracker)
        .Field("animalEntity", &CompendiumEntryUnlockTracker::animalEntity)
        .Field("seedEntity", &CompendiumEntryUnlockTracker::seedEntity)
        .Field("entryName", &CompendiumEntryUnlockTracker::entryName);
}

void CompendiumEntryUnlockTracker::OnStarted() {
    Component::OnStarted();
    // The subscription ends with this component.
    Ostrello::Entity::onEntityUnlocked().Subscribe(this, &CompendiumEntryUnlockTracker::OnEntryUnlock);
}

void CompendiumEntryUnlockTracker::OnEntryUnlock(Ostrello::Entity& entity) {
    // An unset reference matches nothing.
    bool entry = (animalEntity && entity.IsEntity(animalEntity.Get())) ||
                 (seedEntity && entity.IsEntity(seedEntity.Get()));
    if (!entry) return;
    // The name is stored before the event fires, because a parameter bound to this field is read
    // while `TriggerEvent` runs.
    entryName = entity.Name();
    if (entryUnlockAnalyticsEventTracker) entryUnlockAnalyticsEventTracker->TriggerEvent();
}

/*
 * Raises the event while the stored flag is 0; objects with the same `prefsKey` share that flag.
 */
#include "extras/onboarding/tutorial_event.h"

#include "foundation/application/persistent_data.h"

namespace Ostrello {

void TutorialEvent::Describe(Engine::TypeBuilder<TutorialEvent>& type) {
    type.Field("prefsKey", &TutorialEvent::prefsKey)
        .Field("markAsComplete", &TutorialEvent::markAsComplete)
        .Field("tutorialEvent", &TutorialEvent::tutorialEvent)
        .Method("TryPlay", &TutorialEvent::TryPlay);
}

bool TutorialEvent::Completed() const { return PersistentData::GetInt(prefsKey, 0) != 0; }

void TutorialEvent::TryPlay() {
    if (PersistentData::GetInt(prefsKey, 0) == 0) tutorialEvent.Invoke();
    // Set after the event, so a listener asking `Completed` meanwhile still gets the old answer.
    if (markAsComplete) PersistentData::SetInt(prefsKey, 1);
}

}  // namespace Ostrello

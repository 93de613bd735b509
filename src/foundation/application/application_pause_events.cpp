/*
 * Receives the engine's pause and focus callbacks and invokes the matching event of each pair.
 */
#include "foundation/application/application_pause_events.h"

namespace Ostrello {

void ApplicationPauseEvents::Describe(Engine::TypeBuilder<ApplicationPauseEvents>& type) {
    type.Field("onPause", &ApplicationPauseEvents::onPause)
        .Field("onResume", &ApplicationPauseEvents::onResume)
        .Field("onFocusLost", &ApplicationPauseEvents::onFocusLost)
        .Field("onFocusGained", &ApplicationPauseEvents::onFocusGained);
}

// Both operands are members of the same type, so the choice yields the member itself and its own
// listeners are invoked, not a copy's.
void ApplicationPauseEvents::OnPauseChanged(bool paused) { (paused ? onPause : onResume).Invoke(); }

void ApplicationPauseEvents::OnFocusChanged(bool hasFocus) {
    (hasFocus ? onFocusGained : onFocusLost).Invoke();
}

}  // namespace Ostrello

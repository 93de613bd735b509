/*
 * Runs a display as a timed step: the routine shows it, waits `showTime` and then marks it
 * complete.
 */
#include "foundation/display/sequence_display.h"

#include "foundation/application/yielder.h"

namespace Ostrello {

void SequenceDisplay::Describe(Engine::TypeBuilder<SequenceDisplay>& type) {
    type.Field("priority", &SequenceDisplay::priority)
        .Field("showTime", &SequenceDisplay::showTime)
        .Method("BeforeTask", &SequenceDisplay::BeforeTask)
        .Method("SkipTask", &SequenceDisplay::SkipTask);
}

void SequenceDisplay::BeforeTask() { GetSceneObject().SetActive(false); }

Engine::Routine SequenceDisplay::StartTask() {
    // The runner's host may outlive this display.
    Engine::Ref<SequenceDisplay> self = this;
    // Cleared before showing, so that a display played again does not still count as complete from
    // its last run.
    complete_ = false;
    Show();
    co_await Yielder::Get(showTime);
    if (self) complete_ = true;
}

}  // namespace Ostrello

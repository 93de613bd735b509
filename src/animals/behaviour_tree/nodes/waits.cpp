/*
 * Registers the settings of two waiting leaves and runs the pause, whose `paused_` flag is raised
 * in `Begin` and polled by `Tick`.
 */
#include "animals/behaviour_tree/nodes/waits.h"

namespace Ostrello {

void Wait::Describe(Engine::TypeBuilder<Wait>& type) { type.Field("time", &Wait::time); }

void Pause::Describe(Engine::TypeBuilder<Pause>& type) {
    type.Field("pause", &Pause::pause)
        .Field("setDebug", &Pause::setDebug)
        .Property("Paused", &Pause::Paused, &Pause::SetPaused)
        .Method("Paused", &Pause::SetPaused);
}

void Pause::Begin() {
    LeafNode::Begin();
    // Leaves `paused_` as it stands, so a hold set through `SetPaused` still counts.
    if (!pause) return;
    paused_ = true;
    if (setDebug) machine->debug = true;
}

int Pause::Tick() {
    if (paused_) return RUNNING;
    if (setDebug) machine->debug = false;
    return SUCCESS;
}

}  // namespace Ostrello

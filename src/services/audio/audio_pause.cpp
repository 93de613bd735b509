/*
 * Counts the enabled audio pauses of the run and keeps the audio listener paused while that count
 * is above zero.
 */
#include "services/audio/audio_pause.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/world.h"

namespace Ostrello {
namespace {
struct Pauses {
    int pauseCount = 0;
};
int& Count() { return Engine::World::Current().RunStatic<Pauses>().pauseCount; }
}  // namespace

int AudioPause::PauseCount() { return Count(); }

void AudioPause::OnEnabled() {
    Component::OnEnabled();
    ++Count();
    Engine::AudioListener::SetPaused(true);
}

void AudioPause::OnDisabled() {
    Component::OnDisabled();
    // With two pauses enabled, the first to go leaves a count of 1, so the sound stays held.
    if (--Count() == 0) Engine::AudioListener::SetPaused(false);
}

}  // namespace Ostrello

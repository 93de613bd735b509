/*
 * Passes the global volume and pause on to the current world's device, and keeps a listener
 * registered there only while it is enabled; even reading a value opens a silent device when none
 * is open.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_device.h"

namespace Engine {

void AudioListener::Describe(TypeBuilder<AudioListener>&) {}

float AudioListener::Volume() { return AudioDevice::Current().Volume(); }

void AudioListener::SetVolume(float volume) { AudioDevice::Current().SetVolume(volume); }

bool AudioListener::Paused() { return AudioDevice::Current().Paused(); }

void AudioListener::SetPaused(bool paused) { AudioDevice::Current().SetPaused(paused); }

void AudioListener::OnEnabled() {
    Component::OnEnabled();
    AudioDevice::Current().AddListener(*this);
}

void AudioListener::OnDisabled() {
    Component::OnDisabled();
    AudioDevice::Current().RemoveListener(*this);
}

}  // namespace Engine

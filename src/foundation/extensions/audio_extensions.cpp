/*
 * Copies a fixed set of playback settings from one audio source to another; a setting not listed
 * here is not assigned on the target.
 */
#include "foundation/extensions/audio_extensions.h"

#include "engine/audio/audio_source.h"

namespace Ostrello::ExtensionMethods {

void CopySettings(Engine::AudioSource& to, const Engine::AudioSource& from) {
    to.outputAudioMixerGroup = from.outputAudioMixerGroup;
    to.SetVolume(from.Volume());
    to.loop = from.loop;
    to.mute = from.mute;
    to.bypassEffects = from.bypassEffects;
    to.playOnStart = from.playOnStart;
}

}  // namespace Ostrello::ExtensionMethods

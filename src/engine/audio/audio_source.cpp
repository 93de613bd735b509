/*
 * Plays one main clip and any number of overlapping one-shots through voices of the audio device.
 * The source keeps only voice ids, where 0 means none; Play and PlayOneShot start voices and add
 * the source to the device, and Refresh then pushes the current settings and releases voices that
 * have ended. An id must be released before it is dropped, which Play, Stop and Refresh each do.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    // Volume is a property, not a field, so that values set this way pass through the clamp in
    // SetVolume.
    type.Field("clip", &AudioSource::clip)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnStart", &AudioSource::playOnStart)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

AudioDevice::VoiceSettings AudioSource::Settings(float volumeScale, bool looping) const {
    AudioDevice::VoiceSettings settings;
    float group = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
    // A volume of 0.5, a scale of 0.5 and a group at -20 dB give 0.5 * 0.5 * 0.1 = 0.025. Muting
    // only zeroes the gain; the voice itself is left running.
    settings.gain = mute ? 0.0f : volume_ * volumeScale * group;
    settings.pitch = pitch;
    settings.loop = looping;
    settings.position = GetTransform().Position();
    settings.spatialBlend = spatialBlend;
    return settings;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("{}: a disabled audio source cannot play", GetSceneObject().Path());
        return;
    }
    AudioDevice& device = AudioDevice::Current();
    device.Release(voice_);
    voice_ = 0;
    paused_ = false;
    playing_ = clip;
    // The start position serves one Play only, and is used up even when there is no clip.
    float from = startTime_;
    startTime_ = 0;
    if (!clip) return;
    voice_ = device.Start(*clip, Settings(1, loop), from, false);
    device.AddSource(*this);
}

void AudioSource::Stop() {
    startTime_ = 0;
    paused_ = false;
    if (!voice_ && oneShots_.empty()) return;
    AudioDevice& device = AudioDevice::Current();
    device.Release(voice_);
    voice_ = 0;
    for (const OneShot& shot : oneShots_) device.Release(shot.voice);
    oneShots_.clear();
}

// Holds the clip's voice only; one-shots play on.
void AudioSource::Pause() {
    if (!voice_ || paused_) return;
    paused_ = true;
    AudioDevice::Current().Hold(voice_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioDevice::Current().Hold(voice_, false);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    AudioDevice& device = AudioDevice::Current();
    AudioDevice::VoiceId voice = device.Start(*oneShot, Settings(volumeScale, false), 0, false);
    if (!voice) return;
    // The scale is kept so that Refresh can work out the gain again from the source's current
    // volume.
    oneShots_.push_back({voice, volumeScale, oneShot});
    device.AddSource(*this);
}

bool AudioSource::IsPlaying() const {
    if (!voice_ && oneShots_.empty()) return false;
    AudioDevice& device = AudioDevice::Current();
    if (voice_ && !paused_ && device.IsActive(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return device.IsActive(shot.voice); });
}

float AudioSource::Time() const {
    if (!voice_) return startTime_;
    return static_cast<float>(AudioDevice::Current().Offset(voice_));
}

void AudioSource::SetTime(float seconds) {
    AudioDevice& device = AudioDevice::Current();
    // A sounding clip jumps; otherwise the position is stored for the next Play, with negative
    // values raised to 0.
    if (voice_ && device.IsActive(voice_))
        device.Seek(voice_, seconds);
    else
        startTime_ = std::max(0.0f, seconds);
}

bool AudioSource::Refresh(AudioDevice& device) {
    // Ended voices are dropped first, so that settings go only to voices still active.
    if (voice_ && !device.IsActive(voice_)) {
        device.Release(voice_);
        voice_ = 0;
        paused_ = false;
    }
    if (voice_ && playing_) device.Update(voice_, Settings(1, loop));
    // The predicate also releases the voice, which works because each entry is tested exactly
    // once.
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        if (device.IsActive(shot.voice)) return false;
        device.Release(shot.voice);
        return true;
    });
    // One-shots follow the source's volume and place.
    for (const OneShot& shot : oneShots_)
        if (shot.clip) device.Update(shot.voice, Settings(shot.volumeScale, false));
    return voice_ || !oneShots_.empty();
}

void AudioSource::OnStarted() {
    Component::OnStarted();
    if (playOnStart && clip) Play();
}

void AudioSource::OnDisabled() {
    Component::OnDisabled();
    // Without this, voices would sound on for a disabled source. This class does not start them
    // again when it is enabled.
    Stop();
}

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// Plays a clip from a scene object, through a mixer group, heard as 2D or at the object's place.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputAudioMixerGroup;  // none: straight to the output
    float pitch = 1;                             // playback speed; 2 is an octave up
    bool loop = false;
    bool mute = false;  // silent, while time goes on
    bool playOnStart = true;
    /// The mixer applies no effects, so there is nothing yet to bypass; kept so that settings copy whole.
    bool bypassEffects = false;
    /// 0: heard at the listener (2D); 1: at the object's position. A stereo clip is never placed.
    float spatialBlend = 0;

    /// Linear, 0..1; values outside are clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// Starts `clip` from the position set with `SetTime` (else the start); a playing clip restarts.
    void Play();
    /// Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `oneShot` once beside the clip, at `volumeScale` times this source's volume.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    /// From `Play` until the clip has ended (never, when looping), or while a one-shot plays; paused
    /// sources are not playing, though under the listener's global pause they are.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

protected:
    void OnStarted() override;
    void OnDisabled() override;

private:
    friend class AudioDevice;
    struct OneShot {
        AudioDevice::VoiceId voice;
        float volumeScale;
        Ref<AudioClip> clip;
    };

    AudioDevice::VoiceSettings Settings(float volumeScale, bool looping) const;
    /// Pushes the settings to the voices and lets ended ones go; false once none is left.
    bool Refresh(AudioDevice& device);

    float volume_ = 1;
    AudioDevice::VoiceId voice_ = 0;
    Ref<AudioClip> playing_;
    std::vector<OneShot> oneShots_;
    float startTime_ = 0;  // seconds; where the next `Play` begins
    bool paused_ = false;
};

}  // namespace Engine

#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Ostrello {

/// Plays the run's one music track: a new track fades in while the current one fades out.
class TrackPlayer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrackPlayer>& type);

    void Play();
    /// Plays `newClip` with `setting`, from `clipIn` seconds, fading it in over `fadeTime` and the
    /// current track out. A current track whose source has since been handed out for another sound
    /// is left alone.
    void PlayClip(Engine::AudioClip* newClip);

    /// The source of the current track, shared by all track players; none before the first.
    static Engine::AudioSource* TrackSource();

    bool playOnEnabled = true;
    float fadeTime = 3;  // seconds
    float clipIn = 0;    // seconds into the clip where the track starts
    Engine::Ref<Engine::AudioClip> clip;
    Engine::Ref<Engine::AudioSource> setting;

protected:
    void OnEnabled() override;
};

}  // namespace Ostrello

#pragma once

#include <cstdint>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Ostrello {

class AudioCollection;

/// Plays clips through the audio manager with its own `setting`, for scenes to bind.
class AudioPlayer : public Engine::Component {
public:
    enum class AudioSpace : std::int32_t {
        LOCAL = 0,  // under the audio manager
        WORLD = 1,  // at this object's position
    };

    static void Describe(Engine::TypeBuilder<AudioPlayer>& type);

    void PlayLocal(Engine::AudioClip* clip);
    void PlayWorld(Engine::AudioClip* clip);
    void PlayRandomLocalAudio(AudioCollection* collection);
    void PlayRandomWorldAudio(AudioCollection* collection);
    void PlayWorldAudioIfNotPlaying(Engine::AudioClip* clip);
    /// Fades the source from its volume to silence over `fadeTime`, then stops it.
    void FadeOutSource(Engine::AudioSource* source);
    /// Plays the clip in `space` and fades it toward `toVolume` over `fadeTime`.
    void FadeAudio(Engine::AudioClip* clip, float fromVolume, float toVolume, AudioSpace space);
    /// Plays the clip as `PlayLocal` does, from silence up to the setting's volume over `fadeTime`.
    void FadeToAudio(Engine::AudioClip* clip);

    Engine::Ref<Engine::AudioSource> setting;
    float fadeTime = 2;  // seconds

private:
    Engine::AudioSource& Local(Engine::AudioClip* clip);
    Engine::AudioSource& World(Engine::AudioClip* clip);
};

}  // namespace Ostrello

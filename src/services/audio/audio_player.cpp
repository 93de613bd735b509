/*
 * Turns play and fade calls on a component into requests to the audio manager, using the
 * component's own `setting` and `fadeTime`. The play methods go through `Local` or `World`, which
 * return the pooled source the manager picked. The methods that also fade hand that same source
 * back to the manager.
 */
#include "services/audio/audio_player.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "services/audio/audio_collection.h"
#include "services/audio/audio_manager.h"

namespace Ostrello {
namespace {

AudioManager& Manager() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) throw std::runtime_error("There is no audio manager while the application quits");
    return *manager;
}

// A missing collection throws, while one without clips only gives false, so the random methods
// stay silent instead of drawing from nothing.
bool CanDraw(const AudioCollection* collection) {
    if (!collection) throw std::invalid_argument("No audio collection was given to play from");
    return collection->HasClips();
}

}  // namespace

void AudioPlayer::Describe(Engine::TypeBuilder<AudioPlayer>& type) {
    type.Field("setting", &AudioPlayer::setting)
        .Field("fadeTime", &AudioPlayer::fadeTime)
        .Method("PlayLocal", &AudioPlayer::PlayLocal)
        .Method("PlayWorld", &AudioPlayer::PlayWorld)
        .Method("PlayRandomLocalAudio", &AudioPlayer::PlayRandomLocalAudio)
        .Method("PlayRandomWorldAudio", &AudioPlayer::PlayRandomWorldAudio)
        .Method("PlayWorldAudioIfNotPlaying", &AudioPlayer::PlayWorldAudioIfNotPlaying)
        .Method("FadeOutSource", &AudioPlayer::FadeOutSource)
        .Method("FadeToAudio", &AudioPlayer::FadeToAudio);
}

Engine::AudioSource& AudioPlayer::Local(Engine::AudioClip* clip) {
    return Manager().PlayLocalAudio(clip, &GetTransform(), setting.Get());
}

Engine::AudioSource& AudioPlayer::World(Engine::AudioClip* clip) {
    // The position is read once, at the call: the sound does not follow the object afterwards.
    return Manager().PlayWorldAudio(clip, GetTransform().Position(), setting.Get());
}

void AudioPlayer::PlayLocal(Engine::AudioClip* clip) { Local(clip); }

void AudioPlayer::PlayWorld(Engine::AudioClip* clip) { World(clip); }

void AudioPlayer::PlayRandomLocalAudio(AudioCollection* collection) {
    if (CanDraw(collection)) Local(collection->Random().Get());
}

void AudioPlayer::PlayRandomWorldAudio(AudioCollection* collection) {
    if (CanDraw(collection)) World(collection->Random().Get());
}

void AudioPlayer::PlayWorldAudioIfNotPlaying(Engine::AudioClip* clip) {
    // The test covers the whole pool, so the clip is also skipped when another player started it.
    if (!Manager().IsPlaying(clip)) World(clip);
}

void AudioPlayer::FadeOutSource(Engine::AudioSource* source) {
    if (!source)
        throw std::invalid_argument("No audio source was given to fade out on " + GetSceneObject().Path());
    Manager().FadeAudio(*source, fadeTime, source->Volume(), 0);
}

void AudioPlayer::FadeAudio(Engine::AudioClip* clip, float fromVolume, float toVolume, AudioSpace space) {
    Engine::AudioSource& source = space == AudioSpace::WORLD ? World(clip) : Local(clip);
    Manager().FadeAudio(source, fadeTime, fromVolume, toVolume);
}

void AudioPlayer::FadeToAudio(Engine::AudioClip* clip) {
    Engine::AudioSource& source = Local(clip);
    // The setting's volume has just been copied to the source, so this is the level to reach. It
    // must be read before the source is silenced, and the silencing must come before the fade,
    // which starts from the current volume: at 0.6, the fade runs from 0 up to 0.6.
    const float volume = source.Volume();
    source.SetVolume(0);
    Manager().FadeAudio(source, fadeTime, 0, volume);
}

}  // namespace Ostrello

/*
 * Picks a clip by index or at random and hands it, with a position and the template source, to the
 * audio manager. The public play methods check `HasClips` before they pick, then meet in `Play`.
 */
#include "services/audio/audio_collection.h"

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "services/audio/audio_manager.h"

namespace Ostrello {

void AudioCollection::Describe(Engine::TypeBuilder<AudioCollection>& type) {
    type.Field("setting", &AudioCollection::setting)
        .Method("PlayClip", &AudioCollection::PlayClip)
        .Method("PlayRandomClip", &AudioCollection::PlayRandomClip)
        .Method("PlayRandomWorldClip", &AudioCollection::PlayRandomWorldClip)
        .Method("PlayRandomLocalClip", &AudioCollection::PlayRandomLocalClip);
}

bool AudioCollection::HasClips() const {
    if (Count() > 0) return true;
    Engine::Log::Warning("The audio collection {} has no clips to play", name);
    return false;
}

void AudioCollection::Play(Engine::AudioClip* clip, Engine::Vector3 position) {
    // Without a manager the request is dropped silently. With one, its `AudioPoolFullException`
    // passes on to the caller when no source is free.
    if (AudioManager* manager = AudioManager::Instance()) manager->PlayWorldAudio(clip, position, Setting());
}

void AudioCollection::PlayClip(int index) {
    if (HasClips()) Play(Get(index).Get(), {0, 0, 0});
}

void AudioCollection::PlayRandomClip() {
    if (HasClips()) Play(Random().Get(), {0, 0, 0});
}

void AudioCollection::PlayRandomWorldClip(Engine::Transform* transform) {
    // Checked before the clips, so a null transform throws even when the collection is empty.
    if (!transform) throw std::invalid_argument("The audio collection " + name + " was given no transform");
    if (HasClips()) Play(Random().Get(), transform->Position());
}

}  // namespace Ostrello

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/object/ref.h"
#include "foundation/collections/collection.h"

namespace Engine {
class AudioSource;
class Transform;
}  // namespace Engine

namespace Ostrello {

/// Clips played through the audio manager with the settings of one template source. An empty
/// collection plays nothing and says so.
class AudioCollection : public Collection<Engine::Ref<Engine::AudioClip>> {
public:
    static void Describe(Engine::TypeBuilder<AudioCollection>& type);

    const Engine::AudioSource* Setting() const { return setting.Get(); }

    /// The clip at `index` modulo the count, at the world origin.
    void PlayClip(int index);
    /// A random clip at the world origin.
    void PlayRandomClip();
    /// A random clip at the transform's world position.
    void PlayRandomWorldClip(Engine::Transform* transform);
    void PlayRandomLocalClip(Engine::Transform* transform) { PlayRandomWorldClip(transform); }

    /// False, with a warning, when there is no clip to play.
    bool HasClips() const;

    Engine::Ref<Engine::AudioSource> setting;

private:
    void Play(Engine::AudioClip* clip, Engine::Vector3 position);
};

}  // namespace Ostrello

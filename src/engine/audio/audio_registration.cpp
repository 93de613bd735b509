/*
 * Adds the sound types to the type registry under their string names. Assets and components are
 * added with their base class, plain structs as records, and each record comes before the asset
 * whose list holds it.
 */
#include "engine/audio/audio_registration.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/object/type_registry.h"
#include "engine/scene/component.h"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Add<AudioClip, Asset>("AudioClip");
    TypeRegistry::Add<AudioMixerGroup, Asset>("AudioMixerGroup");
    TypeRegistry::AddRecord<AudioMixerParameter>("AudioMixerParameter");
    TypeRegistry::Add<AudioMixer, Asset>("AudioMixer");
    TypeRegistry::AddRecord<AudioMixerSnapshotValue>("AudioMixerSnapshotValue");
    TypeRegistry::Add<AudioMixerSnapshot, Asset>("AudioMixerSnapshot");
    TypeRegistry::Add<AudioSource, Component>("AudioSource");
    TypeRegistry::Add<AudioListener, Component>("AudioListener");
}

}  // namespace Engine

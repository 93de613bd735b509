#include "engine/registration.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/asset.h"
#include "engine/graphics/graphics_registration.h"
#include "engine/object/type_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void RegisterEngineTypes() {
    TypeRegistry::Add<SceneObject, SceneObject>("SceneObject");
    TypeRegistry::Add<Component, Component>("Component");
    TypeRegistry::Add<Transform, Component>("Transform");
    TypeRegistry::Add<Asset, Asset>("Asset");
    RegisterGraphicsTypes();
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

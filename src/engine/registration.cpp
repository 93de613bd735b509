/*
 * Makes the engine's types known to the type registry and its file kinds known to the content
 * library. Core scene types and key names are registered directly, and the rest through one
 * function for each module. Importers are keyed by file extension, and those added here turn a
 * path and the file's contents into an asset.
 */
#include "engine/registration.h"

#include <vector>

#include "engine/animation/animation_registration.h"
#include "engine/animation/video_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_registration.h"
#include "engine/audio/note_list.h"
#include "engine/content/asset.h"
#include "engine/content/content_library.h"
#include "engine/graphics/graphics_registration.h"
#include "engine/input/key_code.h"
#include "engine/object/bound_field.h"
#include "engine/object/type_registry.h"
#include "engine/particles/particles_registration.h"
#include "engine/physics/physics_registration.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_registration.h"

namespace Engine {
namespace {

std::unique_ptr<Asset> ImportNoteList(std::string_view path, std::string_view text,
                                      const std::filesystem::path& renderedSounds) {
    // The rendering's file name is made from both the path and the text, so the lookup depends on
    // what the list says now. With no folder given, or when the read yields null, the sound is
    // made from the text instead.
    if (!renderedSounds.empty())
        if (auto made = AudioClip::FromWavFile(path, renderedSounds / NoteList::RenderingName(path, text)))
            return made;
    return AudioClip::FromNoteList(path, text);
}

}  // namespace

void RegisterEngineTypes() {
    TypeRegistry::Add<SceneObject, SceneObject>("SceneObject");
    TypeRegistry::Add<Component, Component>("Component");
    TypeRegistry::Add<Transform, Component>("Transform");
    // Codes run from 0 to just below Count; those without a name are left out, so gaps in the enum
    // add no entries.
    std::vector<std::pair<std::string, KeyCode>> keys;
    for (int code = 0; code < static_cast<int>(KeyCode::Count); ++code)
        if (std::string_view name = KeyName(static_cast<KeyCode>(code)); !name.empty())
            keys.emplace_back(std::string(name), static_cast<KeyCode>(code));
    TypeRegistry::AddEnum("KeyCode", keys);
    TypeRegistry::Add<Asset, Asset>("Asset");
    TypeRegistry::AddRecord<BoundField>("BoundField");
    RegisterGraphicsTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterAnimationTypes();
    RegisterParticleTypes();
    RegisterInterfaceTypes();
}

void AddEngineImporters(ContentLibrary& content, const std::filesystem::path& renderedSounds) {
    AddGraphicsImporters(content);
    content.AddImporter(".wav", [](std::string_view path, std::string_view bytes) -> std::unique_ptr<Asset> {
        // The view is reinterpreted as bytes, not copied, so it is good only as long as the
        // caller's buffer.
        return AudioClip::FromBytes(path, std::as_bytes(std::span(bytes.data(), bytes.size())));
    });
    // The music and the sound effects are written, not recorded: the build renders them once, and
    // a list without a rendering of its current text is rendered as it loads.
    content.AddImporter(".notes", [renderedSounds](std::string_view path, std::string_view text) {
        // The folder is captured by copy because imports run after this function has returned,
        // when the caller's path, perhaps the temporary default argument, may be gone.
        return ImportNoteList(path, text, renderedSounds);
    });
    // Animated pictures are videos; still ones are drawn from SVG or PNG.
    content.AddImporter(".gif", [](std::string_view path, std::string_view bytes) -> std::unique_ptr<Asset> {
        // The clip is built from its own copy of the data, because the view belongs to the caller.
        std::unique_ptr<VideoClip> clip = VideoClip::FromBytes(std::string(bytes));
        // FromBytes is not told the path, so the name is filled in afterwards.
        clip->name = std::string(path);
        return clip;
    });
}

}  // namespace Engine

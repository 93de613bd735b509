/*
 * Tells the type registry about the drawing enums, records, assets and components, and tells the
 * content library how to turn picture and shader files into assets. The two functions are
 * independent of each other: one deals with types and their names, the other with file suffixes.
 * Neither keeps any state here; the results live in the registry and in the library passed in.
 */
#include "engine/graphics/graphics_registration.h"

#include "engine/content/content_library.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/immediate_gui.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/graphics/texture_2d.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/graphics/virtual_camera.h"

namespace Engine {

// Enums and records come first, then assets, then components. The fields themselves are listed in
// each type's own `Describe`, as in `Camera::Describe`, so a new field is added there, while a new
// type or enum value needs an entry here.
void RegisterGraphicsTypes() {
    TypeRegistry::AddEnum<TextureWrap>(
        "TextureWrap",
        {{"Clamp", TextureWrap::Clamp}, {"Repeat", TextureWrap::Repeat}, {"Mirror", TextureWrap::Mirror}});
    TypeRegistry::AddEnum<TextureFilter>(
        "TextureFilter", {{"Nearest", TextureFilter::Nearest}, {"Linear", TextureFilter::Linear}});
    // The numbering of this enum starts at 1, so a zero value matches none of these names.
    TypeRegistry::AddEnum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                                 {"SolidColor", CameraClearFlags::SolidColor},
                                                                 {"Depth", CameraClearFlags::Depth},
                                                                 {"Nothing", CameraClearFlags::Nothing}});
    TypeRegistry::AddEnum<SpriteDrawMode>(
        "SpriteDrawMode", {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}});
    // Each name is paired with its enumerator explicitly, so the order of this list does not
    // decide the values. `ImmediateGui::Label` does arithmetic on the values, which makes the
    // order in the enum's declaration matter.
    TypeRegistry::AddEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                     {"UpperCenter", TextAnchor::UpperCenter},
                                                     {"UpperRight", TextAnchor::UpperRight},
                                                     {"MiddleLeft", TextAnchor::MiddleLeft},
                                                     {"MiddleCenter", TextAnchor::MiddleCenter},
                                                     {"MiddleRight", TextAnchor::MiddleRight},
                                                     {"LowerLeft", TextAnchor::LowerLeft},
                                                     {"LowerCenter", TextAnchor::LowerCenter},
                                                     {"LowerRight", TextAnchor::LowerRight}});
    TypeRegistry::AddEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}});
    // The registered text is "Center" although the enumerator is spelled `Centre`; the string is
    // independent of the C++ name.
    TypeRegistry::AddEnum<TextAlignment>(
        "TextAlignment",
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Centre}, {"Right", TextAlignment::Right}});
    // Records are given no base type, unlike the assets and components below. The three material
    // records are the entries of the lists in `Material`.
    TypeRegistry::AddRecord<GuiStyle>("GuiStyle");
    TypeRegistry::AddRecord<BoneWeight>("BoneWeight");
    TypeRegistry::AddRecord<BindPose>("BindPose");
    TypeRegistry::AddRecord<MaterialFloat>("MaterialFloat");
    TypeRegistry::AddRecord<MaterialColor>("MaterialColor");
    TypeRegistry::AddRecord<MaterialTexture>("MaterialTexture");

    // The second type argument names the base. A base that is itself registered here comes before
    // its derived types: `Texture2D` before `Sprite` and `RenderTexture`, `Renderer` before the
    // renderers built on it.
    TypeRegistry::Add<Texture2D, Asset>("Texture2D");
    TypeRegistry::Add<Sprite, Texture2D>("Sprite");
    TypeRegistry::Add<RenderTexture, Texture2D>("RenderTexture");
    TypeRegistry::Add<Shader, Asset>("Shader");
    TypeRegistry::Add<Material, Asset>("Material");
    TypeRegistry::Add<Mesh, Asset>("Mesh");
    TypeRegistry::Add<SortingLayers, Asset>("SortingLayers");

    TypeRegistry::Add<Camera, Component>("Camera");
    TypeRegistry::Add<Renderer, Component>("Renderer");
    TypeRegistry::Add<SpriteRenderer, Renderer>("SpriteRenderer");
    TypeRegistry::Add<MeshFilter, Component>("MeshFilter");
    TypeRegistry::Add<MeshRenderer, Renderer>("MeshRenderer");
    TypeRegistry::Add<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer");
    TypeRegistry::Add<TrailRenderer, Renderer>("TrailRenderer");
    TypeRegistry::Add<TextMesh, Renderer>("TextMesh");
    TypeRegistry::Add<VirtualCamera, Component>("VirtualCamera");
    TypeRegistry::Add<CameraFollower, Component>("CameraFollower");
}

void AddGraphicsImporters(ContentLibrary& content) {
    // The return type is spelled out so that the lambda yields a pointer to the base `Asset`,
    // whatever more specific pointer the sprite loader returns.
    auto picture = [](std::string_view path, std::string_view bytes) -> std::unique_ptr<Asset> {
        return Sprite::FromBytes(path, bytes);
    };
    // Both suffixes share one importer, which does not look at the format; it hands the path and
    // the bytes on to `Sprite::FromBytes`.
    content.AddImporter(".svg", picture);
    content.AddImporter(".png", picture);
    content.AddImporter(".glsl",
                        [](std::string_view path, std::string_view source) -> std::unique_ptr<Asset> {
                            return Shader::FromBytes(path, source);
                        });
}

}  // namespace Engine

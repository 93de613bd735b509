#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/ref.h"
#include "engine/render/property_table.h"

namespace Engine {

class FontFace;
class GraphicsDevice;
class Material;
class SpriteAtlas;
class Texture;
class Texture2D;

/// One baked light map of the scene: its colour and its direction texture.
struct LightmapData {
    Ref<Texture2D> color;
    Ref<Texture2D> direction;
};

/// The run's drawing state: the device when there is one (none in tests without pixels and in the
/// playtest runner until something needs pixels), the global shader values, and how many pixels
/// a layout unit takes, so that vector art is rasterised sharp at the window's size.
struct GraphicsContext {
    GraphicsDevice* device = nullptr;
    PropertyTable globals;
    /// Pixels per unit of the 1080 x 1920 layout that the art is drawn for.
    float artScale = 0.5f;
    /// The share of `artScale` at which vector art is drawn: the quality level's (`QualitySettings`).
    float textureScale = 1;
    /// Bumped whenever `artScale` or `textureScale` changes enough that vector art must be drawn again.
    int artGeneration = 0;

    /// The scene's light maps, which renderers index (`Renderer::lightmapIndex`). Materials without a
    /// shader of their own are drawn lit by them; shaders read `lightmap` and `lightmapScaleOffset`.
    std::vector<LightmapData> lightmaps;

    GraphicsContext();
    ~GraphicsContext();
    static GraphicsContext& Current();
    /// White, textured, tinted quads: what a renderer without a material draws with.
    Material& DefaultMaterial();
    /// The colour texture of a light map; null for an index with none.
    const Texture* Lightmap(int index);
    /// The game's typeface at a pixel size near `pixelSize` (rounded to a few steps, so that a small
    /// change of scale reuses a face, or to the whole pixel when `exact`, for text drawn at its own
    /// size on the screen); null without a device or the font.
    FontFace* Font(bool bold, float pixelSize, bool exact = false);
    /// The pages that sprites' pictures are packed onto, emptied whenever the art is drawn again;
    /// null without a device.
    SpriteAtlas* Atlas();

private:
    std::unique_ptr<SpriteAtlas> atlas_;
    int atlasArtGeneration_ = 0;
    std::unique_ptr<Material> defaultMaterial_;
    std::unordered_map<int, std::unique_ptr<FontFace>> fonts_;
};

/// Global shader values, read by every material that does not set its own.
namespace GlobalShaderValues {
void SetFloat(std::string_view name, float value);
void SetVector(std::string_view name, Vector4 value);
void SetColor(std::string_view name, Vector4 value);
float GetFloat(std::string_view name);
Vector4 GetVector(std::string_view name);
}  // namespace GlobalShaderValues

}  // namespace Engine

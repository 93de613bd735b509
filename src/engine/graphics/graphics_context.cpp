/*
 * Holds what drawing shares during a run and creates it on first use: the default material, the
 * sprite atlas, font faces and global shader values. Whatever needs pixels checks `device` first
 * and yields null without one. The atlas follows `artGeneration`, so raising that number empties
 * it at the next `Atlas` call.
 */
#include "engine/graphics/graphics_context.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/texture_2d.h"
#include "engine/render/font_face.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Coarser steps at larger sizes keep the number of faces low: 51 becomes 52 (step 2), 69 becomes
// 68 (step 4). Sizes under 6 are raised to 6, exact or not.
int FaceSize(float pixels, bool exact) {
    int size = std::max(6, static_cast<int>(std::lround(pixels)));
    if (exact) return size;
    int step = size <= 32 ? 1 : size <= 64 ? 2 : size <= 128 ? 4 : 8;
    return (size + step / 2) / step * step;
}

}  // namespace

// Defined here because the members' `unique_ptr`s need complete types, which the header only
// forward-declares.
GraphicsContext::GraphicsContext() = default;
GraphicsContext::~GraphicsContext() = default;

GraphicsContext& GraphicsContext::Current() { return World::Current().RunStatic<GraphicsContext>(); }

Material& GraphicsContext::DefaultMaterial() {
    if (!defaultMaterial_) defaultMaterial_ = std::make_unique<Material>();
    return *defaultMaterial_;
}

const Texture* GraphicsContext::Lightmap(int index) {
    if (index < 0 || index >= static_cast<int>(lightmaps.size())) return nullptr;
    Texture2D* color = lightmaps[static_cast<std::size_t>(index)].color.Get();
    return color ? color->GpuTexture() : nullptr;
}

SpriteAtlas* GraphicsContext::Atlas() {
    if (!device) return nullptr;
    // The pages belong to one device, so another device needs a new atlas.
    if (!atlas_ || &atlas_->Device() != device) {
        atlas_ = std::make_unique<SpriteAtlas>(*device);
        atlasArtGeneration_ = artGeneration;
    }
    if (atlasArtGeneration_ != artGeneration) {
        atlas_->Clear();
        atlasArtGeneration_ = artGeneration;
    }
    return atlas_.get();
}

FontFace* GraphicsContext::Font(bool bold, float pixelSize, bool exact) {
    if (!device) return nullptr;
    int size = FaceSize(pixelSize, exact);
    // The lowest bit tells bold from regular: size 20 gives 40 or 41.
    int key = size * 2 + (bold ? 1 : 0);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.get();
    std::unique_ptr<FontFace> face;
    if (auto file = FontFace::FindTypeface(bold ? "Bold" : "Regular"))
        face = FontFace::Open(*device, *file, size);
    if (!face) Log::Warning("The game's typeface is not installed; text is not drawn");
    // A failed load is stored as null too, so the search and the warning are not repeated for this
    // size and weight.
    return (fonts_[key] = std::move(face)).get();
}

namespace GlobalShaderValues {

void SetFloat(std::string_view name, float value) { GraphicsContext::Current().globals.Set(name, value); }
void SetVector(std::string_view name, Vector4 value) { GraphicsContext::Current().globals.Set(name, value); }
void SetColor(std::string_view name, Vector4 value) { GraphicsContext::Current().globals.Set(name, value); }

float GetFloat(std::string_view name) {
    const PropertyValue* value = GraphicsContext::Current().globals.Find(PropertyId::Of(name));
    // A value stored under another type reads as 0, just like a missing one.
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : 0.0f;
}

Vector4 GetVector(std::string_view name) {
    const PropertyValue* value = GraphicsContext::Current().globals.Find(PropertyId::Of(name));
    const Vector4* vector = value ? std::get_if<Vector4>(value) : nullptr;
    return vector ? *vector : Vector4(0.0f);
}

}  // namespace GlobalShaderValues
}  // namespace Engine

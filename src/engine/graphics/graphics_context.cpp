#include "engine/graphics/graphics_context.h"

#include "engine/graphics/material.h"
#include "engine/graphics/texture_2d.h"
#include "engine/scene/world.h"

namespace Engine {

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

namespace GlobalShaderValues {

void SetFloat(std::string_view name, float value) { GraphicsContext::Current().globals.Set(name, value); }
void SetVector(std::string_view name, Vector4 value) { GraphicsContext::Current().globals.Set(name, value); }
void SetColor(std::string_view name, Vector4 value) { GraphicsContext::Current().globals.Set(name, value); }

float GetFloat(std::string_view name) {
    const PropertyValue* value = GraphicsContext::Current().globals.Find(PropertyId::Of(name));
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

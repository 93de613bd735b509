#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/maths.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_2d.h"
#include "engine/render/property_table.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Overrides one material property of the sibling renderer without copying its material. All the
/// editors of an object write into the first one's block, and only the first applies it, once a
/// frame and only when a value changed.
class MaterialPropertyEditing : public Engine::Component {
public:
    enum class PropertyType : std::int32_t { Float = 0, Color = 1, Vector = 2, Texture = 3 };

    static void Describe(Engine::TypeBuilder<MaterialPropertyEditing>& type);

    void SetFloatValue(float value) { floatValue = value; }
    void SetColorValue(Engine::Color value) { colorValue = value; }
    void SetVectorValue(Engine::Vector4 value) { vectorValue = value; }
    const std::string& Property() const { return property; }
    MaterialPropertyEditing* FirstEditor() const { return firstEditor.Get(); }

    int materialIndex = 0;
    PropertyType propertyType = PropertyType::Float;
    Engine::Color colorValue{};
    float floatValue = 0;
    Engine::Vector4 vectorValue{0};
    Engine::Ref<Engine::Texture2D> textureValue;

protected:
    void OnCreated() override;
    void OnFrame() override;

    /// Writes this editor's value into `block` when it changed; whether it did.
    bool WriteChange(Engine::PropertyTable& block);
    /// The first editor's step: every editor's change, then the block applied when any changed.
    void Step();

    std::string property = "_Shininess";
    float lastFloatValue = 0;
    Engine::Color lastColorValue{};
    Engine::Vector4 lastVectorValue{0};
    Engine::Ref<Engine::Texture2D> lastTextureValue;
    Engine::PropertyTable propertyBlock;
    Engine::Ref<Engine::Renderer> ourRenderer;
    std::vector<Engine::Ref<MaterialPropertyEditing>> editors;
    Engine::Ref<MaterialPropertyEditing> firstEditor;
};

}  // namespace Ostrello

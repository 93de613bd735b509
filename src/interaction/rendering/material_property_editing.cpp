/*
 * Compares each editor's value with the one it last wrote and puts the changes into a property
 * block. At creation an editor collects all the editors on its object, but only the first in that
 * list steps, gathering everyone's changes in its own block and handing it to the renderer. The
 * setters therefore only store a value, which goes out at the first editor's next step.
 */
#include "interaction/rendering/material_property_editing.h"

#include <glm/geometric.hpp>

namespace Ostrello {
namespace {

// A change smaller than this (squared, in single precision) is not written.
constexpr float ChangeThreshold = 9.9999994e-11f;

// Works on the squared length of the difference: 0.001 in one component gives 1e-6 and counts as a
// change, while 0.000001 gives 1e-12 and does not.
bool Changed(Engine::Vector4 last, Engine::Vector4 now) {
    const Engine::Vector4 difference = last - now;
    return glm::dot(difference, difference) >= ChangeThreshold;
}
Engine::Vector4 AsVector(Engine::Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

void MaterialPropertyEditing::Describe(Engine::TypeBuilder<MaterialPropertyEditing>& type) {
    type.Field("materialIndex", &MaterialPropertyEditing::materialIndex);
    type.Field("property", &MaterialPropertyEditing::property);
    type.Field("propertyType", &MaterialPropertyEditing::propertyType);
    type.Field("colorValue", &MaterialPropertyEditing::colorValue);
    type.Field("floatValue", &MaterialPropertyEditing::floatValue);
    type.Field("vectorValue", &MaterialPropertyEditing::vectorValue);
    type.Field("textureValue", &MaterialPropertyEditing::textureValue);
    type.Method("SetFloatValue", &MaterialPropertyEditing::SetFloatValue);
    type.Method("SetColorValue", &MaterialPropertyEditing::SetColorValue);
    type.Method("SetVectorValue", &MaterialPropertyEditing::SetVectorValue);
}

void MaterialPropertyEditing::OnCreated() {
    std::vector<MaterialPropertyEditing*> found;
    GetSceneObject().GetComponents(found);
    editors.assign(found.begin(), found.end());
    // The list cannot be empty here, since this component is itself on the object searched.
    firstEditor = found.front();
    ourRenderer = GetComponent<Engine::Renderer>();
    // Starting from the renderer's present block keeps properties that were set on it earlier.
    if (ourRenderer) propertyBlock = ourRenderer->GetPropertyBlock();
    // Stepping here as well applies starting values that count as changed without waiting for the
    // first frame.
    if (firstEditor == this) Step();
}

void MaterialPropertyEditing::OnFrame() {
    if (firstEditor == this) Step();
}

void MaterialPropertyEditing::Step() {
    bool changed = false;
    // The |= evaluates its right side even when `changed` is already true, so one editor's change
    // does not keep the later ones from writing. An editor that is gone resolves to null and is
    // skipped.
    for (const auto& editor : editors)
        if (MaterialPropertyEditing* each = editor.Get()) changed |= each->WriteChange(propertyBlock);
    // This object's renderers hold one material each, so the block serves `materialIndex` 0.
    if (changed && ourRenderer) ourRenderer->SetPropertyBlock(propertyBlock);
}

bool MaterialPropertyEditing::WriteChange(Engine::PropertyTable& block) {
    switch (propertyType) {
        case PropertyType::Float:
            // Floats are compared exactly, without the threshold that colours and vectors have.
            if (floatValue == lastFloatValue) return false;
            lastFloatValue = floatValue;
            block.Set(property, floatValue);
            return true;
        case PropertyType::Color:
            // A difference below the threshold is not recorded as the last value either, so a slow
            // drift adds up until it is large enough to be written.
            if (!Changed(AsVector(lastColorValue), AsVector(colorValue))) return false;
            lastColorValue = colorValue;
            block.Set(property, AsVector(colorValue));
            return true;
        case PropertyType::Vector:
            if (!Changed(lastVectorValue, vectorValue)) return false;
            lastVectorValue = vectorValue;
            block.Set(property, vectorValue);
            return true;
        case PropertyType::Texture: {
            if (textureValue == lastTextureValue) return false;
            lastTextureValue = textureValue;
            Engine::Texture2D* texture = textureValue.Get();
            // A cleared reference is a change too and is written as a null texture.
            block.Set(property, texture ? texture->GpuTexture() : nullptr);
            return true;
        }
    }
    // Reached only when `propertyType` holds none of the four enumerators.
    return false;
}

}  // namespace Ostrello

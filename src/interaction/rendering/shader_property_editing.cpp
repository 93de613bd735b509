/*
 * Sends one stored value to the global shader values under the name in `property`. The setters
 * only change fields; the value goes out at the next ElectedUpdate, which the base class is
 * responsible for calling.
 */
#include "interaction/rendering/shader_property_editing.h"

#include "engine/graphics/graphics_context.h"

namespace Ostrello {

void ShaderPropertyEditing::Describe(Engine::TypeBuilder<ShaderPropertyEditing>& type) {
    type.Field("property", &ShaderPropertyEditing::property);
    type.Field("propertyType", &ShaderPropertyEditing::propertyType);
    type.Field("colorValue", &ShaderPropertyEditing::colorValue);
    type.Field("floatValue", &ShaderPropertyEditing::floatValue);
    type.Field("vectorValue", &ShaderPropertyEditing::vectorValue);
    type.Method("SetFloatValue", &ShaderPropertyEditing::SetFloatValue);
    type.Method("SetColorValue", &ShaderPropertyEditing::SetColorValue);
    type.Method("SetVectorValue", &ShaderPropertyEditing::SetVectorValue);
}

// The value is written on each call without a comparison to the last one, so a different value set
// elsewhere under the same name lasts only until the next update. A `propertyType` outside the
// three enumerators writes nothing.
void ShaderPropertyEditing::ElectedUpdate() {
    switch (propertyType) {
        case PropertyType::FLOAT:
            Engine::GlobalShaderValues::SetFloat(property, floatValue);
            return;
        case PropertyType::COLOR:
            Engine::GlobalShaderValues::SetColor(property,
                                                 {colorValue.r, colorValue.g, colorValue.b, colorValue.a});
            return;
        case PropertyType::VECTOR:
            Engine::GlobalShaderValues::SetVector(property, vectorValue);
            return;
    }
}

}  // namespace Ostrello

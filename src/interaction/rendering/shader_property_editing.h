/*
 * Declares a component that holds a float, a colour and a vector side by side, with `propertyType`
 * choosing which one is sent.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/color.h"
#include "base/maths.h"
#include "foundation/application/updating_behaviour.h"

namespace Ostrello {

/// Sets one global shader value every update, in the phase content chooses.
class ShaderPropertyEditing : public UpdatingBehaviour {
public:
    enum class PropertyType : std::int32_t { FLOAT = 0, COLOR = 1, VECTOR = 2 };

    static void Describe(Engine::TypeBuilder<ShaderPropertyEditing>& type);

    // The setters leave `propertyType` alone: a float set while the type is COLOR is stored, but
    // not sent until the type becomes FLOAT.
    void SetFloatValue(float value) { floatValue = value; }
    void SetColorValue(Engine::Color value) { colorValue = value; }
    void SetVectorValue(Engine::Vector4 value) { vectorValue = value; }

    std::string property = "_Shininess";
    PropertyType propertyType = PropertyType::FLOAT;
    Engine::Color colorValue{};
    float floatValue = 0;
    Engine::Vector4 vectorValue{0};

protected:
    void ElectedUpdate() override;
};

}  // namespace Ostrello

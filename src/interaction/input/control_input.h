#pragma once

#include <string>

#include "base/maths.h"
#include "engine/object/type_builder.h"

namespace Ostrello {

class IInput;

/// Turns one named axis of an input source into a direction.
struct ControlInput {
    static void Describe(Engine::TypeBuilder<ControlInput>& type);

    /// `axis` times the source's value of `axisKey` times `power`.
    Engine::Vector3 GetTranslatedInput(IInput& input) const;

    std::string axisKey = "Horizontal";
    Engine::Vector3 axis{-1, 0, 0};
    float power = 1;
};

}  // namespace Ostrello

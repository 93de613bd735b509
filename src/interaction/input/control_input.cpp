/*
 * Scales a fixed direction by one axis reading.
 */
#include "interaction/input/control_input.h"

#include "foundation/gameplay/input_source.h"

namespace Ostrello {

void ControlInput::Describe(Engine::TypeBuilder<ControlInput>& type) {
    type.Field("axisKey", &ControlInput::axisKey);
    type.Field("axis", &ControlInput::axis);
    type.Field("power", &ControlInput::power);
}

Engine::Vector3 ControlInput::GetTranslatedInput(IInput& input) const {
    // Axis (-1, 0, 0), a reading of 0.5 and power 4 give (-2, 0, 0).
    return axis * (input.GetAxis(axisKey) * power);
}

}  // namespace Ostrello

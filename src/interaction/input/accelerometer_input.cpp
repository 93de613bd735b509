/*
 * Serves device tilt as three named axes. The first GetAxis call in a new frame has Calculate
 * refill axisInput, and later calls in that frame read the stored result, so the axes agree with
 * each other. Buttons and pointer go straight to the virtual input reader.
 */
#include "interaction/input/accelerometer_input.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "base/log.h"
#include "engine/input/input_state.h"
#include "engine/scene/time.h"
#include "interaction/input/gated_input.h"

namespace Ostrello {

void AccelerometerInput::Describe(Engine::TypeBuilder<AccelerometerInput>& type) {
    type.Field("debug", &AccelerometerInput::debug);
    type.Field("readRawValues", &AccelerometerInput::readRawValues);
    type.Field("accelerometerOverride", &AccelerometerInput::accelerometerOverride);
    type.Field("disableIfHasNoAccelerometer", &AccelerometerInput::disableIfHasNoAccelerometer);
}

bool AccelerometerInput::HasAccelerometer() { return Engine::Input::HasAccelerometer(); }

Engine::Vector3 AccelerometerInput::mousePosition() {
    return Engine::Vector3(Detail::VirtualInputReader::MousePosition(), 0);
}

float AccelerometerInput::GetAxis(std::string_view axis) {
    int index = -1;
    if (axis == X_AXIS) index = 0;
    if (axis == Y_AXIS) index = 1;
    if (axis == Z_AXIS) index = 2;
    // Names must match exactly, including case; an unknown one throws before anything is
    // calculated.
    if (index < 0) throw std::invalid_argument("Selected axis " + std::string(axis) + " does not exist");
    if (lastCalculationFrame != Engine::Time::FrameCount()) Calculate();
    return axisInput[index];
}

void AccelerometerInput::Calculate() {
    lastCalculationFrame = Engine::Time::FrameCount();
    // Without a sensor or override, and with disableIfHasNoAccelerometer set, neither branch runs
    // and axisInput keeps its values.
    if (HasAccelerometer() || accelerometerOverride) {
        const Engine::Vector3 a = Engine::Input::Acceleration();
        // Dividing by pi turns angles into fractions of a half turn: (1, -1, 0) gives (0.25,
        // -0.25, 0). The second axis stays within -0.5..0.5, as its square root is never negative.
        constexpr float pi = std::numbers::pi_v<float>;
        if (readRawValues)
            axisInput = a;
        else
            axisInput = {std::atan2(a.x, -a.y) / pi, std::atan2(-a.x, std::sqrt(a.y * a.y + a.z * a.z)) / pi,
                         std::atan2(a.z, -a.y) / pi};
    } else if (!disableIfHasNoAccelerometer) {
        // Read from the engine directly, so the input gate does not apply.
        axisInput = {Engine::Input::GetAxis(HORIZONTAL_AXIS), Engine::Input::GetAxis(VERTICAL_AXIS), 0};
    }
    if (debug) Engine::Log::Info("Accelerator Input: ({}, {}, {})", axisInput.x, axisInput.y, axisInput.z);
}

bool AccelerometerInput::GetButton(std::string_view button) {
    return Detail::VirtualInputReader::GetButton(button);
}
bool AccelerometerInput::GetButtonDown(std::string_view button) {
    return Detail::VirtualInputReader::GetButtonDown(button);
}
bool AccelerometerInput::GetButtonUp(std::string_view button) {
    return Detail::VirtualInputReader::GetButtonUp(button);
}

}  // namespace Ostrello

#pragma once

#include <cstdint>

#include "engine/content/asset.h"
#include "foundation/gameplay/input_source.h"

namespace Ostrello {

/// The device's tilt as the axes "XAxis", "YAxis" and "ZAxis" in -1..1 (or the raw acceleration),
/// computed at most once a frame; without a sensor, the engine's "Horizontal" and "Vertical".
/// Buttons and the pointer come from the virtual input registry, ungated.
class AccelerometerInput : public Engine::Asset, public IInput {
public:
    static void Describe(Engine::TypeBuilder<AccelerometerInput>& type);

    static constexpr const char* X_AXIS = "XAxis";
    static constexpr const char* Y_AXIS = "YAxis";
    static constexpr const char* Z_AXIS = "ZAxis";
    static constexpr const char* HORIZONTAL_AXIS = "Horizontal";
    static constexpr const char* VERTICAL_AXIS = "Vertical";

    static bool HasAccelerometer();

    Engine::Vector3 mousePosition() override;
    /// Throws `std::invalid_argument` for an axis other than the three above.
    float GetAxis(std::string_view axis) override;
    float GetAxisRaw(std::string_view axis) override { return GetAxis(axis); }
    bool GetButton(std::string_view button) override;
    bool GetButtonDown(std::string_view button) override;
    bool GetButtonUp(std::string_view button) override;

    bool debug = false;
    bool readRawValues = false;
    bool accelerometerOverride = false;
    bool disableIfHasNoAccelerometer = false;

    std::uint64_t lastCalculationFrame = 0;
    Engine::Vector3 axisInput{0, 0, 0};

private:
    void Calculate();
};

}  // namespace Ostrello

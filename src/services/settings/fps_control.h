#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Ostrello {

/// The application's target frame rate, remembered across runs: applied at creation.
class FPSControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FPSControl>& type);

    static constexpr std::string_view TARGET_FPS_KEY = "TargetFPS";
    static constexpr int LOW_FPS = 30;
    static constexpr int HIGH_FPS = 60;

    int TargetFPS() const;
    /// Applies and stores the rate.
    void SetTargetFPS(int framesPerSecond);
    /// Applies the stored rate, or `defaultFPS`, storing nothing.
    void Revert();
    void ToggleLowFPS(bool enabled);
    void ToggleHighFPS(bool enabled);

    int defaultFPS = HIGH_FPS;

protected:
    void OnCreated() override;
};

}  // namespace Ostrello

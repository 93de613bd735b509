#pragma once

#include <cstdint>

#include "services/hosted_routine.h"
#include "services/scoring/score.h"

namespace Ostrello {

/// A score that fills continuously: every frame of game time it gains `maxValue` / `rechargeTime`
/// per second, from its first write while the application runs until the application stops. Parts
/// of a point are carried from frame to frame, so a slow rate still recharges.
class RechargeableScore : public Score {
public:
    static void Describe(Engine::TypeBuilder<RechargeableScore>& type);

    std::int32_t Value() override { return currentValue; }

    float rechargeTime = 10;  // seconds to gain `maxValue`

protected:
    /// Starts the recharge first, unless it runs or is being started.
    void SetValue(std::int32_t value) override;

private:
    static Engine::Routine Recharge(Engine::Ref<RechargeableScore> score);
    /// One frame's gain; false when the setting cannot recharge (which is reported once).
    bool Gain(float seconds);

    std::int32_t currentValue = 0;
    double carried = 0;  // the part of a point gained but not yet credited
    HostedRoutine recharge;
    bool starting = false;
    bool reportedSetting_ = false;
};

}  // namespace Ostrello

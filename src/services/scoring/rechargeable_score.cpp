/*
 * Refills a score by a share of `maxValue` each frame, in a routine that the first write during
 * play starts. Each pass lets `Gain` credit whole points straight to `currentValue`, runs the
 * change step and waits a frame. `carried` links the passes by keeping the fraction not yet
 * credited.
 */
#include "services/scoring/rechargeable_score.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/application/yielder.h"

namespace Ostrello {

void RechargeableScore::Describe(Engine::TypeBuilder<RechargeableScore>& type) {
    type.Field("rechargeTime", &RechargeableScore::rechargeTime);
}

void RechargeableScore::SetValue(std::int32_t value) {
    // The routine's first step runs inside the start and may lead back here through the change step.
    if (!recharge.Running() && !starting && Engine::World::Current().IsPlaying()) {
        starting = true;
        recharge.Start(Recharge(this));
        starting = false;
    }
    // Assigned last, so the requested value replaces what the routine's first step has just
    // credited.
    currentValue = value;
}

bool RechargeableScore::Gain(float seconds) {
    // The negated test also turns away NaN.
    if (!(rechargeTime > 0)) {
        if (!reportedSetting_)
            Engine::Log::Error("{}: a recharge time of {} seconds cannot recharge", name, rechargeTime);
        reportedSetting_ = true;
        return false;
    }
    // With a maximum of 100 and 10 seconds the rate is 10 per second: frames of 0.016 seconds gain
    // 0.16 each, so the seventh reaches 1.12, credits 1 and carries 0.12.
    const double rate = static_cast<double>(static_cast<float>(maxValue) / rechargeTime);
    const double gain = rate * seconds + carried;
    const double whole = std::trunc(gain);
    carried = gain - whole;
    // Held within -`maxValue`..`maxValue`, not `minValue`; a negative maximum holds it at that.
    const double limit = maxValue;
    currentValue = static_cast<std::int32_t>(std::min(std::max(whole + currentValue, -limit), limit));
    return true;
}

Engine::Routine RechargeableScore::Recharge(Engine::Ref<RechargeableScore> score) {
    while (Engine::World::Current().IsPlaying()) {
        // The reference is looked up anew on each pass, because the score may be gone after a
        // wait.
        RechargeableScore* self = score.Get();
        if (!self || !self->Gain(Engine::Time::DeltaTime())) co_return;
        // Runs even when no whole point was credited, so callbacks, and saving if `saveOnChange`
        // is on, happen every frame.
        self->ScoreChanged();
        co_await Yielder::NullYield();
    }
}

}  // namespace Ostrello

#pragma once

#include "engine/content/asset.h"
#include "foundation/application/callback_list.h"
#include "services/hosted_routine.h"
#include "services/timing/timer_contract.h"

namespace Ostrello {

/// A countdown of game time from `time` seconds to 0, kept in memory only. It counts on the
/// application manager, so it goes on across scene changes.
class Timer : public Engine::Asset, public ITimer {
public:
    static void Describe(Engine::TypeBuilder<Timer>& type);

    float TimeValue() override { return timeValue; }
    /// Counts down from the present value (not from `time`); a value of 0 ends at once.
    void StartTimer() override;
    /// Stops counting and keeps the value.
    void PauseTimer() override;
    /// Refills to `time` and stops counting.
    void StopTimer() override;
    /// Refills to `time`; a running countdown goes on from there.
    void ResetTimer();
    /// Takes `amount` off the remaining time, not below 0.
    void PunchTimer(float amount);

    /// Called when the countdown reaches 0.
    CallbackList& onEnd() { return onEnd_; }

    float time = 10;  // seconds

private:
    static Engine::Routine Countdown(Engine::Ref<Timer> self);

    float timeValue = 0;
    CallbackList onEnd_;
    HostedRoutine timer;
};

}  // namespace Ostrello

#pragma once

#include "engine/content/asset.h"
#include "services/hosted_routine.h"
#include "services/timing/timer_contract.h"

namespace Ostrello {

/// Counts game time up from 0 while `timing`, in memory only, on the application manager.
class Stopwatch : public Engine::Asset, public ITimer {
public:
    static void Describe(Engine::TypeBuilder<Stopwatch>& type);

    float TimeValue() override { return timeValue; }
    /// Goes on from the present value; the current frame counts at once.
    void StartTimer() override;
    void PauseTimer() override;
    /// Pauses and goes back to 0.
    void StopTimer() override;
    /// Back to 0; a running count goes on from there.
    void ResetTimer() { timeValue = 0; }
    /// Adds `amount`, running or not.
    void PunchTimer(float amount) { timeValue += amount; }

    bool timing = false;

private:
    static Engine::Routine Count(Engine::Ref<Stopwatch> self);

    float timeValue = 0;
    HostedRoutine timer;
};

}  // namespace Ostrello

/*
 * Counts a value down frame by frame in a hosted routine and raises the end callbacks when it
 * reaches 0. The other methods work on the value, the routine or both, so a refill or a punch
 * takes effect in the countdown's next step.
 */
#include "services/timing/timer.h"

#include <algorithm>
#include <limits>

#include "engine/scene/time.h"
#include "foundation/application/yielder.h"

namespace Ostrello {

void Timer::Describe(Engine::TypeBuilder<Timer>& type) {
    type.Field("time", &Timer::time)
        .Method("StartTimer", &Timer::StartTimer)
        .Method("PauseTimer", &Timer::PauseTimer)
        .Method("StopTimer", &Timer::StopTimer)
        .Method("ResetTimer", &Timer::ResetTimer)
        .Method("PunchTimer", &Timer::PunchTimer);
}

void Timer::StartTimer() {
    PauseTimer();
    timer.Start(Countdown(this));
}

void Timer::PauseTimer() { timer.Stop(); }

void Timer::StopTimer() {
    timeValue = time;
    PauseTimer();
}

void Timer::ResetTimer() { timeValue = time; }

void Timer::PunchTimer(float amount) {
    timeValue = std::clamp(timeValue - amount, 0.0f, std::numeric_limits<float>::max());
}

Engine::Routine Timer::Countdown(Engine::Ref<Timer> self) {
    for (;;) {
        // Looked up again after each wait, because the timer may be destroyed while the routine is
        // suspended.
        Timer* timer = self.Get();
        if (!timer) co_return;
        if (timer->timeValue <= 0) {
            // The last step usually overshoots: 0.01 left minus a frame of 0.016 gives -0.006,
            // which is stored as 0.
            timer->timeValue = 0;
            timer->onEnd_.Raise();
            co_return;
        }
        co_await Yielder::NullYield();
        if (Timer* counting = self.Get()) counting->timeValue -= Engine::Time::DeltaTime();
    }
}

}  // namespace Ostrello

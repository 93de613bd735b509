/*
 * Adds each frame's scaled time to a value in a routine that goes on while `timing` is set.
 */
#include "services/timing/stopwatch.h"

#include "engine/scene/time.h"
#include "foundation/application/yielder.h"

namespace Ostrello {

void Stopwatch::Describe(Engine::TypeBuilder<Stopwatch>& type) {
    type.Method("StartTimer", &Stopwatch::StartTimer)
        .Method("PauseTimer", &Stopwatch::PauseTimer)
        .Method("StopTimer", &Stopwatch::StopTimer)
        .Method("ResetTimer", &Stopwatch::ResetTimer)
        .Method("PunchTimer", &Stopwatch::PunchTimer);
}

void Stopwatch::StartTimer() {
    // Ends a count that is already running, since two at once would add each frame twice.
    PauseTimer();
    timing = true;
    timer.Start(Count(this));
}

void Stopwatch::PauseTimer() {
    timing = false;
    timer.Stop();
}

void Stopwatch::StopTimer() {
    PauseTimer();
    timeValue = 0;
}

Engine::Routine Stopwatch::Count(Engine::Ref<Stopwatch> self) {
    // The reference is resolved again after each yield, so the count ends once the stopwatch is
    // gone or paused.
    for (Stopwatch* watch = self.Get(); watch && watch->timing; watch = self.Get()) {
        watch->timeValue += Engine::Time::DeltaTime();
        co_await Yielder::NullYield();
    }
}

}  // namespace Ostrello

/*
 * Runs a restartable delay as a routine and raises an event at its end. Two clocks are kept: the
 * routine's own remainder decides when the event comes, while TimeValue works from the start time
 * and has no part in that decision.
 */
#include "services/timing/timer_event.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "foundation/application/yielder.h"

namespace Ostrello {

void TimerEvent::Describe(Engine::TypeBuilder<TimerEvent>& type) {
    type.Field("delay", &TimerEvent::delay)
        .Field("startOnEnable", &TimerEvent::startOnEnable)
        .Field("useUnscaledTime", &TimerEvent::useUnscaledTime)
        .Field("onComplete", &TimerEvent::onComplete)
        .Method("StartTimer", &TimerEvent::StartTimer)
        .Method("PauseTimer", &TimerEvent::PauseTimer)
        .Method("StopTimer", &TimerEvent::StopTimer)
        .Method("InvokeAfter", &TimerEvent::InvokeAfter);
}

void TimerEvent::OnEnabled() {
    if (startOnEnable) InvokeAfter(delay);
}

float TimerEvent::TimeValue() {
    // With a delay of 5 begun at game time 10, a read at 12 gives 5 - (12 - 10) = 3, and from 15
    // on it gives 0.
    const float left = delay - (static_cast<float>(Engine::Time::GameTime()) - startTime);
    return std::max(0.0f, std::min(left, delay));
}

void TimerEvent::StartTimer() { InvokeAfter(delay); }

void TimerEvent::StopTimer() {
    StopAllRoutines();
    running = false;
}

void TimerEvent::InvokeAfter(float seconds) {
    // Stored so that TimeValue and a later StartTimer use this length too.
    delay = seconds;
    StopAllRoutines();
    StartRoutine(TriggerEvent(seconds));
}

Engine::Routine TimerEvent::TriggerEvent(float seconds) {
    running = true;
    startTime = static_cast<float>(Engine::Time::GameTime());
    for (float remaining = seconds;;) {
        if (!(remaining > 0)) {
            // Cleared first, so that a listener that restarts the countdown leaves it counting.
            running = false;
            onComplete.Invoke();
            co_return;
        }
        // While paused, the loop goes on waiting frame by frame and subtracts nothing.
        if (running)
            remaining -= useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        co_await Yielder::NullYield();
    }
}

}  // namespace Ostrello

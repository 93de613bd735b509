#pragma once

#include "engine/object/event.h"
#include "engine/scene/component.h"
#include "services/timing/timer_contract.h"

namespace Ostrello {

/// Raises `onComplete` `delay` seconds after it starts, counting scaled or real frame time. Its
/// countdown runs on itself, so deactivating the object ends it.
class TimerEvent : public Engine::Component, public ITimer {
public:
    static void Describe(Engine::TypeBuilder<TimerEvent>& type);

    /// The seconds left by scaled time since the start, within 0 and `delay`, paused or not.
    float TimeValue() override;
    /// A restart from the full `delay`.
    void StartTimer() override;
    /// Stops counting; only a restart counts again.
    void PauseTimer() override { running = false; }
    /// Ends the countdown without raising `onComplete`.
    void StopTimer() override;
    /// Sets `delay` and restarts; a delay of 0 or less raises `onComplete` within the call.
    void InvokeAfter(float seconds);

    float delay = 1;  // seconds
    bool startOnEnable = false;
    bool useUnscaledTime = false;
    Engine::Event<> onComplete;
    float startTime = 0;  // scaled time at which the countdown began
    bool running = false;

protected:
    void OnEnabled() override;

private:
    Engine::Routine TriggerEvent(float seconds);
};

}  // namespace Ostrello

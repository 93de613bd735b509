/*
 * Checks a timer and passes the result on to the object's active state, its animator and an event.
 * Enabling runs one check and then, if asked to, a loop that repeats it. The loop is a routine of
 * this component, so a check that deactivates the object also ends the loop.
 */
#include "services/timing/timed_object.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "foundation/application/yielder.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {

void TimedObject::Describe(Engine::TypeBuilder<TimedObject>& type) {
    type.Field("timerObject", &TimedObject::timerObject)
        .Field("controlSceneObjectActive", &TimedObject::controlSceneObjectActive)
        .Field("timeActiveRange", &TimedObject::timeActiveRange)
        .Field("loopCheckTimer", &TimedObject::loopCheckTimer)
        .Field("loopCheckDelay", &TimedObject::loopCheckDelay)
        .Field("animate", &TimedObject::animate)
        .Field("OnAvailbility", &TimedObject::OnAvailbility)
        .Method("CheckTimer", &TimedObject::CheckTimer);
}

void TimedObject::OnCreated() {
    timer = ExtensionMethods::Validate<ITimer>(timerObject, timerObject);
    animator = GetComponent<Engine::Animator>();
}

void TimedObject::OnEnabled() {
    CheckTimer();
    // The check just made can switch this object off, and then no loop may start on it.
    if (!GetSceneObject().ActiveInHierarchy() || !loopCheckTimer) return;
    StopAllRoutines();
    StartRoutine(CheckLoop());
}

void TimedObject::CheckTimer() {
    ITimer* checked = timer.Get();
    if (!checked) throw std::runtime_error(GetSceneObject().Path() + " has no timer to check");
    // Timer::Countdown stores exactly 0 when it ends, not a small negative rest, so comparing with
    // 0 is enough.
    timerEnd = checked->TimeValue() == 0;
    if (controlSceneObjectActive) {
        // Both ends count as inside: with 0 to 600, a value of 600 keeps the object on and 600.5
        // switches it off.
        const bool inRange =
            timeActiveRange.x <= checked->TimeValue() && checked->TimeValue() <= timeActiveRange.y;
        GetSceneObject().SetActive(inRange);
    }
    if (animate) {
        if (Engine::Animator* target = animator.Get())
            target->SetBool("Active", timerEnd);
        else
            Engine::Log::Error("{}: there is no animator to show the timer's end", GetSceneObject().Path());
    }
    OnAvailbility.Invoke(timerEnd);
}

Engine::Routine TimedObject::CheckLoop() {
    for (;;) {
        co_await Yielder::Get(loopCheckDelay);
        CheckTimer();
    }
}

}  // namespace Ostrello

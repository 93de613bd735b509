#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/tools/inspector_events.h"
#include "services/timing/timer_contract.h"

namespace Engine {
class Animator;
}

namespace Ostrello {

/// Switches its object on while a timer's value lies in `timeActiveRange`, and tells whether the
/// timer has run out, when enabled and (with `loopCheckTimer`) every `loopCheckDelay` seconds. An
/// object it switched off stays off until something else activates it.
class TimedObject : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TimedObject>& type);

    void CheckTimer();

    Engine::Ref<Engine::Object> timerObject;  // a timer asset or component
    bool controlSceneObjectActive = true;
    Engine::Vector2 timeActiveRange{0, 600};  // seconds: on while x <= value <= y
    bool loopCheckTimer = false;
    float loopCheckDelay = 1;  // seconds of game time
    bool animate = false;      // the animator's bool "Active" says whether the timer has run out
    BoolEvent OnAvailbility;   // whether the timer has run out
    bool timerEnd = false;

protected:
    /// Resolves the timer (a reference that is not one is dropped) and finds the animator.
    void OnCreated() override;
    void OnEnabled() override;

private:
    Engine::Routine CheckLoop();

    Engine::Ref<ITimer> timer;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Ostrello

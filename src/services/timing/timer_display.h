#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/object/ref.h"
#include "foundation/ui/ui_display.h"
#include "services/timing/timer_contract.h"

namespace Engine {
class Animator;
}

namespace Ostrello {

/// Shows a timer's value every frame as a time span through `format` (a span pattern such as
/// "mm\\:ss"), and optionally writes it into a float parameter of the object's animator.
class TimerDisplay : public UIDisplay {
public:
    static void Describe(Engine::TypeBuilder<TimerDisplay>& type);

    ITimer* Timer() const { return currentTimer.Get(); }
    void SetTimer(ITimer* shown) { currentTimer = shown; }

    Engine::Ref<Engine::Object> timer;  // a timer asset or component, as set in content
    bool setAnimatorValue = false;
    std::string animationKey = "Time";
    Engine::TimeSpan span;  // the value last shown

protected:
    /// Resolves `timer` and finds the animator.
    void OnStarted() override;
    /// A reference that is not a timer is dropped.
    void OnSettingsChanged() override;
    void OnFrame() override;

private:
    Engine::Ref<ITimer> currentTimer;
    Engine::Ref<Engine::Animator> animator;
    int animationHash = 0;
    bool reportedMissing_ = false;
};

}  // namespace Ostrello

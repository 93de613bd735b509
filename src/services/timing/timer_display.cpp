/*
 * Reads a timer each frame and writes its seconds to the text and, if wanted, to an animator
 * parameter. The timer comes from the content field or from SetTimer, and both end up in the one
 * reference that OnFrame reads.
 */
#include "services/timing/timer_display.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {

void TimerDisplay::Describe(Engine::TypeBuilder<TimerDisplay>& type) {
    type.Field("timer", &TimerDisplay::timer)
        .Field("setAnimatorValue", &TimerDisplay::setAnimatorValue)
        .Field("animationKey", &TimerDisplay::animationKey);
}

void TimerDisplay::OnStarted() {
    currentTimer = ExtensionMethods::Validate<ITimer>(timer);
    animator = GetComponent<Engine::Animator>();
    if (setAnimatorValue) animationHash = Engine::Animator::StringToHash(animationKey);
}

void TimerDisplay::OnSettingsChanged() {
    UIDisplay::OnSettingsChanged();
    // An empty field is skipped, so a timer given through SetTimer stays in use.
    if (timer) currentTimer = ExtensionMethods::Validate<ITimer>(timer, timer);
}

void TimerDisplay::OnFrame() {
    ITimer* shown = currentTimer.Get();
    if (!shown) {
        // Logs once per component rather than on every frame without a timer.
        if (!reportedMissing_)
            Engine::Log::Error("{}: the timer display has no timer", GetSceneObject().Path());
        reportedMissing_ = true;
        return;
    }
    const float seconds = shown->TimeValue();
    span = Engine::TimeSpan::FromSeconds(seconds);
    SetDisplayText(span);
    if (Engine::Animator* target = animator.Get(); setAnimatorValue && target)
        target->SetFloat(animationHash, seconds);
}

}  // namespace Ostrello

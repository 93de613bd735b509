/*
 * Carries a show or hide request through to the object's active state, its canvas group and its
 * animator. `Show` and `Hide` first cancel the pending automatic step, then act at once or start a
 * routine that acts, waits and follows up. Those routines are hosted by the application manager,
 * and their handles are kept here so that the next request can stop them. With `autoHide` and
 * `autoDeactivate` on and the default times, a display shown at 0 s hides at 2 s and goes inactive
 * at 2.5 s.
 */
#include "foundation/display/display_behaviour.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "foundation/application/application_manager.h"
#include "foundation/application/yielder.h"

namespace Ostrello {
namespace {

/// The animator ids of the parameter names, worked out once for the run.
struct ParameterIds {
    int showing = Engine::Animator::StringToHash(DisplayBehaviour::SHOWING_KEY);
    int show = Engine::Animator::StringToHash(DisplayBehaviour::SHOW_KEY);
    int hide = Engine::Animator::StringToHash(DisplayBehaviour::HIDE_KEY);
};

const ParameterIds& Ids() { return Engine::World::Current().RunStatic<ParameterIds>(); }

}  // namespace

void DisplayBehaviour::Describe(Engine::TypeBuilder<DisplayBehaviour>& type) {
    type.Field("showWithAnimation", &DisplayBehaviour::showWithAnimation)
        .Field("expectTemporaryAnimator", &DisplayBehaviour::expectTemporaryAnimator)
        .Field("showWithTriggers", &DisplayBehaviour::showWithTriggers)
        .Field("realtimeRoutines", &DisplayBehaviour::realtimeRoutines)
        .Field("hideOnCreated", &DisplayBehaviour::hideOnCreated)
        .Field("autoHide", &DisplayBehaviour::autoHide)
        .Field("showDuration", &DisplayBehaviour::showDuration)
        .Field("autoDeactivate", &DisplayBehaviour::autoDeactivate)
        .Field("deactivateDelay", &DisplayBehaviour::deactivateDelay)
        .Method("Show", &DisplayBehaviour::Show)
        .Method("Hide", &DisplayBehaviour::Hide)
        .Method("ShowAfterSeconds", &DisplayBehaviour::ShowAfterSeconds)
        .Method("HideIfActive", &DisplayBehaviour::HideIfActive)
        .Method("SetBoolTrue", &DisplayBehaviour::SetBoolTrue)
        .Method("SetBoolFalse", &DisplayBehaviour::SetBoolFalse)
        .Method("ToggleBool", &DisplayBehaviour::ToggleBool)
        .Method("SetShowing", &DisplayBehaviour::SetShowing)
        .Method("SetNotShowing", &DisplayBehaviour::SetNotShowing);
}

void DisplayBehaviour::Initialize() { Ids(); }

void DisplayBehaviour::OnStarted() {
    GetSceneObject().SetActive(!hideOnCreated);
    // Until this has run the reference is empty, and `Show` and `Hide` leave the interactable
    // state alone.
    canvasGroup = GetComponent<Engine::CanvasGroup>();
}

Engine::Animator* DisplayBehaviour::Anim() { return GetCachedComponent<Engine::Animator>(); }

void DisplayBehaviour::Show() {
    if (canvasGroup) canvasGroup->interactable = true;
    // A routine left from an earlier request would act on this one. With a `showDuration` of 2, a
    // second `Show` at 1.5 s has to hide at 3.5 s, not at 2 s, and a deactivation still waiting
    // from `Hide` must not switch off a display that has just been shown again.
    StopAutomaticRoutines();
    if (!autoHide)
        ShowNow();
    else
        autoHideRoutine = StartOnManager(ShowAndHide());
}

void DisplayBehaviour::Hide() {
    if (canvasGroup) canvasGroup->interactable = false;
    StopAutomaticRoutines();
    if (!autoDeactivate)
        HideNow();
    else
        autoDeactivateRoutine = StartOnManager(HideAndDeactivate());
}

// The returned handle is not kept, which is why `StopAutomaticRoutines` cannot reach this wait.
void DisplayBehaviour::ShowAfterSeconds(float seconds) { StartOnManager(ShowAfter(seconds)); }

void DisplayBehaviour::HideIfActive() {
    if (GetSceneObject().ActiveInHierarchy()) GetSceneObject().SetActive(false);
}

void DisplayBehaviour::SetBoolTrue(const std::string& key) {
    Engine::Animator* animator = Anim();
    if (showWithAnimation && animator) animator->SetBool(key, true);
}

void DisplayBehaviour::SetBoolFalse(const std::string& key) {
    Engine::Animator* animator = Anim();
    if (showWithAnimation && animator) animator->SetBool(key, false);
}

void DisplayBehaviour::ToggleBool(const std::string& key) {
    Engine::Animator* animator = Anim();
    if (showWithAnimation && animator) animator->SetBool(key, !animator->GetBool(key));
}

void DisplayBehaviour::SetShowing(bool show) {
    Engine::Animator* animator = Anim();
    if (showWithAnimation && animator) animator->SetBool(Ids().showing, show);
}

void DisplayBehaviour::SetNotShowing(bool notShowing) { SetShowing(!notShowing); }

void DisplayBehaviour::ShowNow() {
    // Activation comes first so that the animator is driven on an active object.
    GetSceneObject().SetActive(true);
    Animate(true);
    if (debug) Engine::Log::Info("Showing - {}", GetSceneObject().name);
}

// Leaves the object active, so that a hide animation can play; deactivating is left to
// `HideAndDeactivate`.
void DisplayBehaviour::HideNow() {
    Animate(false);
    if (debug) Engine::Log::Info("Hiding - {}", GetSceneObject().name);
}

void DisplayBehaviour::Animate(bool show) {
    Engine::Animator* animator = Anim();
    if (!showWithAnimation || !animator) return;
    if (expectTemporaryAnimator) animator->SetEnabled(true);
    if (showWithTriggers)
        animator->SetTrigger(show ? Ids().show : Ids().hide);
    else
        animator->SetBool(Ids().showing, show);
}

void DisplayBehaviour::StopAutomaticRoutines() {
    autoHideRoutine.Stop();
    autoDeactivateRoutine.Stop();
}

void DisplayBehaviour::HostedRoutine::Stop() {
    // The host is empty when no routine was ever started or the manager is gone, and then there is
    // nothing to stop.
    if (host) host->StopRoutine(handle);
}

DisplayBehaviour::HostedRoutine DisplayBehaviour::StartOnManager(Engine::Routine routine) {
    ApplicationManager* manager = ApplicationManager::Instance();
    if (!manager) return {};
    return {manager, manager->StartRoutine(std::move(routine))};
}

// Reads `realtimeRoutines` before the wait and touches no member after it, so it can resume even
// when the display is gone.
Engine::Routine DisplayBehaviour::Wait(float seconds) const {
    if (realtimeRoutines)
        co_await Engine::RealSeconds{seconds};
    else
        co_await Yielder::Get(seconds);
}

// The routines below run on the application manager and may outlive the display: each holds a
// handle to it and ends when the display is gone.

Engine::Routine DisplayBehaviour::ShowAndHide() {
    Engine::Ref<DisplayBehaviour> self = this;
    ShowNow();
    if (!autoHide) co_return;
    co_await Wait(showDuration);
    // Going through the virtual `Hide` lets overrides and `autoDeactivate` take part. `Hide` also
    // stops `autoHideRoutine`, which is this very routine, so the call has to stay the last step.
    if (self) Hide();
}

Engine::Routine DisplayBehaviour::HideAndDeactivate() {
    Engine::Ref<DisplayBehaviour> self = this;
    HideNow();
    // The delay is the time a hide animation has to play; a delay shorter than the animation cuts
    // it off.
    co_await Wait(deactivateDelay);
    if (self) GetSceneObject().SetActive(false);
}

Engine::Routine DisplayBehaviour::ShowAfter(float seconds) {
    Engine::Ref<DisplayBehaviour> self = this;
    co_await Wait(seconds);
    // Runs the full `Show`, so it also cancels an automatic hide or deactivation that is pending
    // by then.
    if (self) Show();
}

}  // namespace Ostrello

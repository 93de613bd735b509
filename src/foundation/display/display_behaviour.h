#pragma once

#include <string>
#include <string_view>

#include "engine/object/ref.h"
#include "engine/scene/routine.h"
#include "foundation/application/cache_behaviour.h"

namespace Engine {
class Animator;
class CanvasGroup;
}  // namespace Engine

namespace Ostrello {

/// The base of every animated panel and popup: `Show` and `Hide` drive the animator's bool
/// "Showing" (or the triggers "Show" and "Hide"), optionally hiding again after `showDuration` or
/// deactivating the object `deactivateDelay` after a hide. Those waits run on the application
/// manager, so they go on while the panel's own object is inactive and can deactivate it.
class DisplayBehaviour : public CacheBehaviour {
public:
    static void Describe(Engine::TypeBuilder<DisplayBehaviour>& type);

    static constexpr std::string_view SHOWING_KEY = "Showing";
    static constexpr std::string_view SHOW_KEY = "Show";
    static constexpr std::string_view HIDE_KEY = "Hide";

    /// The start-up hook: works out the animator ids of the three parameter names for the run.
    static void Initialize();

    /// Activates the object and shows it, now or (with `autoHide`) for `showDuration`.
    virtual void Show();
    /// Hides it, now or (with `autoDeactivate`) deactivating the object after `deactivateDelay`.
    virtual void Hide();
    /// Calls `Show` once `seconds` have passed; `Show` and `Hide` do not cancel it.
    void ShowAfterSeconds(float seconds);
    /// Deactivates the object when it is active in the hierarchy, and does nothing else.
    void HideIfActive();

    // Animator setters for content to bind; they do nothing without an animator or with
    // `showWithAnimation` off, and touch nothing but the parameter.
    void SetBoolTrue(const std::string& key);
    void SetBoolFalse(const std::string& key);
    void ToggleBool(const std::string& key);
    void SetShowing(bool show);
    void SetNotShowing(bool notShowing);

    bool showWithAnimation = true;
    /// Switch the animator on before every parameter change: something else may have switched it off.
    bool expectTemporaryAnimator = true;
    bool showWithTriggers = false;
    bool realtimeRoutines = false;
    bool hideOnCreated = true;
    bool autoHide = false;
    float showDuration = 2;  // seconds
    bool autoDeactivate = false;
    float deactivateDelay = 0.5f;  // seconds

protected:
    /// Deactivates the object when `hideOnCreated`; subclasses call it first.
    void OnStarted() override;
    /// The animator on this object, looked up once; none when there is none.
    Engine::Animator* Anim();

    /// A routine on the application manager, remembered so that it can be stopped there.
    struct HostedRoutine {
        Engine::Ref<Engine::Component> host;
        Engine::RoutineHandle handle;
        void Stop();
    };
    /// Starts the routine on the application manager; dropped while the application quits.
    static HostedRoutine StartOnManager(Engine::Routine routine);

private:
    void ShowNow();
    void HideNow();
    /// Switches the animator on when expected, then fires the trigger or sets "Showing".
    void Animate(bool show);
    void StopAutomaticRoutines();
    /// Waits `seconds` of real or game time, as `realtimeRoutines` says.
    Engine::Routine Wait(float seconds) const;
    Engine::Routine ShowAndHide();
    Engine::Routine HideAndDeactivate();
    Engine::Routine ShowAfter(float seconds);

    HostedRoutine autoHideRoutine;
    HostedRoutine autoDeactivateRoutine;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Ostrello

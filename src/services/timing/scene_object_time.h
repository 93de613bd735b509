#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/timing/delayed_actions.h"
#include "services/timing/time_keeper.h"

namespace Engine {
class Animator;
}

namespace Ostrello {

/// A clock of one scene object's own: the global scale times `timeScaleMultiplier`, optionally
/// passed to the object's animator. Its routines run on itself, so they end with its object.
class SceneObjectTime : public Engine::Component, public ITimeKeeper {
public:
    static void Describe(Engine::TypeBuilder<SceneObjectTime>& type);

    /// The object's own time.
    float Time() const override { return localTime; }
    float TimeScale() const override;
    /// Sets the multiplier; the global scale stays as it is.
    void SetTimeScale(float scale) override;
    /// Animates the multiplier, replacing a running animation from the value it has reached.
    void AnimateTimeScale(float timescale);
    /// Waits `delay` divided by the multiplier of this moment.
    void InvokeAction(std::function<void()> action, float delay, std::optional<std::string> id = {}) override;
    void CancelAction(const std::string& id) override;

    float timeScaleMultiplier = 1;
    float scaleChangeDelay = 0.5f;  // seconds
    bool affectAnimationTimescale = false;
    std::string animationTimescaleKey = "TimeScale";
    Engine::Ref<Engine::Animator> animator;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float localTime = 0;
    Engine::RoutineHandle timescaleRoutine;
    DelayedActions actions;
};

}  // namespace Ostrello

/*
 * Keeps a clock for one object by adding each frame's scaled time, times the multiplier, to a
 * local time. `SetTimeScale` changes the multiplier and, if asked to, passes it to the animator
 * found in `OnCreated`. Animations and delayed actions run as routines on the component itself.
 */
#include "services/timing/scene_object_time.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "services/timing/scale_animation.h"

namespace Ostrello {

void SceneObjectTime::Describe(Engine::TypeBuilder<SceneObjectTime>& type) {
    type.Field("timeScaleMultiplier", &SceneObjectTime::timeScaleMultiplier)
        .Field("scaleChangeDelay", &SceneObjectTime::scaleChangeDelay)
        .Field("affectAnimationTimescale", &SceneObjectTime::affectAnimationTimescale)
        .Field("animationTimescaleKey", &SceneObjectTime::animationTimescaleKey)
        .Property("TimeScale", &SceneObjectTime::TimeScale, &SceneObjectTime::SetTimeScale)
        .Method("AnimateTimeScale", &SceneObjectTime::AnimateTimeScale)
        .Method("CancelAction", &SceneObjectTime::CancelAction);
}

void SceneObjectTime::OnCreated() {
    Component::OnCreated();
    if (affectAnimationTimescale) animator = GetComponent<Engine::Animator>();
    // Goes through the setter so that the animator receives the configured value too. The lookup
    // has to come first, as the setter throws without an animator when `affectAnimationTimescale`
    // is on.
    SetTimeScale(timeScaleMultiplier);
}

void SceneObjectTime::OnFrame() { localTime += Engine::Time::DeltaTime() * timeScaleMultiplier; }

// Not the value that `SetTimeScale` takes: with a global scale of 0.5 and a multiplier of 0.5 this
// gives 0.25.
float SceneObjectTime::TimeScale() const { return Engine::Time::TimeScale() * timeScaleMultiplier; }

void SceneObjectTime::SetTimeScale(float scale) {
    timeScaleMultiplier = scale;
    if (!affectAnimationTimescale) return;
    Engine::Animator* target = animator.Get();
    // The multiplier has already changed when this throws.
    if (!target) throw std::runtime_error("There is no animator on " + GetSceneObject().Path() + " to scale");
    target->SetFloat(animationTimescaleKey, scale);
}

void SceneObjectTime::AnimateTimeScale(float timescale) {
    StopRoutine(timescaleRoutine);
    Engine::Ref<SceneObjectTime> self = this;
    auto set = [self](float scale) {
        if (SceneObjectTime* time = self.Get()) time->SetTimeScale(scale);
    };
    // Starts from the multiplier, since `TimeScale` would bring the global scale into it. Passing
    // false makes the animation stand still while the global scale is 0.
    timescaleRoutine =
        StartRoutine(AnimateTime(timeScaleMultiplier, timescale, scaleChangeDelay, set, false));
}

void SceneObjectTime::InvokeAction(std::function<void()> action, float delay, std::optional<std::string> id) {
    // With a multiplier of 2, a delay of 3 waits 1.5 seconds of game time.
    actions.Invoke(*this, *this, std::move(action), delay / timeScaleMultiplier, std::move(id));
}

void SceneObjectTime::CancelAction(const std::string& id) { actions.Cancel(id); }

}  // namespace Ostrello

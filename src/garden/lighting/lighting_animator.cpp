/*
 * Passes the normalized time of day through a curve to an animator on each frame.
 */
#include "garden/lighting/lighting_animator.h"

#include "engine/animation/animator.h"
#include "garden/lighting/time_of_day.h"

void LightingAnimator::Describe(Engine::TypeBuilder<LightingAnimator>& type) {
    type.Field("time", &LightingAnimator::time).Field("timeCurve", &LightingAnimator::timeCurve);
}

Engine::Animator* LightingAnimator::Animator() {
    // Looked up on first use and again whenever the reference is empty, so OnFrame needs no
    // earlier setup.
    if (!animator_) animator_ = GetComponent<Engine::Animator>();
    return animator_.Get();
}

void LightingAnimator::OnFrame() {
    TimeOfDay* clock = time.Get();
    Engine::Animator* lights = Animator();
    if (!clock || !lights) return;
    lights->SetFloat(PARAMETER, timeCurve.Evaluate(clock->NormalizedTime()));
}

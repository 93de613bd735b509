/*
 * Drives growth by time in one component and copies a tree's growth to an animator in the other.
 * The two share no state, and either works without the other.
 */
#include "garden/tree/growth_animation.h"

#include "engine/scene/time.h"
#include "garden/tree/tree_controller.h"

void GrowthAnimation::Describe(Engine::TypeBuilder<GrowthAnimation>& type) {
    type.Field("animationTime", &GrowthAnimation::animationTime);
}

void GrowthAnimation::OnStarted() { StartRoutine(Grow()); }

Engine::Routine GrowthAnimation::Grow() {
    controller = GetComponent<TreeController>();
    if (!controller) co_return;
    // Also keeps the division below away from zero.
    if (animationTime <= 0) {
        controller->SetGrowth(1);
        co_return;
    }
    // The last step may pass 1 a little; the tree clamps it.
    float growth = 0;
    for (float timer = 0; growth < 1;) {
        timer += Engine::Time::DeltaTime();
        // With `animationTime` 10, a frame of 0.5 seconds adds 0.05. The value is set before the
        // loop tests it, so the tree does receive the final step.
        growth = timer / animationTime;
        controller->SetGrowth(growth);
        co_await Engine::NextFrame{};
    }
}

void GrowthAnimator::Describe(Engine::TypeBuilder<GrowthAnimator>& type) {
    type.Field("tree", &GrowthAnimator::tree);
}

void GrowthAnimator::OnFrame() {
    if (!tree) return;
    if (!animator_) animator_ = GetComponent<Engine::Animator>();
    if (animator_) animator_->SetFloat(TreeController::GROWTH_KEY, tree->growth);
}

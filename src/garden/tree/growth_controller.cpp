/*
 * Moves the tree's growth to the upper limit of its current growth operation, at the start and
 * again on each level change. `Begin` waits a frame, subscribes to level changes, then either
 * plays the seed animation or sets the growth at once. `GrowTo` is the shared animation step. A
 * level change stops the routines under way and starts a new one from the growth reached, and two
 * flags carry the first growth's completion event across that interruption.
 */
#include "garden/tree/growth_controller.h"

#include <algorithm>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"

void GrowthController::Describe(Engine::TypeBuilder<GrowthController>& type) {
    type.Field("newSeed", &GrowthController::newSeed)
        .Field("animationTime", &GrowthController::animationTime)
        .Field("seed", &GrowthController::seed)
        .Field("treeInitialGrowthCompleteEvent", &GrowthController::treeInitialGrowthCompleteEvent)
        .Method("UpdateGrowth", &GrowthController::UpdateGrowth);
}

void GrowthController::OnStarted() { StartRoutine(Begin()); }

void GrowthController::OnDestroyed() {
    // `controller` stays empty until `Begin` has run past its first frame, so an object destroyed
    // before that has nothing to unsubscribe.
    if (controller && controller->data) controller->data->onLevelChanged.Unsubscribe(this);
}

Engine::Routine GrowthController::Begin() {
    co_await Engine::NextFrame{};  // the tree component has its data and has grown by now
    controller = GetComponent<TreeController>();
    if (!controller || !controller->data) {
        Engine::Log::Error("{}: growth needs a tree component with its data", GetSceneObject().name);
        co_return;
    }
    controller->data->onLevelChanged.Subscribe(this, &GrowthController::UpdateGrowth);
    if (newSeed) {
        StartRoutine(PlaySeedAnimation());
        co_return;
    }
    // Without a current operation the tree keeps the growth it has, but the steps below still run.
    if (const GrowOperation* op = CurrentOperation()) controller->SetGrowth(op->growthUpperLimit);
    controller->InvokeGrowthSimulation();
    HideSeed();
    controller->UpdateTreeBounds();
    RaiseInitialGrowthComplete();
}

Engine::Routine GrowthController::PlaySeedAnimation() {
    const GrowOperation* op = CurrentOperation();
    if (!controller || !op) co_return;
    // Marks the stretch in which a level change has to take over hiding the seed and raising the
    // event.
    seedAnimating_ = true;
    controller->SetGrowth(0);
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("Play");
    co_await Engine::Seconds{4};
    HideSeed();
    co_await GrowTo(*op);
    seedAnimating_ = false;
    RaiseInitialGrowthComplete();
}

Engine::Routine GrowthController::GrowTo(const GrowOperation& op) {
    if (!controller) co_return;
    const float target = op.growthUpperLimit;
    const float start = controller->growth;
    if (animationTime > 0) {
        for (float timer = 0; timer < animationTime;) {
            timer += Engine::Time::DeltaTime();
            // Interpolates from the growth at the call: from 0.3 to 0.5, half the time gives 0.4.
            // The cap at 1 keeps a long last frame from overshooting the target.
            controller->SetGrowth(start + (target - start) * std::min(timer / animationTime, 1.0f));
            co_await Engine::NextFrame{};
        }
    } else {
        controller->SetGrowth(target);
    }
    controller->UpdateTreeBounds();
}

void GrowthController::UpdateGrowth() {
    const GrowOperation* op = CurrentOperation();
    if (!op) return;
    // Cutting the seed animation short must not lose what it would have done at its end.
    if (seedAnimating_) {
        // The stopped routine never reaches its own reset of this flag, so it is cleared here.
        seedAnimating_ = false;
        initialGrowthPending_ = true;
        HideSeed();
    }
    // Must come before the new start: two running `GrowTo` routines would both write the growth
    // every frame.
    StopAllRoutines();
    StartRoutine(GrowToLevel(*op));
}

Engine::Routine GrowthController::GrowToLevel(const GrowOperation& op) {
    co_await GrowTo(op);
    // The flag is cleared only after `GrowTo` has ended. If another level change stops this
    // routine midway, it stays set and the next one raises the event, so it is raised once.
    if (!initialGrowthPending_) co_return;
    initialGrowthPending_ = false;
    RaiseInitialGrowthComplete();
}

GrowOperation* GrowthController::CurrentOperation() const {
    return controller && controller->data ? controller->data->GrowthOp() : nullptr;
}

void GrowthController::HideSeed() {
    if (seed) seed->SetActive(false);
}

void GrowthController::RaiseInitialGrowthComplete() {
    if (treeInitialGrowthCompleteEvent) treeInitialGrowthCompleteEvent->InvokeGlobal();
}

/*
 * Counts participants against arrivals and destroys its own object when the meeting ends, whether
 * by success, interruption or timeout. Participants must register before anyone reports, since the
 * counts are compared at each report.
 */
#include "animals/visitors/animal_interaction_target.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace {
float Now() { return static_cast<float>(Engine::Time::GameTime()); }
}  // namespace

void AnimalInteractionTarget::Describe(Engine::TypeBuilder<AnimalInteractionTarget>& type) {
    type.Field("interactionData", &AnimalInteractionTarget::interactionData)
        .Field("hasTimeout", &AnimalInteractionTarget::hasTimeout)
        .Method("RemoveTimeout", &AnimalInteractionTarget::RemoveTimeout);
}

void AnimalInteractionTarget::OnStarted() {
    Component::OnStarted();
    startTime = Now();
}

void AnimalInteractionTarget::OnFrame() {
    // NotifyReady resets startTime, so the limit runs from the latest arrival, not from the start
    // of the meeting.
    if (hasTimeout && Now() - startTime > TimeOutDuration) End();
}

void AnimalInteractionTarget::RegisterInteraction(std::function<void()> onReadyCallback) {
    ++animalCount;
    onReady.push_back(std::move(onReadyCallback));
}

void AnimalInteractionTarget::NotifyReady() {
    // A marked object exists until the frame ends; reports that come in that time are dropped, so
    // the callbacks cannot run twice.
    if (GetSceneObject().IsMarkedForDestruction()) return;
    ++readyCount;
    startTime = Now();
    if (readyCount != animalCount) return;
    // The callbacks may touch this meeting; they run over a copy, and the object goes at the
    // frame's end.
    const std::vector<std::function<void()>> callbacks = onReady;
    for (const std::function<void()>& callback : callbacks)
        if (callback) callback();
    End();
}

// One participant giving up ends the meeting for all, and no callback runs.
void AnimalInteractionTarget::NotifyInterrupted() {
    if (GetSceneObject().IsMarkedForDestruction()) return;
    --readyCount;
    End();
}

void AnimalInteractionTarget::End() {
    if (!GetSceneObject().IsMarkedForDestruction()) Engine::World::Current().Destroy(GetSceneObject());
}

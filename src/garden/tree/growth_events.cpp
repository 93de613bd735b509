/*
 * Keeps a run-wide list of live controllers and passes growth values to their threshold events.
 * Controllers enter the list on creation and leave it on destruction. `SetAllGrowth` goes through
 * a copy of the list, and each controller then decides from its thresholds and its last fired
 * index what to fire.
 */
#include "garden/tree/growth_events.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace {

struct Controllers {
    std::vector<Engine::Ref<GrowthEventController>> controllers;
};

std::vector<Engine::Ref<GrowthEventController>>& Live() {
    return Engine::World::Current().RunStatic<Controllers>().controllers;
}

}  // namespace

void GrowthEvent::Describe(Engine::TypeBuilder<GrowthEvent>& type) {
    type.Field("growth", &GrowthEvent::growth).Field("onGrowthReached", &GrowthEvent::onGrowthReached);
}

void GrowthEventController::Describe(Engine::TypeBuilder<GrowthEventController>& type) {
    type.Field("events", &GrowthEventController::events)
        .Method("SetGrowth", &GrowthEventController::SetGrowth);
}

void GrowthEventController::OnCreated() { Live().emplace_back(this); }

void GrowthEventController::OnDestroyed() {
    std::erase_if(Live(), [this](const Engine::Ref<GrowthEventController>& each) {
        return !each || each.Get() == this;
    });
}

void GrowthEventController::SetGrowth(float value) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!(value > events[i].growth) || current == static_cast<int>(i)) continue;
        // Set before the event is invoked, so a receiver that calls `SetGrowth` again with only
        // this threshold passed does not fire it a second time.
        current = static_cast<int>(i);
        events[i].onGrowthReached.Invoke();
    }
}

void GrowthEventController::SetAllGrowth(float growth) {
    // A snapshot: a receiver may make or end controllers.
    std::vector<Engine::Ref<GrowthEventController>> live = Live();
    // A controller ended by an earlier receiver leaves an empty reference in the copy.
    for (const auto& controller : live)
        if (controller) controller->SetGrowth(growth);
}

#pragma once

#include <vector>

#include "engine/object/event.h"
#include "engine/scene/component.h"

/// A growth threshold and what passing it does.
struct GrowthEvent {
    static void Describe(Engine::TypeBuilder<GrowthEvent>& type);

    float growth = 0;
    Engine::Event<> onGrowthReached;
};

/// Fires its events as a growth value passes their thresholds; scenes bind `SetGrowth`.
class GrowthEventController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GrowthEventController>& type);

    /// Fires, in order, each event whose threshold `value` passes (strictly) unless it was the last
    /// one fired: with two passed thresholds every call fires both again.
    void SetGrowth(float value);
    /// `SetGrowth` on every live controller, in the order they were made.
    static void SetAllGrowth(float growth);

    std::vector<GrowthEvent> events;
    int current = -1;  // index of the event fired last

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

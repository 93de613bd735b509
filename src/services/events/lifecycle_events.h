#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/event.h"
#include "engine/scene/component.h"
#include "services/pooling/spawnable.h"

namespace Ostrello {

enum class LifecycleEventType : std::int32_t {
    OnCreated = 0,
    OnStarted = 1,
    OnEnabled = 2,
    OnSpawn = 3,
    OnDisabled = 4,
    OnDestroyed = 5,
    OnKill = 6,
};

/// One designer-bound event and the moment it is raised at.
struct LifecycleEvent {
    static void Describe(Engine::TypeBuilder<LifecycleEvent>& type);
    LifecycleEventType EventType() const { return eventType; }
    void SetEventType(LifecycleEventType type) { eventType = type; }

    LifecycleEventType eventType = LifecycleEventType::OnCreated;
    Engine::Event<> lifecycleEvent;
};

/// Raises designer-bound events at the moments of its object's life, its pool's spawns and kills
/// included.
class LifecycleEvents : public Engine::Component, public ISpawnable {
public:
    static void Describe(Engine::TypeBuilder<LifecycleEvents>& type);

    /// Raises every entry of the type, in order.
    void InvokeEvents(LifecycleEventType type) const;
    void OnSpawn() override { InvokeEvents(LifecycleEventType::OnSpawn); }
    void OnKill() override { InvokeEvents(LifecycleEventType::OnKill); }

    std::vector<LifecycleEvent> events;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

}  // namespace Ostrello

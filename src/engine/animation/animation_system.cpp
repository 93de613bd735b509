#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace Engine {

AnimationSystem& AnimationSystem::Of(World& world) {
    auto& system = world.RunStatic<AnimationSystem>();
    if (!system.world_) {
        system.world_ = &world;
        world.AddSystem(system);
    }
    return system;
}

void AnimationSystem::Add(Component& component, Animated& animated) {
    Remove(component);
    entries_.push_back({&component, &animated});
}

void AnimationSystem::Remove(const Component& component) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.component.Get() == &component; });
}

void AnimationSystem::OnAnimate() {
    // Callbacks may enable, disable or destroy animated components: each is asked again before its turn.
    running_ = entries_;
    float seconds = world_->GetTime().deltaTime;
    for (const Entry& entry : running_) {
        Component* component = entry.component.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        try {
            entry.animated->Animate(seconds);
        } catch (const std::exception& error) {
            world_->ReportFailure(component, std::string("Animate: ") + error.what());
        }
    }
}

}  // namespace Engine

/*
 * Ties AnimatedComponents to the world's frame: enabling one enters it in the world's list,
 * disabling takes it out, and OnAnimate passes the frame's delta time to those still active.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace Engine {

void AnimatedComponent::OnEnabled() {
    Component::OnEnabled();
    AnimationSystem::Of(World::Current()).Add(*this);
}

void AnimatedComponent::OnDisabled() {
    Component::OnDisabled();
    AnimationSystem::Of(World::Current()).Remove(*this);
}

AnimationSystem& AnimationSystem::Of(World& world) {
    auto& system = world.RunStatic<AnimationSystem>();
    // A null world_ marks a system just made, so it joins the frame only once.
    if (!system.world_) {
        system.world_ = &world;
        world.AddSystem(system);
    }
    return system;
}

void AnimationSystem::Add(AnimatedComponent& component) {
    // Keeps one entry per component, or a repeated Add would animate it twice a frame.
    Remove(component);
    entries_.emplace_back(&component);
}

void AnimationSystem::Remove(const AnimatedComponent& component) {
    std::erase_if(entries_, [&](const Ref<AnimatedComponent>& entry) { return entry.Get() == &component; });
}

void AnimationSystem::OnAnimate() {
    // Callbacks may enable, disable or destroy animated components: each is asked again before its turn.
    running_ = entries_;
    float seconds = world_->GetTime().deltaTime;
    for (const Ref<AnimatedComponent>& entry : running_) {
        AnimatedComponent* component = entry.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        // A failure is reported against its component, and the rest still get their turn.
        try {
            component->Animate(seconds);
        } catch (const std::exception& error) {
            world_->ReportFailure(component, std::string("Animate: ") + error.what());
        }
    }
}

}  // namespace Engine

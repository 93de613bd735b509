#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {

/// A component that the frame's animation phase advances while it is live: animators, clip
/// players, timelines and videos. An override of its hooks calls the base hook first.
class AnimatedComponent : public Component {
public:
    /// `seconds` of game time have passed since the last call.
    virtual void Animate(float seconds) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Runs the frame's animation phase: every live animated component, in the order they became live.
class AnimationSystem final : public FrameSystem {
public:
    /// The world's animation system, which joins the world's frame on first use.
    static AnimationSystem& Of(World& world);

    /// Takes part from the next animation phase on.
    void Add(AnimatedComponent& component);
    void Remove(const AnimatedComponent& component);

    void OnAnimate() override;

private:
    World* world_ = nullptr;
    std::vector<Ref<AnimatedComponent>> entries_;
    std::vector<Ref<AnimatedComponent>>
        running_;  // this phase's snapshot, kept to avoid allocating each frame
};

}  // namespace Engine

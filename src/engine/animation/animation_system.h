#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/world.h"

namespace Engine {

class Component;

/// What the animation phase of the frame advances: animators, clip players, timelines and videos.
class Animated {
public:
    virtual ~Animated() = default;
    /// `seconds` of game time have passed since the last call.
    virtual void Animate(float seconds) = 0;
};

/// Runs the frame's animation phase: every live animated component, in the order they became live.
class AnimationSystem final : public FrameSystem {
public:
    /// The world's animation system, which joins the world's frame on first use.
    static AnimationSystem& Of(World& world);

    /// `component` is also the `animated`; it takes part from the next animation phase on.
    void Add(Component& component, Animated& animated);
    void Remove(const Component& component);

    void OnAnimate() override;

private:
    struct Entry {
        Ref<Component> component;
        Animated* animated;
    };

    World* world_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Entry> running_;  // this phase's snapshot, kept to avoid allocating each frame
};

}  // namespace Engine

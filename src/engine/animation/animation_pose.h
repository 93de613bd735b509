#pragma once

#include <unordered_map>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"

namespace Engine {

class AnimationClip;
class Component;
struct FieldInfo;

/// The animated values of one object tree for a frame. Each clip's bindings are resolved against the
/// tree once; clips add their values by weight, layers stack on one another, and `Apply` writes the
/// results to the properties and moves the root.
class AnimationPose {
public:
    /// `owner` is the animating component: its object is the root of the bound paths.
    explicit AnimationPose(Component& owner) : owner_(owner) {}

    /// Forgets every binding, as when the clips or the tree have changed.
    void Reset();
    void BeginLayer();
    /// Adds the clip's values at `clipTime` seconds with `weight` (0..1) to the current layer.
    void Add(const AnimationClip& clip, float clipTime, float weight);
    /// Adds the root's movement between two moments of playing time.
    void AddRootMotion(const AnimationClip& clip, float from, float to, float weight);
    /// Puts the current layer over those below it, by `layerWeight` (0..1).
    void EndLayer(float layerWeight);
    /// Writes what the layers gave. With `restoreUnkeyed`, a value keyed in the last frame and in no
    /// clip of this one goes back to what it was before it was first animated.
    void Apply(bool applyRootMotion, bool restoreUnkeyed);

private:
    struct Channel {
        Ref<Component> target;
        const FieldInfo* field;
        int part;  // -1: the whole value
        float original = 0;
        float value = 0;  // from the layers stacked so far
        float sum = 0;    // of the current layer, by weight
        float weight = 0;
        bool keyed = false;
        bool wasKeyed = false;
    };

    const std::vector<int>& Bind(const AnimationClip& clip);
    int ChannelFor(const AnimationClip& clip, std::size_t curve);

    Component& owner_;
    std::vector<Channel> channels_;
    std::unordered_map<const AnimationClip*, std::vector<int>> bound_;  // per curve, a channel or -1
    Vector3 rootPosition_{0, 0, 0};
    Vector3 rootDegrees_{0, 0, 0};
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "base/animation_curve.h"
#include "foundation/serialization/storable_type.h"

namespace Ostrello::Serialization {

/// One key of an animation curve as a storable value record; weights are not kept.
struct KeyframeSerializable {
    float inTangent = 0;
    float outTangent = 0;
    float time = 0;
    float value = 0;

    KeyframeSerializable() = default;
    explicit KeyframeSerializable(const Engine::Keyframe& key)
        : inTangent(key.inTangent), outTangent(key.outTangent), time(key.time), value(key.value) {}
    Engine::Keyframe ToKeyframe() const { return {time, value, inTangent, outTangent}; }
    static void Describe(StorableBuilder<KeyframeSerializable>& type);
};

/// An animation curve as a storable class record.
struct AnimationCurveSerializable {
    std::vector<KeyframeSerializable> frames;
    /// Stored format: wrap modes are numbered 1 clamp, 2 loop, 4 ping-pong (0 and 8 read as clamp).
    std::int32_t postWrapMode = 0;
    std::int32_t preWrapMode = 0;

    AnimationCurveSerializable() = default;
    explicit AnimationCurveSerializable(const Engine::AnimationCurve& curve);
    Engine::AnimationCurve ToAnimationCurve() const;
    static void Describe(StorableBuilder<AnimationCurveSerializable>& type);
};

}  // namespace Ostrello::Serialization

#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// One key of an AnimationCurve: a value at a time, with the slopes into and out of it (value per time).
/// An infinite slope holds the earlier key's value until the next key: a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// What a curve does before its first key and after its last one.
enum class CurveWrap : std::uint8_t { Clamp, Loop, PingPong };

/// A value that changes over time along keys joined by cubic Hermite segments.
/// `Evaluate` keeps no cache, so any number of threads may evaluate one curve at the same time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Sorts the keys by time; keys of equal time keep their order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat at both ends, so the value eases out of the start and into the end.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// 0 with no keys, the one key's value with one key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    /// Inserts `key` in time order, after any keys of the same time; returns its index.
    std::size_t AddKey(Keyframe key);

    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;  // in time order
};

}  // namespace Engine

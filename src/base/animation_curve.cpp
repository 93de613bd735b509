/*
 * Evaluates a float value over time from keys held in time order. The key-taking constructor,
 * which the static builders use, goes through `SetKeys` and its sort, and `AddKey` inserts at the
 * sorted place, so `Evaluate` can use a binary search. `Evaluate` brings a time outside the keys
 * back into their range with `WrapTime`, then gives the two keys around it to `Hermite`.
 */
#include "base/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/mathf.h"

namespace Engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    float span = to.time - from.time;
    if (span <= 0.0f) return to.value;
    // Tangents are value per time but the polynomial runs over `u` from 0 to 1, so they are scaled
    // by the span: a slope of 2 across a span of 3 becomes 6.
    float outSlope = from.outTangent * span;
    float inSlope = to.inTangent * span;
    // Without this test an infinite slope would turn the sum below into infinity or NaN. Testing
    // the product also turns a finite slope that overflows into a step.
    if (!std::isfinite(outSlope) || !std::isfinite(inSlope)) return from.value;
    float u = (time - from.time) / span;
    float u2 = u * u;
    float u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * from.value + (u3 - 2 * u2 + u) * outSlope + (-2 * u3 + 3 * u2) * to.value +
           (u3 - u2) * inSlope;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0, 0}});
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

std::size_t AnimationCurve::AddKey(Keyframe key) {
    auto index = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey) - keys_.begin();
    keys_.insert(keys_.begin() + index, key);
    return static_cast<std::size_t>(index);
}

// Needs at least one key, because `front` and `back` of an empty vector are undefined; `Evaluate`
// returns earlier in that case.
float AnimationCurve::WrapTime(float time) const {
    float start = keys_.front().time;
    float end = keys_.back().time;
    float length = end - start;
    CurveWrap wrap = time < start ? preWrap : postWrap;
    // Keys that all share one time leave no period to repeat over, so they clamp whatever the wrap
    // mode is.
    if (wrap == CurveWrap::Clamp || length <= 0.0f) return std::clamp(time, start, end);
    // Measured from the first key, so the period starts there and not at time 0.
    if (wrap == CurveWrap::Loop) return start + Mathf::Repeat(time - start, length);
    return start + Mathf::PingPong(time - start, length);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN compares false with everything: it would pass the range tests below, and the search
    // would return `end`, which must not be dereferenced.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    if (time < keys_.front().time || time > keys_.back().time) time = WrapTime(time);
    // These two returns leave a time strictly between the first and last keys, so both `next - 1`
    // and `next` below are real keys.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The segment whose end is the first key after `time`.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, 0, 0}, EarlierKey);
    return Hermite(*(next - 1), *next, time);
}

}  // namespace Engine

/*
 * Turns a time into a colour by sampling two independent key lists, one for colour and one for
 * alpha, and joining the results. Keys enter through SetKeys, which clamps and sorts them;
 * Evaluate searches both lists and relies on that order.
 */
#include "base/gradient.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/mathf.h"

namespace Engine {
namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    for (Key& key : keys) key.time = Mathf::Clamp01(key.time);
    // Stability matters when keys share a time inside the range: at that time the first one wins,
    // and just after it blending starts from the last.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Finds the keys on either side of `time` and how far it is between them (0 at `before`, 1 at `after`).
// Fixed mode jumps straight to the later key.
template <class Key, class Value, class Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none,
             Value (*get)(const Key&), Mix mix) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // The checks above guarantee a key on each side. With keys at 0, 0.5 and 1, time 0.25 falls
    // between the first two: Blend mixes them at 0.5, Fixed returns the second.
    auto after = std::lower_bound(keys.begin(), keys.end(), time,
                                  [](const Key& key, float t) { return key.time < t; });
    const Key& before = *(after - 1);
    if (mode == GradientMode::Fixed || after->time == before.time) return get(*after);
    return mix(get(before), get(*after), (time - before.time) / (after->time - before.time));
}

Color KeyColor(const GradientColorKey& key) { return key.color; }
float KeyAlpha(const GradientAlphaKey& key) { return key.alpha; }

}  // namespace

Gradient::Gradient() : Gradient({{Color::White, 0.0f}, {Color::White, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode gradientMode)
    : mode(gradientMode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    SortKeys(colorKeys_);
    SortKeys(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    // NaN passes through Clamp01 unchanged and would slip past both end checks in Sample, leaving
    // no earlier key to read.
    time = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
    Color color = Sample(colorKeys_, time, mode, Color::White, KeyColor, Color::Lerp);
    color.a = Sample(alphaKeys_, time, mode, 1.0f, KeyAlpha, Mathf::Lerp);
    return color;
}

}  // namespace Engine

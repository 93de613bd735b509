#pragma once

#include <cstdint>
#include <vector>

#include "base/color.h"

namespace Engine {

struct GradientColorKey {
    Color color;        // alpha is ignored: the alpha keys give it
    float time = 0.0f;  // 0..1
    friend constexpr bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1
    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

/// Blend mixes neighbouring keys; Fixed shows each key's colour from the key before it up to its own time.
enum class GradientMode : std::uint8_t { Blend, Fixed };

/// A colour over 0..1, from colour keys and separate alpha keys. A new gradient is opaque white.
class Gradient {
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    /// `time` is clamped to 0..1. Before the first key its value holds, as does the last key's after it;
    /// with no keys of a kind, the colour is white or the alpha 1.
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    /// Clamps key times to 0..1 and sorts both lists by time; keys of equal time keep their order.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode = GradientMode::Blend;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Engine

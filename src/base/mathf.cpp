/*
 * Stateless scalar helpers built on one another: Clamp01 bounds the interpolation factors, and
 * Repeat does the wrapping for DeltaAngle and PingPong.
 */
#include "base/mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Mathf {

// NaN fails both comparisons and comes back unchanged.
float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// From 10 to 350 the difference 340 exceeds 180 and becomes -20; from 350 to 10, -340 wraps to 20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: 350 to 10 at `t` 1 gives 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    // Returning `target` itself makes the last step land exactly, without overshoot or rounding
    // error.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    // Clamped because rounding can put t - floor(...) * length at exactly `length`.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// With length 3, `t` 4 is one past the peak and gives 3 - |4 - 3| = 2.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Approximately(float a, float b) {
    // The absolute floor keeps two values near zero from being judged by a vanishing tolerance.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float RoundToEven(float value) {
    float rounded = std::round(value);  // halves away from zero
    // Only exact halves get here: 2.5 is halved to 1.25, rounded to 1 and doubled to 2, while 3.5
    // goes through 1.75 and 2 to 4.
    if (std::fabs(value - std::trunc(value)) == 0.5f) rounded = 2.0f * std::round(value * 0.5f);
    return rounded;
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ maps 0.25 to 0.15625 and keeps 0, 0.5 and 1 in place.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

}  // namespace Engine::Mathf

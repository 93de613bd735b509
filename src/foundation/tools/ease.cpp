/*
 * Evaluates one closed formula per curve and keeps nothing between calls, so times can be asked
 * for in any order. Most functions reduce t to a fraction x of the duration, or to s, which runs
 * from 0 to 2 with the middle at 1; they then scale the shape by c and add b. Cubic, Quart and
 * Quint share the Power and Poly helpers, and every OutIn variant goes through one template that
 * chains its family's Out and In functions.
 */
#include "foundation/tools/ease.h"

#include <cmath>

namespace Ostrello {
namespace {

using Curve = float (*)(float, float, float, float);

constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float Overshoot = 1.70158f;
// Each half of BackEaseInOut carries only c / 2, so the larger factor is needed to keep the swing
// at about a tenth of the whole change, as in the one-way Back curves.
constexpr float InOutOvershoot = Overshoot * 1.525f;

/// The Out curve to the middle with half the change, then the In curve from there.
template <Curve Out, Curve In>
float OutIn(float t, float b, float c, float d) {
    // Doubling t lets each half run its curve over the full d. With b = 0, c = 10 and d = 2, t =
    // 0.5 calls Out(1, 0, 5, 2) and t = 1.5 calls In(1, 5, 5, 2). The exact middle takes the In
    // branch at time 0.
    if (t < d / 2) return Out(t * 2, b, c / 2, d);
    return In((t * 2) - d, b + c / 2, c / 2, d);
}

float Power(float x, int n) {
    float result = 1;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

// The polynomial families differ only in their power; odd and even powers fold back differently.
float PolyOut(float x, int n) { return n % 2 == 1 ? Power(x - 1, n) + 1 : -(Power(x - 1, n) - 1); }
// Takes s from 0 to 2. The second half is the first turned about the middle, and both meet at 0.5.
// An even power loses the sign of s - 2, so it is negated instead: s = 1.5 gives 0.5 * (-0.125 +
// 2) = 0.9375 for n = 3 and -0.5 * (0.0625 - 2) = 0.96875 for n = 4.
float PolyInOut(float s, int n) {
    if (s < 1) return 0.5f * Power(s, n);
    return n % 2 == 1 ? 0.5f * (Power(s - 2, n) + 2) : -0.5f * (Power(s - 2, n) - 2);
}

// A sine of period p over the time y * d, set back by a quarter period so that it is -1 at y = 0.
// That value makes ElasticEaseOut start at b and the two halves of ElasticEaseInOut meet at c / 2.
float ElasticWave(float y, float d, float p) { return std::sin(((y * d) - (p / 4)) * (2 * Pi) / p); }

}  // namespace

float Ease::Linear(float t, float b, float c, float d) { return (c * t / d) + b; }

float Ease::QuadEaseOut(float t, float b, float c, float d) {
    const float x = t / d;
    return (-c * x * (x - 2)) + b;
}
float Ease::QuadEaseIn(float t, float b, float c, float d) {
    const float x = t / d;
    return (c * x * x) + b;
}
float Ease::QuadEaseInOut(float t, float b, float c, float d) {
    const float s = t / (d / 2);
    if (s < 1) return (c / 2 * s * s) + b;
    return (-c / 2 * (((s - 1) * (s - 3)) - 1)) + b;
}
float Ease::QuadEaseOutIn(float t, float b, float c, float d) {
    return OutIn<QuadEaseOut, QuadEaseIn>(t, b, c, d);
}

float Ease::ExpoEaseOut(float t, float b, float c, float d) {
    // The exponential only approaches its limit: at t = d it would still be c / 1024 short, so the
    // end is returned directly.
    if (t == d) return b + c;
    return (c * (-std::pow(2.0f, -10 * t / d) + 1)) + b;
}
float Ease::ExpoEaseIn(float t, float b, float c, float d) {
    // The formula would give b + c / 1024 here, a visible jump for a large change.
    if (t == 0) return b;
    return (c * std::pow(2.0f, 10 * ((t / d) - 1))) + b;
}
float Ease::ExpoEaseInOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    const float s = t / (d / 2);
    if (s < 1) return (c / 2 * std::pow(2.0f, 10 * (s - 1))) + b;
    return (c / 2 * (-std::pow(2.0f, -10 * (s - 1)) + 2)) + b;
}
float Ease::ExpoEaseOutIn(float t, float b, float c, float d) {
    return OutIn<ExpoEaseOut, ExpoEaseIn>(t, b, c, d);
}

float Ease::CubicEaseOut(float t, float b, float c, float d) { return (c * PolyOut(t / d, 3)) + b; }
float Ease::CubicEaseIn(float t, float b, float c, float d) { return (c * Power(t / d, 3)) + b; }
float Ease::CubicEaseInOut(float t, float b, float c, float d) { return (c * PolyInOut(t / (d / 2), 3)) + b; }
float Ease::CubicEaseOutIn(float t, float b, float c, float d) {
    return OutIn<CubicEaseOut, CubicEaseIn>(t, b, c, d);
}

float Ease::QuartEaseOut(float t, float b, float c, float d) { return (c * PolyOut(t / d, 4)) + b; }
float Ease::QuartEaseIn(float t, float b, float c, float d) { return (c * Power(t / d, 4)) + b; }
float Ease::QuartEaseInOut(float t, float b, float c, float d) { return (c * PolyInOut(t / (d / 2), 4)) + b; }
float Ease::QuartEaseOutIn(float t, float b, float c, float d) {
    return OutIn<QuartEaseOut, QuartEaseIn>(t, b, c, d);
}

float Ease::QuintEaseOut(float t, float b, float c, float d) { return (c * PolyOut(t / d, 5)) + b; }
float Ease::QuintEaseIn(float t, float b, float c, float d) { return (c * Power(t / d, 5)) + b; }
float Ease::QuintEaseInOut(float t, float b, float c, float d) { return (c * PolyInOut(t / (d / 2), 5)) + b; }
float Ease::QuintEaseOutIn(float t, float b, float c, float d) {
    return OutIn<QuintEaseOut, QuintEaseIn>(t, b, c, d);
}

// The Circ curves need t within 0 to d: outside it the value under the root can turn negative and
// the result becomes NaN.
float Ease::CircEaseOut(float t, float b, float c, float d) {
    const float x = (t / d) - 1;
    return (c * std::sqrt(1 - (x * x))) + b;
}
float Ease::CircEaseIn(float t, float b, float c, float d) {
    const float x = t / d;
    return (-c * (std::sqrt(1 - (x * x)) - 1)) + b;
}
float Ease::CircEaseInOut(float t, float b, float c, float d) {
    float s = t / (d / 2);
    if (s < 1) return (-c / 2 * (std::sqrt(1 - (s * s)) - 1)) + b;
    // Maps the second half from 1..2 to -1..0, so that the root grows from 0 to 1.
    s -= 2;
    return (c / 2 * (std::sqrt(1 - (s * s)) + 1)) + b;
}
float Ease::CircEaseOutIn(float t, float b, float c, float d) {
    return OutIn<CircEaseOut, CircEaseIn>(t, b, c, d);
}

float Ease::SineEaseOut(float t, float b, float c, float d) { return (c * std::sin(t / d * HalfPi)) + b; }
float Ease::SineEaseIn(float t, float b, float c, float d) {
    return (c * (1 - std::cos(t / d * HalfPi))) + b;
}
float Ease::SineEaseInOut(float t, float b, float c, float d) {
    const float s = t / (d / 2);
    // Rises fast and flattens towards the middle: at t = d / 4, s is 0.5 and the result is about b
    // + 0.354c, ahead of the linear 0.25c.
    if (s < 1) return (c / 2 * std::sin(s * HalfPi)) + b;
    return (-c / 2 * (std::cos((s - 1) * HalfPi) - 2)) + b;
}
float Ease::SineEaseOutIn(float t, float b, float c, float d) {
    return OutIn<SineEaseOut, SineEaseIn>(t, b, c, d);
}

float Ease::ElasticEaseOut(float t, float b, float c, float d) {
    const float x = t / d;
    // Without this the last swing would leave the end c / 2048 too high, since the decay there is
    // 1 / 1024 and the wave 0.5.
    if (x == 1) return b + c;
    const float p = d * 0.3f;
    return (c * ((std::pow(2.0f, -10 * x) * ElasticWave(x, d, p)) + 1)) + b;
}
float Ease::ElasticEaseIn(float t, float b, float c, float d) {
    const float x = t / d;
    if (x == 1) return b + c;
    const float p = d * 0.3f;
    const float y = x - 1;
    return (c * -(std::pow(2.0f, 10 * y) * ElasticWave(y, d, p))) + b;
}
float Ease::ElasticEaseInOut(float t, float b, float c, float d) {
    const float s = t / (d / 2);
    if (s == 2) return b + c;
    const float p = d * (0.3f * 1.5f);
    // y runs from -1 to 1 around the middle; the swing grows up to y = 0 and decays after it.
    const float y = s - 1;
    if (s < 1) return (c * (-0.5f * std::pow(2.0f, 10 * y) * ElasticWave(y, d, p))) + b;
    return (c * ((0.5f * std::pow(2.0f, -10 * y) * ElasticWave(y, d, p)) + 1)) + b;
}
// The second half inherits the start error of ElasticEaseIn on half the change, so the middle is
// about c / 4096 below b + c / 2.
float Ease::ElasticEaseOutIn(float t, float b, float c, float d) {
    return OutIn<ElasticEaseOut, ElasticEaseIn>(t, b, c, d);
}

float Ease::BounceEaseOut(float t, float b, float c, float d) {
    float x = t / d;
    if (x < 1 / 2.75f) return (c * (7.5625f * x * x)) + b;
    if (x < 2 / 2.75f) {
        x -= 1.5f / 2.75f;
        return (c * ((7.5625f * x * x) + 0.75f)) + b;
    }
    if (x < 2.5f / 2.75f) {
        x -= 2.25f / 2.75f;
        return (c * ((7.5625f * x * x) + 0.9375f)) + b;
    }
    x -= 2.625f / 2.75f;
    return (c * ((7.5625f * x * x) + 0.984375f)) + b;
}
// BounceEaseOut played backwards and upside down; it gets 0 as its start so that b is added only
// once.
float Ease::BounceEaseIn(float t, float b, float c, float d) { return c - BounceEaseOut(d - t, 0, c, d) + b; }
float Ease::BounceEaseInOut(float t, float b, float c, float d) {
    if (t < d / 2) return (BounceEaseIn(t * 2, 0, c, d) * 0.5f) + b;
    return (BounceEaseOut((t * 2) - d, 0, c, d) * 0.5f) + (c * 0.5f) + b;
}
float Ease::BounceEaseOutIn(float t, float b, float c, float d) {
    return OutIn<BounceEaseOut, BounceEaseIn>(t, b, c, d);
}

// Passes the target before settling, peaking at about b + 1.1c near t = 0.58d, so callers must
// accept values outside the start and end. BackEaseIn dips below b by the same amount.
float Ease::BackEaseOut(float t, float b, float c, float d) {
    const float x = (t / d) - 1;
    return (c * ((x * x * (((Overshoot + 1) * x) + Overshoot)) + 1)) + b;
}
float Ease::BackEaseIn(float t, float b, float c, float d) {
    const float x = t / d;
    return (c * x * x * (((Overshoot + 1) * x) - Overshoot)) + b;
}
float Ease::BackEaseInOut(float t, float b, float c, float d) {
    float s = t / (d / 2);
    if (s < 1) return (c / 2 * (s * s * (((InOutOvershoot + 1) * s) - InOutOvershoot))) + b;
    s -= 2;
    return (c / 2 * ((s * s * (((InOutOvershoot + 1) * s) + InOutOvershoot)) + 2)) + b;
}
float Ease::BackEaseOutIn(float t, float b, float c, float d) {
    return OutIn<BackEaseOut, BackEaseIn>(t, b, c, d);
}

}  // namespace Ostrello

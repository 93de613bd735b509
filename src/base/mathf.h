#pragma once

namespace Engine {

/// Scalar maths for gameplay code: clamping, interpolation, angles in degrees, wrapping and rounding.
namespace Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

/// `t` is clamped to 0..1.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when `a` equals `b`.
float InverseLerp(float a, float b, float value);
/// Degrees; goes the shorter way round, so 350 to 10 passes through 0. `t` is clamped to 0..1.
float LerpAngle(float a, float b, float t);
/// The shortest turn in degrees from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);
/// Moves `current` towards `target` by at most `maxDelta`, never past it; a negative `maxDelta` moves away.
float MoveTowards(float current, float target, float maxDelta);
/// Wraps `t` into [0, length).
float Repeat(float t, float length);
/// Goes from 0 up to `length` and back as `t` rises.
float PingPong(float t, float length);
/// Equal within a tolerance relative to the larger magnitude, so it works for large and small values.
bool Approximately(float a, float b);
/// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
float RoundToEven(float value);
/// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);
/// Eases from `from` to `to` with zero slope at both ends; `t` is clamped to 0..1.
float SmoothStep(float from, float to, float t);

}  // namespace Mathf
}  // namespace Engine

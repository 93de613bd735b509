#pragma once

#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/maths.h"
#include "engine/window/screen.h"

// Operations on numbers and bit masks.
namespace Ostrello::ExtensionMethods {

template <class N>
bool IsRange(N number, N min, N max) {
    return min <= number && number < max;
}
/// Bit i set for element i (i modulo 32); `std::invalid_argument` for an empty array.
std::int32_t GetBitmask(const std::vector<bool>& values);
/// Exactly nine flags: bits 0 to 8.
std::vector<bool> GetBooleanMask(std::int32_t mask);
/// Whether bit `bit` (modulo 32) is set; bit 31 included.
bool MaskContains(std::int32_t mask, int bit);
/// Whether every bit of `value` is in `mask`.
bool MaskContainsValue(std::int32_t mask, std::int32_t value);
/// n x n for n >= 1, else 0.
std::int64_t TriangleNumber(std::int32_t n);
/// Decimal digits, least significant first; empty for zero and negative numbers.
std::vector<int> ToArray(std::int64_t number);
/// x = 1, y = 2, z = 4.
enum class Axis : std::int32_t { X = 1, Y = 2, Z = 4 };
Engine::Vector3 ToVector3(Axis axis);
/// The device orientation 1 to 4 as the same screen orientation, anything else automatic rotation.
Engine::ScreenOrientation ToScreenOrientation(int deviceOrientation);
/// Whether each channel, times `accuracy` and rounded half to even, is the same in both.
bool IsApproximately(const Engine::Color& a, const Engine::Color& b, int accuracy);

}  // namespace Ostrello::ExtensionMethods

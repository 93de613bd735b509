/*
 * Converts integers to and from flags, digits, axes and orientations, and compares colours by
 * rounded channels. The functions share no state and do not call each other. Those that test or
 * build single bits shift unsigned values, so that the sign bit behaves like the other bits.
 */
#include "foundation/extensions/number_extensions.h"

#include <cmath>
#include <stdexcept>

namespace Ostrello::ExtensionMethods {

std::int32_t GetBitmask(const std::vector<bool>& values) {
    if (values.empty()) throw std::invalid_argument("no elements to combine");
    std::uint32_t mask = 0;
    // Elements 32 apart share a bit: a true at index 32 sets bit 0, just as one at index 0 does.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i]) mask |= 1U << (i % 32);
    return static_cast<std::int32_t>(mask);
}

std::vector<bool> GetBooleanMask(std::int32_t mask) {
    std::vector<bool> flags(9);
    for (int i = 0; i < 9; ++i)
        flags[static_cast<std::size_t>(i)] = (static_cast<std::uint32_t>(mask) >> i) & 1U;
    return flags;
}

// A negative `bit` wraps as well: -1 % 32 is -1, and adding 32 before the second remainder gives
// shift 31.
bool MaskContains(std::int32_t mask, int bit) {
    // Tested for non-zero, so that bit 31 (the sign) is found too.
    const unsigned shift = static_cast<unsigned>(((bit % 32) + 32) % 32);
    return (static_cast<std::uint32_t>(mask) & (1U << shift)) != 0;
}

bool MaskContainsValue(std::int32_t mask, std::int32_t value) { return (value & mask) == value; }

// Widened before multiplying, since 46341 squared is 2147488281, just over the 32-bit limit.
std::int64_t TriangleNumber(std::int32_t n) { return n >= 1 ? std::int64_t{n} * n : 0; }

std::vector<int> ToArray(std::int64_t number) {
    std::vector<int> digits;
    for (; number > 0; number /= 10) digits.push_back(static_cast<int>(number % 10));
    return digits;
}

Engine::Vector3 ToVector3(Axis axis) {
    if (axis == Axis::X) return {1, 0, 0};
    if (axis == Axis::Y) return {0, 1, 0};
    return {0, 0, 1};
}

Engine::ScreenOrientation ToScreenOrientation(int deviceOrientation) {
    if (deviceOrientation >= 1 && deviceOrientation <= 4)
        return static_cast<Engine::ScreenOrientation>(deviceOrientation);
    return Engine::ScreenOrientation::AutoRotation;
}

// With accuracy 10, 0.16 and 0.24 both round to 2 and match, while 0.24 and 0.26 round to 2 and 3
// and differ.
bool IsApproximately(const Engine::Color& a, const Engine::Color& b, int accuracy) {
    auto same = [accuracy](float x, float y) {
        return std::nearbyint(static_cast<double>(x) * accuracy) ==
               std::nearbyint(static_cast<double>(y) * accuracy);
    };
    return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
}

}  // namespace Ostrello::ExtensionMethods

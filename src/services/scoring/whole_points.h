#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Ostrello {

/// Held within 32 bits: sums and products of points are worked out in 64 bits and never wrap.
inline std::int32_t ClampPoints(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// Truncated toward zero and held within 32 bits, since converting a number beyond them is
/// undefined; not-a-number gives 0.
inline std::int32_t TruncatePoints(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lowest, highest));
}

}  // namespace Ostrello
